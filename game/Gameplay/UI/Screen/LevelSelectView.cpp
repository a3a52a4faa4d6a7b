// Level states, the unlock with coins and the level buttons.
#include "Gameplay/UI/Screen/LevelSelectView.h"

#include "Gameplay/UI/Screen/LevelSummaryView.h"
#include "Services/Data/DataManager.h"
#include "Services/Data/Player/PlayerDifficulty.h"
#include "Services/Scenes/LevelProgress.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Gameplay::UI::Screen {

namespace {
using Services::Data::Player::LevelRecord;
using Services::Scenes::SceneDataManagerUnique;

const Engine::Color WON_COLOR{0.2f, 0.6f, 0.32f, 1.0f};
const Engine::Color CURRENT_COLOR{0.95f, 0.7f, 0.2f, 1.0f};
const Engine::Color OPEN_COLOR{0.3f, 0.45f, 0.8f, 1.0f};
const Engine::Color LOCKED_COLOR{0.25f, 0.26f, 0.3f, 1.0f};

// The list position of the saved level, which Play continues at.
size_t SavedPosition(const SceneDataManagerUnique& manager) {
    const std::string saved = manager.GetLastSaveScene();
    const auto& scenes = manager.Config().Scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].SceneName() == saved) return i;
    // A saved name that is not on the list, or an empty list, counts as the first position.
    return 0;
}
}  // namespace

std::vector<LevelSelectView::LevelState> LevelSelectView::States(const std::vector<LevelRecord>& records,
                                                                 size_t current) {
    // The order of the tests decides which state wins: locked comes before current, and current
    // before won. With levels 0 to 2 open, 0 and 1 won and 1 current, four records give WON,
    // CURRENT, OPEN, LOCKED. If the current level is itself locked, no level is CURRENT.
    const Services::Scenes::LevelProgress progress(records);
    std::vector<LevelState> states;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!progress.IsOpen(i))
            states.push_back(LevelState::LOCKED);
        else if (i == current)
            states.push_back(LevelState::CURRENT);
        else
            states.push_back(records[i].Won ? LevelState::WON : LevelState::OPEN);
    }
    return states;
}

std::optional<size_t> LevelSelectView::Unlockable(const std::vector<LevelState>& states) {
    // The first locked level is the only one for sale, so in WON, CURRENT, OPEN, LOCKED, LOCKED
    // this gives 3, and nothing once all are open.
    const auto locked = std::find(states.begin(), states.end(), LevelState::LOCKED);
    if (locked == states.end()) return std::nullopt;
    return static_cast<size_t>(locked - states.begin());
}

// Meant to run once: the scene names are appended to _scenes, and a second call would list them
// twice. From here on one index means the same level in _scenes, _states and the cells.
void LevelSelectView::Init(Parts parts) {
    _parts = std::move(parts);
    if (const SceneDataManagerUnique* manager = SceneDataManagerUnique::Instance())
        for (const auto& scene : manager->Config().Scenes()) _scenes.push_back(scene.SceneName());
    for (size_t i = 0; i < _parts.Cells.size(); ++i)
        if (_parts.Cells[i].Button)
            _parts.Cells[i].Button->Click.Add(
                this, [this, i] { OnClickLevel(i); }, static_cast<int>(i));
    if (_parts.Back) _parts.Back->Click.Add(this, &LevelSelectView::OnClickBack);
    Refresh();
}

// A won level's stars and, once known, its best time.
std::string LevelSelectView::WonDetail(const LevelRecord& record) {
    const std::string stars = LevelSummaryView::FormatStars(record.Stars);
    // A best time of zero means none is known, and the stars then stand alone.
    if (!(record.BestTime > 0.0f)) return stars;
    return fmt::format("{0}  {1}", stars, LevelSummaryView::FormatTime(record.BestTime));
}

// Builds everything again from the saved data rather than changing single cells, so a purchase
// shows up simply by calling this after it. Records are read in the order of _scenes, which keeps
// the indexes in step.
void LevelSelectView::Refresh() {
    const Services::Data::DataManager data;
    std::vector<LevelRecord> records;
    for (const std::string& scene : _scenes) records.push_back(data.LevelRecords.Get(scene));
    const SceneDataManagerUnique* manager = SceneDataManagerUnique::Instance();
    _states = States(records, manager ? SavedPosition(*manager) : 0);
    const std::optional<size_t> unlockable = Unlockable(_states);
    // Stops at the shorter of the two, so spare cells keep their look and levels without a cell
    // are not drawn.
    for (size_t i = 0; i < _parts.Cells.size() && i < _states.size(); ++i) {
        const Cell& cell = _parts.Cells[i];
        std::string detail;
        Engine::Color color = OPEN_COLOR;
        switch (_states[i]) {
        case LevelState::WON: detail = WonDetail(records[i]), color = WON_COLOR; break;
        case LevelState::CURRENT: detail = "PLAY", color = CURRENT_COLOR; break;
        case LevelState::OPEN: detail = "OPEN"; break;
        case LevelState::LOCKED:
            // An empty optional differs from every index. If level index 3 is the first locked
            // one, cell 3 shows the price, or "UNLOCK?" after one tap, and cell 4 shows "LOCKED".
            detail = unlockable != i        ? "LOCKED"
                     : _askedToUnlock == i ? "UNLOCK?"
                                           : fmt::format("{0} COINS", UNLOCK_PRICE);
            color = LOCKED_COLOR;
            break;
        }
        if (cell.Detail) cell.Detail->SetText(detail);
        if (cell.Button)
            if (auto* image = cell.Button->GetComponent<Engine::Image>()) image->SetColor(color);
    }
    if (_parts.Coins)
        _parts.Coins->SetText(fmt::format("COINS  {0}  ·  {1}", data.Bank.GetAmountMoney(0),
                                          Services::Data::Player::PlayerDifficulty::Caption(
                                              Services::Data::Player::PlayerDifficulty::Stored())));
}

void LevelSelectView::OnClickLevel(size_t index) {
    // Taps are ignored once a scene load is under way. The bound covers cells beyond the list, and
    // it holds for _scenes as well, because Refresh makes one state per scene.
    if (_isLeaving || index >= _states.size()) return;
    if (_states[index] == LevelState::LOCKED) {
        TryUnlock(index);
        return;
    }
    Load(_scenes[index]);
}

// Only the first locked level can be bought, only with the coins for it, and only on a second tap
// of it; anything else says why not, and any other tap takes the question back.
void LevelSelectView::TryUnlock(size_t index) {
    const std::optional<size_t> unlockable = Unlockable(_states);
    // Read before the reset below, which would otherwise lose the first tap and make every tap ask
    // again.
    const bool isConfirmed = _askedToUnlock == index;
    _askedToUnlock.reset();
    // Buy writes the balance it finds into this variable, and shortOfCoins reads it by reference,
    // so a refusal at the moment of payment names the current amount.
    int coins = Services::Data::DataManager().Bank.GetAmountMoney(0);
    const auto shortOfCoins = [&] {
        return fmt::format("Unlocking level {0} takes {1} coins: you have {2}", index + 1, UNLOCK_PRICE, coins);
    };
    std::string status;
    if (unlockable != index) {
        // Levels are counted from 1 in the text, so the zero-based index of the first locked level
        // is also the number of the level before it. With index 3 locked first, a tap on index 5
        // says "Level 4 opens first: win level 3 or unlock level 4".
        status = fmt::format("Level {0} opens first: win level {1} or unlock level {0}", *unlockable + 1, *unlockable);
    } else if (coins < UNLOCK_PRICE) {
        status = shortOfCoins();
    } else if (!isConfirmed) {
        _askedToUnlock = index;
        status = fmt::format("Unlock level {0} for {1} of your {2} coins? Tap it again to pay", index + 1,
                             UNLOCK_PRICE, coins);
    } else {
        status = Buy(index, coins) ? fmt::format("Level {0} unlocked", index + 1) : shortOfCoins();
    }
    // Comes after the question has been set or the level bought, so the cell shows "UNLOCK?" or
    // its new state along with the status.
    Refresh();
    if (_parts.Status) _parts.Status->SetText(status);
}

// Returns whether the level was paid for. On return, coins holds the balance read before any
// payment, whichever way it went.
bool LevelSelectView::Buy(size_t index, int& coins) const {
    const Services::Data::DataManager data;
    bool isPaid = false;
    Engine::Prefs::Transact([&] {
        // The balance is read and compared again inside the transaction, so the amount deducted
        // from is the one just checked and not the one seen when the tap came in. Payment and
        // unlock belong to the same transaction; moving one out could leave coins spent without
        // the level.
        coins = data.Bank.GetAmountMoney(0);
        if (coins < UNLOCK_PRICE) return;
        data.Bank.SaveMoney(coins - UNLOCK_PRICE);
        data.LevelRecords.Unlock(_scenes[index]);
        isPaid = true;
    });
    return isPaid;
}

void LevelSelectView::OnClickBack() {
    if (const SceneDataManagerUnique* manager = SceneDataManagerUnique::Instance()) Load(manager->GetAppStartScene());
}

void LevelSelectView::Load(const std::string& sceneName) {
    auto* loader = GetComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    if (!loader || _isLeaving) return;
    // Only a load the loader accepts marks the view as leaving; after a refused one the buttons
    // still answer.
    _isLeaving = loader->LoadSceneAsync(sceneName, false);
}

void LevelSelectView::OnDestroy() {
    for (const Cell& cell : _parts.Cells)
        if (cell.Button) cell.Button->Click.RemoveAllOf(this);
    if (_parts.Back) _parts.Back->Click.Remove(this, &LevelSelectView::OnClickBack);
}

}  // namespace Gameplay::UI::Screen
