// Plain asynchronous scene loads watched frame by frame.
#include "Services/Scenes/SceneLoadRoutine.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

#include <memory>

namespace Services::Scenes {

void SceneLoadRoutine::LogNextSceneLoaded(Engine::SceneManager& scenes) {
    // The key only identifies this subscription; the listener keeps it alive until it detaches.
    auto key = std::make_shared<char>();
    scenes.SceneLoaded.Add(key.get(), [&scenes, key](const std::string& name) {
        Engine::Debug::Log("Load scene {0} completed!!!", name);
        scenes.SceneLoaded.Remove(key.get());
    });
}

Engine::Task SceneLoadRoutine::LoadByName(std::string sceneName) {
    const auto load = Engine::World::Current().Scenes().LoadSceneAsync(sceneName);
    if (!load) co_return;  // refused; the scene manager has logged why
    while (!load->IsDone()) co_await Engine::NextFrame();
}

Engine::Task SceneLoadRoutine::LoadByIndex(int sceneIndex) {
    const auto& names = Engine::World::Current().Scenes().Names();
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(names.size())) {
        Engine::Debug::LogError("No scene at build index {0}", sceneIndex);
        co_return;
    }
    co_await LoadByName(names[static_cast<size_t>(sceneIndex)]);
}

}  // namespace Services::Scenes
