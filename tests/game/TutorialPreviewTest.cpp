// The main menu's preview of the lessons: each hint's hand plays its gesture over a small board
// drawn under it, so the caption describes what the player sees; at no moment does the point the
// hand presses lie off that board.
#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using Hints = Scenes::Prefabs::TutorialHintsPrefab;
constexpr float FRAME = 1.0f / 60.0f;

// Whether `point` lies in the flat-topped hexagon drawn in `rect`, grown by `margin` (the gap
// between neighbouring tiles counts as the board).
bool InHexagon(const Engine::Rect& rect, glm::vec2 point, float margin) {
    const glm::vec2 half = rect.size * 0.5f * margin, d = glm::abs(point - rect.Center());
    return d.y <= half.y && d.x <= half.x - half.x * d.y / (2.0f * half.y);
}

class TutorialPreviewTest : public ::testing::Test {
protected:
    TutorialPreviewTest() {
        _world.GetLogger().SetEcho(false);
        Scenes::GameScenes::Register(_world.Scenes(),
                                     Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory()));
        _world.Scenes().LoadScene(Scenes::GameScenes::MAIN_MENU);
        _world.Step(FRAME);
    }
    Engine::GameObject* ShownHint() {
        for (const auto& root : _world.Scenes().ActiveScene()->Roots())
            for (auto* view : root->GetComponentsInChildren<Gameplay::UI::Tutorial::TutorialView>())
                if (view->GetGameObject().ActiveInHierarchy()) return &view->GetGameObject();
        return nullptr;
    }
    static Engine::Rect RectOf(Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    }

    Engine::World _world;
};

TEST_F(TutorialPreviewTest, EveryHintsHandPressesOnTheSmallBoardDrawnUnderIt) {
    std::set<std::string> seen;
    for (int frame = 0; frame < 3 * 200; ++frame) {
        _world.Step(FRAME);
        Engine::GameObject* hint = ShownHint();
        ASSERT_NE(hint, nullptr);
        seen.insert(hint->Name());
        hint->GetComponent<Engine::Animator>()->SamplePose();  // the pose the frame is drawn with
        Engine::GameObject* board = Scenes::Prefabs::ScreensPrefab::FindElement(*hint, Hints::BOARD);
        ASSERT_NE(board, nullptr) << hint->Name() << " has no board under its hand";
        const glm::vec2 pressed = RectOf(*Scenes::Prefabs::ScreensPrefab::FindElement(*hint, "Hand")).Center() -
                                  Gameplay::UI::Tutorial::TutorialHandGuide::HAND_OFFSET;
        bool onATile = false;
        for (Engine::Image* tile : board->GetComponentsInChildren<Engine::Image>())
            onATile = onATile || InHexagon(RectOf(tile->GetGameObject()), pressed, 1.1f);
        ASSERT_TRUE(onATile) << hint->Name() << " presses at " << pressed.x << ", " << pressed.y
                             << " off its board, first tile at " << RectOf(*board->Children().front()).Center().x
                             << ", " << RectOf(*board->Children().front()).Center().y;
    }
    EXPECT_EQ(seen, (std::set<std::string>{Hints::DRAG_HINT, Hints::UPGRADE_HINT, Hints::GROUP_ATTACK_HINT}));
}

}  // namespace
