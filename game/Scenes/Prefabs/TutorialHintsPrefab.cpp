// The tutorial hints: a hand per lesson with a looping clip of its gesture, the goal's caption,
// and for the preview a small board under each hand.
#include "Scenes/Prefabs/TutorialHintsPrefab.h"

#include "Gameplay/UI/Tutorial/TutorialCaption.h"
#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"
#include "Gameplay/UI/Tutorial/TutorialSkipButton.h"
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
using Core::TutorialType;
using Gameplay::UI::Tutorial::TutorialHandGuide;
using Gameplay::UI::Tutorial::TutorialView;
using Hint = TutorialHandGuide::Hint;

const Engine::Color HAND_COLOR{1.0f, 1.0f, 1.0f, TutorialHintsPrefab::HAND_ALPHA};
const Engine::Color TIP_COLOR{1.0f, 0.93f, 0.55f, 1.0f};
const Engine::Color OWN_TILE_COLOR{0.27f, 0.56f, 0.94f, 1.0f};
const Engine::Color EMPTY_TILE_COLOR{0.32f, 0.33f, 0.36f, 1.0f};
constexpr glm::vec2 HAND_SIZE{110.0f, 110.0f};
constexpr glm::vec2 HAND_ANCHOR{0.5f, 0.8f};

// A point the hand presses, from the hand's anchor, with whether the player owns it on the drawn board.
struct Press {
    glm::vec2 point;
    bool isOwn;
};
// The drawn board's tiles are flat-topped hexes of TILE_SIZE side by side: a neighbour lies
// TILE_STEP across and half a tile up or down, so the hand moving from one point to the next
// never leaves the board.
constexpr glm::vec2 TILE_SIZE{180.0f, 156.0f};
constexpr glm::vec2 TILE_STEP{135.0f, 78.0f};
constexpr float TILE_GAP = 0.94f;  // a tile drawn a little smaller than its place, so they read apart
// The gestures' points: a drag from the player's node to the empty tile beside it; two taps on
// one node; a sweep over three own nodes, released on the empty tile beyond the last.
const std::vector<Press> DRAG_PRESSES{{{-TILE_STEP.x / 2, TILE_STEP.y / 2}, true},
                                      {{TILE_STEP.x / 2, -TILE_STEP.y / 2}, false}};
const std::vector<Press> UPGRADE_PRESSES{{{0.0f, 0.0f}, true}};
const std::vector<Press> GROUP_PRESSES{{{-TILE_STEP.x * 1.5f, TILE_STEP.y / 2}, true},
                                       {{-TILE_STEP.x / 2, -TILE_STEP.y / 2}, true},
                                       {{TILE_STEP.x / 2, TILE_STEP.y / 2}, true},
                                       {{TILE_STEP.x * 1.5f, -TILE_STEP.y / 2}, false}};

// The hand beside the point it presses; pressed keys are drawn smaller.
Engine::AnimationKey HandKey(float time, glm::vec2 press, float scale) {
    return {time, glm::vec3(press + TutorialHandGuide::HAND_OFFSET, 0.0f), glm::vec3(0.0f), glm::vec3(scale)};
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

Engine::AnimationClip DragClip() {
    const glm::vec2 from = DRAG_PRESSES[0].point, to = DRAG_PRESSES[1].point;
    return HandClip(ConstPrm::Animation::UI_DRAG,
                    {HandKey(0.0f, from, 1.0f), HandKey(0.3f, from, 0.8f), HandKey(1.1f, to, 0.8f),
                     HandKey(1.4f, to, 1.0f), HandKey(1.6f, from, 1.0f)});
}

Engine::AnimationClip UpgradeClip() {
    const glm::vec2 at = UPGRADE_PRESSES[0].point;
    return HandClip(ConstPrm::Animation::UI_UPGRADE,
                    {HandKey(0.0f, at, 1.0f), HandKey(0.15f, at, 0.75f), HandKey(0.3f, at, 1.0f),
                     HandKey(0.45f, at, 0.75f), HandKey(0.6f, at, 1.0f), HandKey(1.6f, at, 1.0f)});
}

Engine::AnimationClip GroupAttackClip() {
    return HandClip(ConstPrm::Animation::UI_GROUP_ATTACK,
                    {HandKey(0.0f, GROUP_PRESSES[0].point, 0.8f), HandKey(0.5f, GROUP_PRESSES[1].point, 0.8f),
                     HandKey(1.0f, GROUP_PRESSES[2].point, 0.8f), HandKey(1.3f, GROUP_PRESSES[3].point, 1.0f),
                     HandKey(1.6f, GROUP_PRESSES[0].point, 1.0f)});
}

Gameplay::UI::Tutorial::TutorialCaption::Lines LinesOf(const TutorialHintsPrefab::Caption& caption) {
    return {caption.first, caption.second};
}

// A caption of two short lines, each within the canvas at CAPTION_FONT_SIZE.
void AddCaption(Engine::GameObject& hint, const TutorialHintsPrefab::Caption& lesson,
                const TutorialHintsPrefab::Caption& advice) {
    const glm::vec2 line{TutorialHintsPrefab::CAPTION_WIDTH, TutorialHintsPrefab::CAPTION_LINE};
    Engine::Text& first = UiElements::AddText(hint, TutorialHintsPrefab::CAPTION,
                                              UiElements::FromTopCentre(TutorialHintsPrefab::CAPTION_TOP, line), "",
                                              TutorialHintsPrefab::CAPTION_FONT_SIZE);
    Engine::Text& second = UiElements::AddText(
        hint, TutorialHintsPrefab::CAPTION_2,
        UiElements::FromTopCentre(TutorialHintsPrefab::CAPTION_TOP + TutorialHintsPrefab::CAPTION_LINE, line), "",
        TutorialHintsPrefab::CAPTION_FONT_SIZE);
    hint.AddComponent<Gameplay::UI::Tutorial::TutorialCaption>().Setup(first, second, LinesOf(lesson), LinesOf(advice));
}

Engine::RectTransform::Layout AtHandAnchor(glm::vec2 offset, glm::vec2 size) {
    return UiElements::PointLayout(HAND_ANCHOR, {0.5f, 0.5f}, offset, size);
}

// The preview's board: a hex under every point the hand presses, the player's in blue.
void AddDrawnBoard(Engine::GameObject& hint, const std::vector<Press>& presses) {
    Engine::GameObject& board = UiElements::AddElement(hint, TutorialHintsPrefab::BOARD, UiElements::StretchLayout());
    for (const Press& press : presses)
        UiElements::AddImage(board, "Tile", AtHandAnchor(press.point, TILE_SIZE * TILE_GAP),
                             press.isOwn ? OWN_TILE_COLOR : EMPTY_TILE_COLOR, Engine::ImageShape::Hexagon);
}

struct LessonHint {
    const char* name;
    Core::TutorialType type;
    const TutorialHintsPrefab::Lesson& texts;
    Engine::AnimationClip clip;
    const std::vector<Press>& presses;
};

Hint AddHint(Engine::GameObject& hints, LessonHint lesson, TutorialHintsPrefab::Board board) {
    Engine::GameObject& hint = UiElements::AddElement(hints, lesson.name, UiElements::StretchLayout());
    AddCaption(hint, lesson.texts.lesson, lesson.texts.advice);
    if (board == TutorialHintsPrefab::Board::Drawn) AddDrawnBoard(hint, lesson.presses);
    // The clip's keys place the hand from this rest point (the offset beside the press is in them).
    Engine::Image& hand = UiElements::AddImage(hint, "Hand", AtHandAnchor({0.0f, 0.0f}, HAND_SIZE), HAND_COLOR,
                                               Engine::ImageShape::Circle);
    auto& animator = hint.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(lesson.clip));
    auto& view = hint.AddComponent<TutorialView>();
    view.Setup(animator, lesson.type);
    return {view, hand, animator};
}

// The goal, shown once the lessons are learnt (the NONE stage): a caption, no hand.
TutorialView& AddGoal(Engine::GameObject& hints) {
    Engine::GameObject& goal =
        UiElements::AddElement(hints, TutorialHintsPrefab::GOAL_HINT, UiElements::StretchLayout());
    AddCaption(goal, TutorialHintsPrefab::GOAL, {"", ""});
    auto& view = goal.AddComponent<TutorialView>();
    view.Setup({}, Core::TutorialType::NONE);
    return view;
}

}  // namespace

Gameplay::UI::Tutorial::TutorialController& TutorialHintsPrefab::Build(Engine::GameObject& parent,
                                                                       const Engine::RectTransform::Layout& layout,
                                                                       Board board) {
    Engine::GameObject& hints = UiElements::AddElement(parent, NAME, layout);
    const std::vector<Hint> shown{
        AddHint(hints, {DRAG_HINT, Core::TutorialType::DRAG, LESSONS[0], DragClip(), DRAG_PRESSES}, board),
        AddHint(hints, {UPGRADE_HINT, Core::TutorialType::UPGRADE, LESSONS[1], UpgradeClip(), UPGRADE_PRESSES}, board),
        AddHint(hints,
                {GROUP_ATTACK_HINT, Core::TutorialType::GROUP_ATTACK, LESSONS[2], GroupAttackClip(), GROUP_PRESSES},
                board)};
    std::vector<Engine::Ref<TutorialView>> views;
    for (const Hint& hint : shown) views.push_back(hint.View);
    views.push_back(AddGoal(hints));
    auto& controller = hints.AddComponent<Gameplay::UI::Tutorial::TutorialController>();
    controller.SetViews(std::move(views));
    Engine::Text& tip = UiElements::AddText(hints, TIP, UiElements::FromTopCentre(1700.0f, {CAPTION_WIDTH, 80.0f}), "",
                                            TIP_FONT_SIZE, TIP_COLOR);
    tip.SetShadow({0.0f, 0.0f, 0.0f, 0.8f}, {3.0f, 3.0f});
    hints.AddComponent<Gameplay::UI::Tutorial::TutorialHandGuide>().SetParts(shown, tip);
    return controller;
}

void TutorialHintsPrefab::AddSkipButton(Engine::GameObject& panel, const Engine::RectTransform::Layout& layout) {
    Engine::Button& button =
        UiElements::AddButton(panel, SKIP_TUTORIAL_BUTTON, layout, "SKIP TUTORIAL", UiElements::BUTTON_GREY);
    button.GetGameObject().AddComponent<Gameplay::UI::Tutorial::TutorialSkipButton>().Setup(button);
}

}  // namespace Scenes::Prefabs
