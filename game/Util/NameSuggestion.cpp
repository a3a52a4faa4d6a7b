// Edit distance over letters compared without case, so "level_1" is one letter from "Level_01".
#include "Util/NameSuggestion.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Util {
namespace {

bool SameLetter(char a, char b) {
    // The casts matter because std::tolower is undefined for negative values other than EOF, and a
    // non-ASCII byte can be a negative char.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Levenshtein distance, one row at a time.
size_t Edits(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    // The row for an empty prefix of `a`: reaching the first j letters of `b` takes j insertions.
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, since the next column needs the previous row's value as
            // its diagonal.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (SameLetter(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string> NameSuggestion::Closest(const std::string& name, const std::vector<std::string>& known) {
    std::optional<std::string> closest;
    // Starting at 3 keeps farther names out: a distance of 3 can at most set `tied` while
    // `closest` is still empty, and a later distance of 2 clears it again.
    size_t fewest = MAX_EDITS + 1;
    bool tied = false;
    for (const std::string& candidate : known) {
        const size_t edits = Edits(name, candidate);
        if (edits == fewest) tied = true;
        if (edits < fewest) {
            fewest = edits;
            closest = candidate;
            tied = false;
        }
    }
    return tied ? std::nullopt : closest;
}

std::string NameSuggestion::Hint(const std::string& name, const std::vector<std::string>& known) {
    const auto closest = Closest(name, known);
    return closest ? "; did you mean " + *closest + "?" : "";
}

}  // namespace Util
