// Start scene recipe.
#include "Scenes/MainMenuScene.h"

#include "Scenes/PersistentObjects.h"
#include "Services/Scenes/GameOrTutorSwitcher.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Scenes {
namespace {

constexpr int TITLE_FONT_SIZE = 120;

void BuildTitle() {
    Engine::GameObject& canvas = Engine::GameObject::Create("[MenuCanvas]");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& title = Engine::GameObject::Create("Title", &canvas);
    Engine::RectTransform::Layout layout;
    layout.sizeDelta = {900.0f, 200.0f};
    title.AddComponent<Engine::RectTransform>().SetLayout(layout);
    auto& text = title.AddComponent<Engine::Text>();
    text.SetFontSize(TITLE_FONT_SIZE);
    text.SetText(MainMenuScene::TITLE);
}

} // namespace

void MainMenuScene::Build(const GameContent& content) {
    PersistentObjects::Build(content);
    BuildTitle();
    Engine::GameObject& menu = Engine::GameObject::Create("[MainMenu]");
    menu.AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    menu.AddComponent<Services::Scenes::GameOrTutorSwitcher>();
}

} // namespace Scenes
