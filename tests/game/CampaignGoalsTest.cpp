// The shipped campaign holds to the goals its boards were drawn for: at least sixteen levels after
// the tutorial, at most a quarter of them filled hexagons, at least four with a chokepoint between
// the player's start and the bot's, and three node kinds at least besides the plain one.
#include "Scenes/BoardShape.h"
#include "Scenes/GameContent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Core::RaceType;

class CampaignGoalsTest : public ::testing::Test {
protected:
    std::vector<std::string> Filled() const {
        return Boards([](const auto& shape) { return shape.IsFilledHexagon(); });
    }
    std::vector<std::string> WithAChokepoint() const {
        return Boards([](const auto& shape) { return !shape.Chokepoints(RaceType::BLUE, RaceType::RED).empty(); });
    }

    // The levels whose board `holds`, by scene name.
    template <typename Test>
    std::vector<std::string> Boards(Test holds) const {
        std::vector<std::string> found;
        for (const auto& scene : _content->ScenesDataConfig->Scenes())
            if (holds(Scenes::BoardShape(_content->Layout(scene.LayoutName())))) found.push_back(scene.SceneName());
        return found;
    }
    size_t Levels() const { return _content->ScenesDataConfig->Scenes().size(); }

    std::shared_ptr<const Scenes::GameContent> _content =
        Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
};

TEST_F(CampaignGoalsTest, SixteenLevelsAtLeast) { EXPECT_GE(Levels(), 16u); }

TEST_F(CampaignGoalsTest, AtMostAQuarterAreFilledHexagons) {
    EXPECT_LE(Filled().size() * 4, Levels()) << testing::PrintToString(Filled());
}

TEST_F(CampaignGoalsTest, ThreeKindsAtLeastBesidesThePlainOne) {
    std::set<Core::NodeType> kinds;
    for (const auto& scene : _content->ScenesDataConfig->Scenes())
        for (const auto& node : _content->Layout(scene.LayoutName()).Nodes)
            if (node.Type != Core::NodeType::BUILD) kinds.insert(node.Type);
    EXPECT_GE(kinds.size(), 3u);
}

TEST_F(CampaignGoalsTest, FourAtLeastHaveAChokepoint) {
    EXPECT_GE(WithAChokepoint().size(), 4u) << testing::PrintToString(WithAChokepoint());
}

}  // namespace
