// Scene recipes by name and the switch between scenes, which the World performs at the end of
// a frame so that no hook ever runs in a half-replaced scene.
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <utility>

namespace Engine {

namespace {
// The scene objects live in before the first load, and the home of survivors.
constexpr const char* kStartSceneName = "";
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>(kStartSceneName)), _persistent(std::make_unique<Scene>(kPersistentSceneName)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Recipe recipe) {
    if (!_recipes.contains(name)) _order.push_back(name);
    _recipes[name] = std::move(recipe);
}

bool SceneManager::IsRegistered(const std::string& name) const { return _recipes.contains(name); }

const std::string& SceneManager::ActiveSceneName() const { return _active->Name(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '{0}' is not registered", name);
        return false;
    }
    _pending = name;
    _hasPending = true;
    // A later request replaces an earlier one; an operation waiting on the earlier one ends.
    if (_pendingOp) _waitingOps.push_back(std::exchange(_pendingOp, nullptr));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!LoadScene(name)) return nullptr;
    _pendingOp = std::make_shared<AsyncOperation>();
    return _pendingOp;
}

void SceneManager::ApplyPendingSwitch() {
    if (!_hasPending) return;
    _hasPending = false;
    std::string name = std::move(_pending);
    std::shared_ptr<AsyncOperation> op = std::exchange(_pendingOp, nullptr);
    for (auto& superseded : _waitingOps) Complete(*superseded, true);
    _waitingOps.clear();
    Switch(name);
    if (op) Complete(*op, false);
}

void SceneManager::Complete(AsyncOperation& op, bool failed) {
    op._done = true;
    op._failed = failed;
    op._progress = 1.0f;
}

void SceneManager::Switch(const std::string& name) {
    MoveSurvivorsToPersistentScene();
    _active->DestroyAll();
    _active = std::make_unique<Scene>(name);
    _recipes.at(name)(*_active);
    SceneLoaded.Invoke(name);
}

void SceneManager::MoveSurvivorsToPersistentScene() {
    const auto& roots = _active->Roots();
    for (size_t i = 0; i < roots.size();) {
        if (roots[i]->SurvivesSceneLoad())
            _persistent->Adopt(_active->Release(*roots[i]));
        else
            ++i;
    }
}

void SceneManager::UnloadAll() {
    _active->DestroyAll();
    _persistent->DestroyAll();
    // Destroy hooks of persistent objects may have created objects in the active scene.
    _active->DestroyAll();
}

}  // namespace Engine
