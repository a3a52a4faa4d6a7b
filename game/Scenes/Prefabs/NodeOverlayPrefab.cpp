// Builds the node overlay's element tree and its swords animation.
#include "Scenes/Prefabs/NodeOverlayPrefab.h"

#include "Gameplay/Animations/AnimationProvider.h"
#include "Gameplay/Map/NodeUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"

namespace Scenes::Prefabs {

namespace {
using Gameplay::Animations::AnimationProvider;
using Gameplay::Map::NodeUI;

constexpr glm::vec2 OVERLAY_SIZE{220.0f, 110.0f};
constexpr glm::vec2 BAR_SIZE{150.0f, 26.0f};
constexpr glm::vec2 OUTLINE_SIZE{162.0f, 38.0f};
constexpr glm::vec2 SWORDS_SIZE{96.0f, 96.0f};
constexpr glm::vec2 BLADE_SIZE{12.0f, 84.0f};
constexpr float BLADE_REST_OFFSET = 30.0f;  // each blade's rest distance from the swords' centre
constexpr float BLADE_SWING = 24.0f;        // how far a blade travels toward the other
const Engine::Color BLADE_COLOR{0.86f, 0.87f, 0.9f, 1.0f};
const Engine::Color TEXT_COLOR{1.0f};
const Engine::Color INDICATOR_COLOR{1.0f, 0.82f, 0.2f, 1.0f};

Engine::GameObject& AddElement(Engine::GameObject& parent, const char* name, glm::vec2 size,
                               glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
    Engine::GameObject& element = Engine::GameObject::Create(name, &parent);
    Engine::RectTransform::Layout layout;
    layout.anchoredPosition = anchoredPosition;
    layout.sizeDelta = size;
    element.AddComponent<Engine::RectTransform>().SetLayout(layout);
    return element;
}

Engine::Image& AddImage(Engine::GameObject& parent, const char* name, glm::vec2 size,
                        Engine::ImageShape shape, glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
    auto& image = AddElement(parent, name, size, anchoredPosition).AddComponent<Engine::Image>();
    image.SetShape(shape);
    return image;
}

Engine::Text& AddText(Engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 anchoredPosition,
                      int fontSize) {
    auto& text = AddElement(parent, name, size, anchoredPosition).AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(TEXT_COLOR);
    return text;
}

Engine::Image& AddCounterBar(Engine::GameObject& info) {
    Engine::Image& bar = AddImage(info, "CounterBar", BAR_SIZE, Engine::ImageShape::Rounded);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.GetGameObject().AddComponent<Engine::UiGradient>();
    return bar;
}

Engine::AnimationTrack BladeTrack(const char* part, float swingDirection) {
    const glm::vec3 struck{swingDirection * BLADE_SWING, 0.0f, 0.0f};
    return {part,
            {{0.0f, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)},
             {NodeOverlayPrefab::SWORDS_STRIKE_TIME, struck, glm::vec3(0.0f), glm::vec3(1.0f)},
             {NodeOverlayPrefab::SWORDS_CLIP_DURATION, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)}}};
}

Engine::AnimationClip SwordsClip() {
    Engine::AnimationClip clip;
    clip.name = NodeOverlayPrefab::SWORDS_CLIP;
    clip.duration = NodeOverlayPrefab::SWORDS_CLIP_DURATION;
    clip.tracks = {BladeTrack("BladeLeft", 1.0f), BladeTrack("BladeRight", -1.0f)};
    clip.events = {{NodeOverlayPrefab::SWORDS_STRIKE_TIME, AnimationProvider::SWORD_STRIKE_EVENT}};
    return clip;
}

// The blades swing in once each time the swords are shown (the animator restarts its default clip
// on enable) and the strike event calls the provider.
AnimationProvider& AddSwords(Engine::GameObject& root) {
    Engine::GameObject& swords = AddElement(root, "Swords", SWORDS_SIZE);
    AddImage(swords, "BladeLeft", BLADE_SIZE, Engine::ImageShape::Rect, {-BLADE_REST_OFFSET, 0.0f}).SetColor(BLADE_COLOR);
    AddImage(swords, "BladeRight", BLADE_SIZE, Engine::ImageShape::Rect, {BLADE_REST_OFFSET, 0.0f}).SetColor(BLADE_COLOR);
    auto& provider = swords.AddComponent<AnimationProvider>();
    auto& animator = swords.AddComponent<Engine::Animator>();
    animator.AddClip(SwordsClip());
    animator.SetDefaultClip(NodeOverlayPrefab::SWORDS_CLIP);
    animator.AddEventListener(AnimationProvider::SWORD_STRIKE_EVENT, provider,
                              [&provider] { provider.OnSwordStrike(); });
    return provider;
}

void BuildOverlay(Engine::GameObject& root) {
    Engine::RectTransform::Layout layout;
    layout.sizeDelta = OVERLAY_SIZE;
    root.AddComponent<Engine::RectTransform>().SetLayout(layout);
    Engine::GameObject& info = AddElement(root, "Info", OVERLAY_SIZE);

    NodeUI::Parts parts;
    parts.InfoRoot = info;
    parts.ProgressBarOutline = AddImage(info, "BarOutline", OUTLINE_SIZE, Engine::ImageShape::Rounded);
    parts.UnitCounterProgressBar = AddCounterBar(info);
    parts.Level = AddText(info, "Level", {48.0f, 48.0f}, {-OUTLINE_SIZE.x * 0.5f - 28.0f, 0.0f}, 36);
    parts.UpgradeIndicator =
        AddImage(info, "UpgradeIndicator", {28.0f, 28.0f}, Engine::ImageShape::Circle, {OUTLINE_SIZE.x * 0.5f + 22.0f, 0.0f});
    parts.UpgradeIndicator->SetColor(INDICATOR_COLOR);
    parts.UpgradeIndicator->SetEnabled(false);
    parts.RestoreTimer = AddText(info, "RestoreTimer", {120.0f, 40.0f}, {0.0f, 40.0f}, 30);
    parts.SwordsAnimationProvider = AddSwords(root);
    root.AddComponent<NodeUI>().SetParts(parts);
}
} // namespace

Engine::Prefab NodeOverlayPrefab::Create() { return {NAME, BuildOverlay}; }

void NodeOverlayPrefab::AssignTemplate(Services::Data::GameSettings::MapSettings& mapSettings) {
    if (!mapSettings.NodeUIPrefab) mapSettings.NodeUIPrefab = Create();
}

} // namespace Scenes::Prefabs
