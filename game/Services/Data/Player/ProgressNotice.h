#pragma once
// What the notice banner tells the player about the store that keeps their progress, the same
// words in the window and in the page: progress that is not being saved, and saved progress that
// could not be read and was kept aside, with where it is kept.
#include <string>

namespace Services::Data::Player {

class ProgressNotice {
public:
    static constexpr const char* NOT_SAVED = "Progress is not being saved: {0}";
    static constexpr const char* MOVED_ASIDE =
        "Saved progress could not be read and starts anew; the old save is kept as {0}";

    static void NotSaved(const std::string& reason);
    static void MovedAside(const std::string& keptAs);
};

}  // namespace Services::Data::Player
