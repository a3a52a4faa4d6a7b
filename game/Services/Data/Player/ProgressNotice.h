#pragma once
// What the notice banner tells the player about the store that keeps their progress, the same
// words in the window and in the page: progress that is not being saved, and saved progress that
// could not be read and was kept aside, with where it is kept.
#include <string>

namespace Services::Data::Player {

class ProgressNotice {
public:
    static constexpr const char* NOT_SAVED = "Progress is not being saved: {0}";
    // Two lines: the path, which may be long, goes on the banner's smaller second line.
    static constexpr const char* MOVED_ASIDE = "Unreadable save moved aside; starting anew. Kept as:\n{0}";

    static void NotSaved(const std::string& reason);
    static void MovedAside(const std::string& keptAs);
};

}  // namespace Services::Data::Player
