#pragma once
// What a mistyped name most likely meant, for a refusal that can say "did you mean Level_01?":
// the known name that differs only in letter case, else the one known name closest to it within
// two letters changed, added or left out. Nothing when no name is that close or two are equally so.
#include <optional>
#include <string>
#include <vector>

namespace Util {

class NameSuggestion {
public:
    static constexpr size_t MAX_EDITS = 2;

    static std::optional<std::string> Closest(const std::string& name, const std::vector<std::string>& known);
    // "; did you mean NAME?" for the closest name, or "" when there is none.
    static std::string Hint(const std::string& name, const std::vector<std::string>& known);
};

}  // namespace Util
