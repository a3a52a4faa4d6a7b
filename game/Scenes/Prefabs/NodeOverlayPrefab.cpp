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
// The node's standing warrior rises from the hex centre, so the counters sit on the near half of
// the hex, below the centre, where they cover the figure's feet at most.
constexpr float INFO_OFFSET_BELOW_CENTRE = 46.0f;
// The counter: the bar with the count written across it. Where nodes crowd, the label drops its
// level badge and narrows to the compact width, still room for a three-digit count beside the
// level, which a compact label writes small at the bar's left end: every node's level stays in
// sight, the bot's above all.
constexpr glm::vec2 BAR_SIZE{140.0f, 44.0f};
constexpr float COMPACT_BAR_WIDTH = 92.0f;
constexpr float COMPACT_LEVEL_WIDTH = 22.0f;  // the compact level's column, at the bar's left end
constexpr int COMPACT_LEVEL_FONT_SIZE = 32;   // 24 px at the smallest label scale
constexpr float OUTLINE_MARGIN = 5.0f;  // the upgrade outline around the bar
constexpr int COUNT_FONT_SIZE = 36;
constexpr int LEVEL_FONT_SIZE = 32;
constexpr glm::vec2 LEVEL_BADGE_SIZE{48.0f, 48.0f};
constexpr float LEVEL_RING_WIDTH = 3.0f;
constexpr float LEVEL_BADGE_X = -BAR_SIZE.x * 0.5f - 16.0f;  // overlapping the bar's left end
constexpr glm::vec2 INDICATOR_SIZE{30.0f, 30.0f};
constexpr float INDICATOR_GAP = 8.0f;  // beyond the bar's right end, outside the outline
// The cool-down ring stands above the bar's right end, beside the warrior's feet, clear of the
// overlay of the node in the row below; its seconds are written inside it.
constexpr glm::vec2 RESTORE_TIMER_SIZE{80.0f, 40.0f};
constexpr glm::vec2 RESTORE_TIMER_POSITION{BAR_SIZE.x * 0.5f - 14.0f, -50.0f};
constexpr float RESTORE_RING_DIAMETER = 64.0f;
constexpr float RESTORE_RING_WIDTH = 8.0f;
constexpr glm::vec2 SWORDS_SIZE{96.0f, 96.0f};
constexpr glm::vec2 BLADE_SIZE{12.0f, 84.0f};
constexpr float BLADE_REST_OFFSET = 30.0f;  // each blade's rest distance from the swords' centre
constexpr float BLADE_SWING = 24.0f;        // how far a blade travels toward the other
const Engine::Color BLADE_COLOR{0.86f, 0.87f, 0.9f, 1.0f};
const Engine::Color TEXT_COLOR{1.0f};
const Engine::Color TEXT_SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.75f};
constexpr glm::vec2 TEXT_SHADOW_OFFSET{2.0f, 2.0f};
const Engine::Color BAR_TRACK_COLOR{0.06f, 0.07f, 0.1f, 0.7f};  // the empty part of the bar
const Engine::Color LEVEL_BADGE_COLOR{0.08f, 0.09f, 0.13f, 0.9f};
const Engine::Color LEVEL_BADGE_RING_COLOR{1.0f, 1.0f, 1.0f, 0.85f};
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

// Covering its parent, `grow` pixels wider and taller: the counter's parts follow its width.
Engine::GameObject& AddStretched(Engine::GameObject& parent, const char* name, glm::vec2 grow = glm::vec2(0.0f)) {
    Engine::GameObject& element = Engine::GameObject::Create(name, &parent);
    Engine::RectTransform::Layout layout;
    layout.anchorMin = glm::vec2(0.0f);
    layout.anchorMax = glm::vec2(1.0f);
    layout.sizeDelta = grow;
    element.AddComponent<Engine::RectTransform>().SetLayout(layout);
    return element;
}

Engine::Image& WithImage(Engine::GameObject& element, Engine::ImageShape shape) {
    auto& image = element.AddComponent<Engine::Image>();
    image.SetShape(shape);
    return image;
}

Engine::Image& AddImage(Engine::GameObject& parent, const char* name, glm::vec2 size, Engine::ImageShape shape,
                        glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
    return WithImage(AddElement(parent, name, size, anchoredPosition), shape);
}

Engine::Text& WithText(Engine::GameObject& element, int fontSize) {
    auto& text = element.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(TEXT_COLOR);
    text.SetShadow(TEXT_SHADOW_COLOR, TEXT_SHADOW_OFFSET);
    return text;
}

// The bar over its dark track, filled with units over capacity, the count written across it, the
// upgrade outline around it and the upgrade indicator beyond its right end; all of it follows the
// counter's width.
void AddCounter(Engine::GameObject& info, NodeUI::Parts& parts) {
    Engine::GameObject& counter = AddElement(info, "Counter", BAR_SIZE);
    parts.Counter = counter.GetComponent<Engine::RectTransform>();
    parts.CompactCounterWidth = COMPACT_BAR_WIDTH;
    parts.ProgressBarOutline =
        WithImage(AddStretched(counter, "BarOutline", glm::vec2(2.0f * OUTLINE_MARGIN)), Engine::ImageShape::Rounded);
    WithImage(AddStretched(counter, "CounterTrack"), Engine::ImageShape::Rounded).SetColor(BAR_TRACK_COLOR);
    Engine::Image& bar = WithImage(AddStretched(counter, "CounterBar"), Engine::ImageShape::Rounded);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.GetGameObject().AddComponent<Engine::UiGradient>();
    parts.UnitCounterProgressBar = bar;
    parts.UnitCount = WithText(AddStretched(counter, "UnitCount"), COUNT_FONT_SIZE);
    parts.CompactLevelWidth = COMPACT_LEVEL_WIDTH;
    Engine::GameObject& compactLevel = Engine::GameObject::Create("CompactLevel", &counter);
    Engine::RectTransform::Layout levelLayout;
    levelLayout.anchorMin = {0.0f, 0.0f};
    levelLayout.anchorMax = {0.0f, 1.0f};
    levelLayout.anchoredPosition = {COMPACT_LEVEL_WIDTH * 0.5f + 4.0f, 0.0f};
    levelLayout.sizeDelta = {COMPACT_LEVEL_WIDTH, 0.0f};
    compactLevel.AddComponent<Engine::RectTransform>().SetLayout(levelLayout);
    parts.CompactLevel = WithText(compactLevel, COMPACT_LEVEL_FONT_SIZE);
    compactLevel.SetActive(false);

    Engine::GameObject& indicator = Engine::GameObject::Create("UpgradeIndicator", &counter);
    Engine::RectTransform::Layout layout;
    layout.anchorMin = layout.anchorMax = {1.0f, 0.5f};
    layout.anchoredPosition = {OUTLINE_MARGIN + INDICATOR_GAP + INDICATOR_SIZE.x * 0.5f, 0.0f};
    layout.sizeDelta = INDICATOR_SIZE;
    indicator.AddComponent<Engine::RectTransform>().SetLayout(layout);
    parts.UpgradeIndicator = WithImage(indicator, Engine::ImageShape::Circle);
    parts.UpgradeIndicator->SetColor(INDICATOR_COLOR);
    parts.UpgradeIndicator->SetEnabled(false);
}

// A dark track, the owner-coloured ring sweeping from the top (NodeUI empties it as the cool-down
// runs) and a dark face inside it for the seconds to read on.
void AddRestoreClock(Engine::GameObject& info, NodeUI::Parts& parts) {
    Engine::GameObject& clock =
        AddElement(info, "RestoreClock", glm::vec2(RESTORE_RING_DIAMETER), RESTORE_TIMER_POSITION);
    const glm::vec2 ring(RESTORE_RING_DIAMETER);
    const glm::vec2 face(RESTORE_RING_DIAMETER - 2.0f * RESTORE_RING_WIDTH);
    AddImage(clock, "RestoreTrack", ring, Engine::ImageShape::Circle).SetColor(BAR_TRACK_COLOR);
    Engine::Image& sweep = AddImage(clock, "RestoreRing", ring, Engine::ImageShape::Circle);
    sweep.SetFillMethod(Engine::FillMethod::Radial);
    AddImage(clock, "RestoreFace", face, Engine::ImageShape::Circle).SetColor(LEVEL_BADGE_COLOR);
    parts.RestoreClock = clock;
    parts.RestoreRing = sweep;
}

// A ringed dark disc left of the bar, so the level reads apart from the count; the first part a
// crowded label gives up.
void AddLevelBadge(Engine::GameObject& info, NodeUI::Parts& parts) {
    Engine::GameObject& badge =
        AddElement(info, "Badge", LEVEL_BADGE_SIZE + glm::vec2(2.0f * LEVEL_RING_WIDTH), {LEVEL_BADGE_X, 0.0f});
    WithImage(AddStretched(badge, "LevelRing"), Engine::ImageShape::Circle).SetColor(LEVEL_BADGE_RING_COLOR);
    WithImage(AddStretched(badge, "LevelBadge", glm::vec2(-2.0f * LEVEL_RING_WIDTH)), Engine::ImageShape::Circle)
        .SetColor(LEVEL_BADGE_COLOR);
    parts.Level = WithText(AddStretched(badge, "Level"), LEVEL_FONT_SIZE);
    parts.LevelBadge = badge;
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
    AddImage(swords, "BladeLeft", BLADE_SIZE, Engine::ImageShape::Rect, {-BLADE_REST_OFFSET, 0.0f})
        .SetColor(BLADE_COLOR);
    AddImage(swords, "BladeRight", BLADE_SIZE, Engine::ImageShape::Rect, {BLADE_REST_OFFSET, 0.0f})
        .SetColor(BLADE_COLOR);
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
    Engine::GameObject& info = AddElement(root, "Info", OVERLAY_SIZE, {0.0f, INFO_OFFSET_BELOW_CENTRE});

    NodeUI::Parts parts;
    parts.InfoRoot = info;
    AddCounter(info, parts);
    AddLevelBadge(info, parts);
    AddRestoreClock(info, parts);
    parts.RestoreTimer = WithText(AddElement(info, "RestoreTimer", RESTORE_TIMER_SIZE, RESTORE_TIMER_POSITION), 26);
    parts.SwordsAnimationProvider = AddSwords(root);
    root.AddComponent<NodeUI>().SetParts(parts);
}
}  // namespace

Engine::Prefab NodeOverlayPrefab::Create() { return {NAME, BuildOverlay}; }

void NodeOverlayPrefab::AssignTemplate(Services::Data::GameSettings::MapSettings& mapSettings) {
    if (!mapSettings.NodeUIPrefab) mapSettings.NodeUIPrefab = Create();
}

}  // namespace Scenes::Prefabs
