// The persistent objects, the loading screen's layout (a full-screen panel that takes every touch,
// the title art over a progress bar filling from the left along its dark track, and the
// percentage under it) and the notice banner's (a strip at the top of the screen that lets
// touches through).
#include "Scenes/PersistentObjects.h"

#include "Gameplay/FX/GameSounds.h"
#include "Scenes/Prefabs/TitleArt.h"
#include "Scenes/Prefabs/UiElements.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "Services/Data/Player/PlayerOptions.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LogicalScreen.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {
namespace {

// Builds the objects that outlast a scene: Build sets up sound, places the settings and scene
// manager objects, then calls the two UI builders. Each UI builder makes a root with a canvas
// object under it, fills the canvas through CreateElement and the layout helpers, disables it and
// ends by putting a view on the root with references to the parts it drives. Siblings are drawn in
// the order they are created, so moving a line can hide an element behind another.
const Engine::Color BAR_COLOR{0.27f, 0.56f, 0.94f, 1.0f};
const Engine::Color BAR_TRACK_COLOR{0.04f, 0.05f, 0.08f, 1.0f};
constexpr glm::vec2 BAR_SIZE{720.0f, 36.0f};
// Measured up from the screen's middle, where the bar sits: on a screen 1920 high the title art is
// placed at 960 - 300 = 660.
constexpr float TITLE_ABOVE_BAR = 300.0f;
const Engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color NOTICE_COLOR{0.55f, 0.12f, 0.10f, 0.92f};
constexpr int INFO_FONT_SIZE = 56;
constexpr int NOTICE_FONT_SIZE = 36;
constexpr int NOTICE_DETAIL_FONT_SIZE = 24;
// Totals for both sides together: 40 across leaves 20 at the left and 20 at the right.
constexpr glm::vec2 NOTICE_MARGINS{40.0f, 24.0f};

Engine::GameObject& CreateElement(const char* name, Engine::GameObject& parent,
                                  const Engine::RectTransform::Layout& layout) {
    Engine::GameObject& element = Engine::GameObject::Create(name, &parent);
    element.AddComponent<Engine::RectTransform>().SetLayout(layout);
    return element;
}

// The anchors span the parent, so sizeDelta is the difference from the parent's size: zero covers
// it exactly and a negative value insets it.
Engine::RectTransform::Layout FullScreen() {
    Engine::RectTransform::Layout layout;
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 1.0f};
    layout.sizeDelta = {0.0f, 0.0f};
    return layout;
}

// Leaves the anchors and pivot at their defaults, so the position counts from the parent's middle.
// y grows downward: a positive value lies below the centre.
Engine::RectTransform::Layout CentredStrip(float y, glm::vec2 size) {
    Engine::RectTransform::Layout layout;
    layout.anchoredPosition = {0.0f, y};
    layout.sizeDelta = size;
    return layout;
}

Engine::RectTransform::Layout TopStrip(float height) {
    Engine::RectTransform::Layout layout;
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 0.0f};
    // A pivot on the top edge makes the strip hang down from the screen's top; a centred one would
    // put half of it off screen.
    layout.pivot = {0.5f, 0.0f};
    layout.sizeDelta = {0.0f, height};
    return layout;
}

}  // namespace

// content.GameProcessConfig must be set, as it is dereferenced here, while ScenesDataConfig is
// handed on as it is.
void PersistentObjects::Build(const GameContent& content) {
    Gameplay::FX::GameSounds::Register(Engine::World::Current().GetAudio());
    Services::Data::Player::PlayerOptions::Apply();
    Engine::GameObject::Create("[GameSettings]")
        .AddComponent<Services::Data::GameSettings::GameSettings>()
        .SetGameProcessConfig(*content.GameProcessConfig);
    Engine::GameObject::Create("[SceneDataManager]")
        .AddComponent<Services::Scenes::SceneDataManagerUnique>(content.ScenesDataConfig);
    BuildLoadingScreen();
    BuildNoticeBanner();
}

Services::Scenes::LoadingScreen::LoadingScreenView& PersistentObjects::BuildLoadingScreen() {
    Engine::GameObject& root = Engine::GameObject::Create("[LoadingScreen]");
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas", &root);
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortOrder(LOADING_SCREEN_SORT_ORDER);

    auto& background = CreateElement("Background", canvasObject, FullScreen()).AddComponent<Engine::Image>();
    background.SetColor(Prefabs::UiElements::MENU_BACKGROUND);  // the title screen's, behind the same art
    // Without a touch target over the whole screen, touches would reach the canvases below while
    // loading.
    background.SetTouchTarget(true);
    Prefabs::TitleArt::Build(canvasObject, Engine::LogicalScreen::Height * 0.5f - TITLE_ABOVE_BAR);
    // 12 pixels larger than the bar in both directions, 732 x 48, so a rim of 6 shows all round.
    // It has to be created before the bar to lie behind it.
    auto& track = CreateElement("ProgressTrack", canvasObject, CentredStrip(0.0f, BAR_SIZE + glm::vec2(12.0f)))
                      .AddComponent<Engine::Image>();
    track.SetColor(BAR_TRACK_COLOR);
    track.SetShape(Engine::ImageShape::Rounded);
    auto& bar = CreateElement("Progress", canvasObject, CentredStrip(0.0f, BAR_SIZE)).AddComponent<Engine::Image>();
    bar.SetColor(BAR_COLOR);
    bar.SetShape(Engine::ImageShape::Rounded);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    // Starts empty, in step with the "0 %" text below.
    bar.SetFillAmount(0.0f);
    auto& info = CreateElement("Info", canvasObject, CentredStrip(90.0f, {720.0f, 80.0f})).AddComponent<Engine::Text>();
    info.SetColor(TEXT_COLOR);
    info.SetFontSize(INFO_FONT_SIZE);
    info.SetText("0 %");

    // Only the canvas is switched off, not the root, so the view's own object stays active while
    // nothing is drawn.
    canvas.SetEnabled(false);
    return root.AddComponent<Services::Scenes::LoadingScreen::LoadingScreenView>(canvas, bar, info);
}

Gameplay::UI::Notice::NoticeBanner& PersistentObjects::BuildNoticeBanner() {
    Engine::GameObject& root = Engine::GameObject::Create("[NoticeBanner]");
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas", &root);
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortOrder(NOTICE_SORT_ORDER);

    Engine::GameObject& strip = CreateElement("Strip", canvasObject, TopStrip(140.0f));
    strip.AddComponent<Engine::Image>().SetColor(NOTICE_COLOR);
    Engine::RectTransform::Layout inside = FullScreen();
    // The texts end up 140 - 24 = 116 high, 12 pixels clear of the strip's top and bottom.
    inside.sizeDelta = -NOTICE_MARGINS;
    auto& message = CreateElement("Message", strip, inside).AddComponent<Engine::Text>();
    message.SetColor(TEXT_COLOR);
    message.SetFontSize(NOTICE_FONT_SIZE);
    auto& detail = CreateElement("Detail", strip, inside).AddComponent<Engine::Text>();
    detail.SetColor(TEXT_COLOR);
    detail.SetFontSize(NOTICE_DETAIL_FONT_SIZE);
    // Message and detail share one rectangle; aligning the detail to the bottom keeps it apart
    // from the message.
    detail.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Bottom);

    canvas.SetEnabled(false);
    return root.AddComponent<Gameplay::UI::Notice::NoticeBanner>(canvas, message, detail);
}

}  // namespace Scenes
