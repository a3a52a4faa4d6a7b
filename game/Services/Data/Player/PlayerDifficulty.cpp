// The difficulty as a preference key.
#include "Services/Data/Player/PlayerDifficulty.h"

#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Services::Data::Player {

using GameSettings::Difficulty;

Difficulty PlayerDifficulty::Stored() {
    const std::string name = Engine::Prefs::GetString(ConstPrm::PrefsKey::DIFFICULTY);
    // A name that matches no member parses to nothing and becomes DEFAULT; the stored text is left
    // untouched until Set.
    return Core::ParseEnumName<Difficulty>(name).value_or(DEFAULT);
}

// Only the key's presence counts, so a stored name that Stored cannot parse is still a choice
// made.
bool PlayerDifficulty::IsChosen() { return Engine::Prefs::HasKey(ConstPrm::PrefsKey::DIFFICULTY); }

void PlayerDifficulty::Set(Difficulty difficulty) {
    Engine::Prefs::SetString(ConstPrm::PrefsKey::DIFFICULTY, std::string(Core::NameOf(difficulty)));
}

Difficulty PlayerDifficulty::Next(Difficulty difficulty) {
    const auto& members = Core::EnumNames<Difficulty>::Members;
    const auto at =
        std::find_if(members.begin(), members.end(), [difficulty](const auto& m) { return m.first == difficulty; });
    // The order is that of the Members table: NORMAL gives HARD, and HARD, being last, wraps to
    // the first. A value missing from the table also gives the first; testing for it first keeps
    // at + 1 from stepping past the end.
    return at == members.end() || at + 1 == members.end() ? members.front().first : (at + 1)->first;
}

std::string PlayerDifficulty::Caption(Difficulty difficulty) {
    std::string caption(Core::NameOf(difficulty));
    // The lambda takes an unsigned char because std::toupper is undefined for negative char
    // values.
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return caption;
}

}  // namespace Services::Data::Player
