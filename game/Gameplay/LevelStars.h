#pragma once
// The stars of a win, measured against the level's par time: three for a win within par, two
// within twice par, one for any slower win. Shown on the win screen and the level select.
namespace Gameplay {

class LevelStars {
public:
    static constexpr int MAX = 3;

    static int ForWin(float time, float parTime) {
        if (time <= parTime) return 3;
        if (time <= 2.0f * parTime) return 2;
        return 1;
    }
};

}  // namespace Gameplay
