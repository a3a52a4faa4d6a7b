// The tutorial hints: a hand per lesson with a looping clip of its gesture.
#include "Scenes/Prefabs/TutorialHintsPrefab.h"

#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Scenes/Prefabs/UiElements.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Scenes::Prefabs {

namespace {
using Gameplay::UI::Tutorial::TutorialType;
using Gameplay::UI::Tutorial::TutorialView;

const Engine::Color HAND_COLOR{1.0f, 1.0f, 1.0f, 0.9f};
const Engine::Color TIP_COLOR{1.0f, 0.93f, 0.55f, 1.0f};

// The hand moves in the plane of the canvas and scales evenly; a scale below 1 stands for a finger
// pressed down.
Engine::AnimationKey HandKey(float time, glm::vec2 offset, float scale) {
    return {time, glm::vec3(offset, 0.0f), glm::vec3(0.0f), glm::vec3(scale)};
}

// A looping clip of the hint's hand: pressed keys are drawn smaller.
Engine::AnimationClip HandClip(const char* trigger, std::vector<Engine::AnimationKey> keys) {
    Engine::AnimationClip clip;
    clip.name = trigger;
    clip.duration = TutorialHintsPrefab::HINT_CLIP_DURATION;
    clip.loop = true;
    // The track finds its target by name, so "Hand" has to match the image AddHint creates under
    // the object that holds the animator.
    clip.tracks = {{"Hand", std::move(keys)}};
    return clip;
}

// Press on the left node, drag to its right neighbour, let go.
Engine::AnimationClip DragClip() {
    // The hand presses by 0.3 s, travels 440 pixels until 1.1, lets go by 1.4 and glides back
    // unpressed. The last key equals the first and falls on the clip's duration, so the loop has
    // no visible jump.
    return HandClip(ConstPrm::Animation::UI_DRAG,
                    {HandKey(0.0f, {-220, 0}, 1.0f), HandKey(0.3f, {-220, 0}, 0.8f), HandKey(1.1f, {220, 0}, 0.8f),
                     HandKey(1.4f, {220, 0}, 1.0f), HandKey(1.6f, {-220, 0}, 1.0f)});
}

// Two quick taps on the same node.
Engine::AnimationClip UpgradeClip() {
    // The taps are deepest at 0.15 and 0.45 s. The last two keys are equal, which holds the hand
    // still for a second, so each pair of taps reads as separate from the next.
    return HandClip(ConstPrm::Animation::UI_UPGRADE,
                    {HandKey(0.0f, {0, 0}, 1.0f), HandKey(0.15f, {0, 0}, 0.75f), HandKey(0.3f, {0, 0}, 1.0f),
                     HandKey(0.45f, {0, 0}, 0.75f), HandKey(0.6f, {0, 0}, 1.0f), HandKey(1.6f, {0, 0}, 1.0f)});
}

// Press, sweep over two more own nodes, release on the target.
Engine::AnimationClip GroupAttackClip() {
    // The clip opens already pressed and ends at the same place with scale 1.0, so the press is
    // the step down to 0.8 when the loop restarts.
    return HandClip(ConstPrm::Animation::UI_GROUP_ATTACK,
                    {HandKey(0.0f, {-300, 0}, 0.8f), HandKey(0.5f, {-100, -120}, 0.8f), HandKey(1.0f, {100, 0}, 0.8f),
                     HandKey(1.3f, {300, -120}, 1.0f), HandKey(1.6f, {-300, 0}, 1.0f)});
}

// A caption of two short lines, each within the canvas at CAPTION_FONT_SIZE.
void AddCaption(Engine::GameObject& hint, const TutorialHintsPrefab::Caption& caption) {
    // The lines are 80 pixels high with centres 80 apart, at 240 and 320, so they stack without a
    // gap from 200 to 360 below the hint's top.
    const glm::vec2 line{TutorialHintsPrefab::CAPTION_WIDTH, 80.0f};
    UiElements::AddText(hint, "Caption", UiElements::FromTopCentre(240.0f, line), caption.first,
                        TutorialHintsPrefab::CAPTION_FONT_SIZE);
    UiElements::AddText(hint, "Caption2", UiElements::FromTopCentre(320.0f, line), caption.second,
                        TutorialHintsPrefab::CAPTION_FONT_SIZE);
}

// Builds one hint and returns its view, hand and animator together, because Build needs the view
// for the controller and the whole set for the hand guide.
Gameplay::UI::Tutorial::TutorialHandGuide::Hint AddHint(Engine::GameObject& hints, const char* name, TutorialType type,
                                                        const TutorialHintsPrefab::Caption& caption,
                                                        Engine::AnimationClip clip) {
    Engine::GameObject& hint = UiElements::AddElement(hints, name, UiElements::StretchLayout());
    AddCaption(hint, caption);
    Engine::Image& hand = UiElements::AddImage(
        hint, "Hand", UiElements::PointLayout({0.5f, 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}), HAND_COLOR,
        Engine::ImageShape::Circle);
    // The animator sits on the hint rather than on the hand, since the clip's track addresses the
    // hand as a child. It exists before the view, whose Setup takes it.
    auto& animator = hint.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(clip));
    auto& view = hint.AddComponent<TutorialView>();
    view.Setup(animator, type);
    return {view, hand, animator};
}

}  // namespace

Gameplay::UI::Tutorial::TutorialController& TutorialHintsPrefab::Build(Engine::GameObject& parent,
                                                                       const Engine::RectTransform::Layout& layout) {
    Engine::GameObject& hints = UiElements::AddElement(parent, NAME, layout);
    // A braced list is evaluated from left to right, so the hints are created in this order. The
    // CAPTIONS indices follow the same order and have to be kept in step with it.
    const std::vector<Gameplay::UI::Tutorial::TutorialHandGuide::Hint> shown{
        AddHint(hints, DRAG_HINT, TutorialType::DRAG, CAPTIONS[0], DragClip()),
        AddHint(hints, UPGRADE_HINT, TutorialType::UPGRADE, CAPTIONS[1], UpgradeClip()),
        AddHint(hints, GROUP_ATTACK_HINT, TutorialType::GROUP_ATTACK, CAPTIONS[2], GroupAttackClip())};
    auto& controller = hints.AddComponent<Gameplay::UI::Tutorial::TutorialController>();
    std::vector<Engine::Ref<TutorialView>> views;
    // The controller receives only the views; the hand guide below gets the same views along with
    // their hands and animators, so both work on the same three hints.
    for (const auto& hint : shown) views.push_back(hint.View);
    controller.SetViews(std::move(views));
    // The tip starts empty. Its 1700 pixels count from the top of the hints element, so the
    // caller's `layout` decides where the line ends up on the canvas.
    Engine::Text& tip = UiElements::AddText(hints, TIP, UiElements::FromTopCentre(1700.0f, {CAPTION_WIDTH, 80.0f}), "",
                                            TIP_FONT_SIZE, TIP_COLOR);
    tip.SetShadow({0.0f, 0.0f, 0.0f, 0.8f}, {3.0f, 3.0f});
    hints.AddComponent<Gameplay::UI::Tutorial::TutorialHandGuide>().SetParts(shown, tip);
    return controller;
}

}  // namespace Scenes::Prefabs
