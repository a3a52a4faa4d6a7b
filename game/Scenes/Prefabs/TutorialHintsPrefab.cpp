// The tutorial hints: a hand per lesson with a looping clip of its gesture.
#include "Scenes/Prefabs/TutorialHintsPrefab.h"

#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Scenes/Prefabs/UiElements.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <vector>

namespace Scenes::Prefabs {

namespace {
using Gameplay::UI::Tutorial::TutorialType;
using Gameplay::UI::Tutorial::TutorialView;

const Engine::Color HAND_COLOR{1.0f, 1.0f, 1.0f, 0.9f};
constexpr int CAPTION_FONT_SIZE = 52;

Engine::AnimationKey HandKey(float time, glm::vec2 offset, float scale) {
    return {time, glm::vec3(offset, 0.0f), glm::vec3(0.0f), glm::vec3(scale)};
}

// A looping clip of the hint's hand: pressed keys are drawn smaller.
Engine::AnimationClip HandClip(const char* trigger, std::vector<Engine::AnimationKey> keys) {
    Engine::AnimationClip clip;
    clip.name = trigger;
    clip.duration = TutorialHintsPrefab::HINT_CLIP_DURATION;
    clip.loop = true;
    clip.tracks = {{"Hand", std::move(keys)}};
    return clip;
}

// Press on the left node, drag to its right neighbour, let go.
Engine::AnimationClip DragClip() {
    return HandClip(ConstPrm::Animation::UI_DRAG,
                    {HandKey(0.0f, {-220, 0}, 1.0f), HandKey(0.3f, {-220, 0}, 0.8f), HandKey(1.1f, {220, 0}, 0.8f),
                     HandKey(1.4f, {220, 0}, 1.0f), HandKey(1.6f, {-220, 0}, 1.0f)});
}

// Two quick taps on the same node.
Engine::AnimationClip UpgradeClip() {
    return HandClip(ConstPrm::Animation::UI_UPGRADE,
                    {HandKey(0.0f, {0, 0}, 1.0f), HandKey(0.15f, {0, 0}, 0.75f), HandKey(0.3f, {0, 0}, 1.0f),
                     HandKey(0.45f, {0, 0}, 0.75f), HandKey(0.6f, {0, 0}, 1.0f), HandKey(1.6f, {0, 0}, 1.0f)});
}

// Press, sweep over two more own nodes, release on the target.
Engine::AnimationClip GroupAttackClip() {
    return HandClip(ConstPrm::Animation::UI_GROUP_ATTACK,
                    {HandKey(0.0f, {-300, 0}, 0.8f), HandKey(0.5f, {-100, -120}, 0.8f), HandKey(1.0f, {100, 0}, 0.8f),
                     HandKey(1.3f, {300, -120}, 1.0f), HandKey(1.6f, {-300, 0}, 1.0f)});
}

Engine::Ref<TutorialView> AddHint(Engine::GameObject& hints, const char* name, TutorialType type, const char* caption,
                                  Engine::AnimationClip clip) {
    Engine::GameObject& hint = UiElements::AddElement(hints, name, UiElements::StretchLayout());
    UiElements::AddText(hint, "Caption", UiElements::FromTopCentre(260.0f, {960.0f, 140.0f}), caption,
                        CAPTION_FONT_SIZE);
    UiElements::AddImage(hint, "Hand",
                         UiElements::PointLayout({0.5f, 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}),
                         HAND_COLOR, Engine::ImageShape::Circle);
    auto& animator = hint.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(clip));
    auto& view = hint.AddComponent<TutorialView>();
    view.Setup(animator, type);
    return view;
}

} // namespace

Gameplay::UI::Tutorial::TutorialController& TutorialHintsPrefab::Build(Engine::GameObject& parent,
                                                                       const Engine::RectTransform::Layout& layout) {
    Engine::GameObject& hints = UiElements::AddElement(parent, NAME, layout);
    auto& controller = hints.AddComponent<Gameplay::UI::Tutorial::TutorialController>();
    controller.SetViews(
        {AddHint(hints, DRAG_HINT, TutorialType::DRAG, "Drag from your node to a neighbour", DragClip()),
         AddHint(hints, UPGRADE_HINT, TutorialType::UPGRADE, "Tap your node twice to upgrade it", UpgradeClip()),
         AddHint(hints, GROUP_ATTACK_HINT, TutorialType::GROUP_ATTACK, "Drag across your nodes, release on a target",
                 GroupAttackClip())});
    return controller;
}

} // namespace Scenes::Prefabs
