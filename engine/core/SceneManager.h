#pragma once
// Scene recipes registered by name. LoadScene replaces the active scene at the end of the current
// frame: objects not marked to survive are destroyed, the recipe builds the new scene, then the
// scene-loaded listeners fire. An unknown name is refused with a logged error and the current scene
// stays. Scene names never become file paths: only registered names load.
#include "engine/core/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// The progress of an asynchronous load; IsDone turns true once the new scene is active, at least
// one frame after the request.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    float Progress() const { return _done ? 1.0f : _progress; }

private:
    friend class SceneManager;
    bool _done = false;
    bool _failed = false;
    float _progress = 0.0f;
};

class SceneManager {
public:
    using Recipe = std::function<void(Scene&)>;

    void Register(const std::string& name, Recipe recipe);
    bool IsRegistered(const std::string& name) const;
    // Registered names in registration order (the build order).
    const std::vector<std::string>& Names() const { return _order; }

    // Both return false (and log "Scene '{0}' is not registered") for an unknown name.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    const std::string& ActiveSceneName() const;
    Scene* ActiveScene() const { return _active.get(); }
    Scene& PersistentScene() { return *_persistent; }

    // Fired after a new scene is built and active, with its name.
    Signal<const std::string&> SceneLoaded;

    SceneManager();
    ~SceneManager();
    // Called by the World at the end of a frame: performs a pending switch.
    void ApplyPendingSwitch();
    // Destroys every scene (the World's teardown).
    void UnloadAll();

private:
    void Switch(const std::string& name);
    void MoveSurvivorsToPersistentScene();
    static void Complete(AsyncOperation& op, bool failed);

    std::map<std::string, Recipe> _recipes;
    std::vector<std::string> _order;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::string _pending;
    bool _hasPending = false;
    std::shared_ptr<AsyncOperation> _pendingOp;
    std::vector<std::shared_ptr<AsyncOperation>> _waitingOps;
};

}  // namespace Engine
