// Saves that belong together, killed half way. The game is played in a forked child whose
// preference store is the SQLite file, wrapped so that the process is killed with SIGKILL right
// after its k-th write; k runs from the first write to the last, so every point between two
// writes is tried. Whatever k is, the file holds all of a win (the level's record, the next place
// and the reward) or none of it, and all of an unlock (the payment and the record) or none of it.
#include "TinyGameContent.h"
#include "support/PrefsFaultSupport.h"

#include "Gameplay/UI/Screen/LevelSelectView.h"
#include "Scenes/GameScenes.h"
#include "Scenes/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using Core::RaceType;

constexpr int MAX_WRITES = 40;  // far more than either save makes
constexpr float FRAME = 1.0f / 60.0f;

// The player's store, killing its process once `killAt` writes have been handed to it.
class KilledAtWrite final : public Engine::PrefsStore {
public:
    KilledAtWrite(std::unique_ptr<Engine::PrefsStore> store, int killAt) : _store(std::move(store)), _killAt(killAt) {}

    std::optional<int> GetInt(const std::string& key) const override { return _store->GetInt(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return _store->GetString(key); }
    void SetInt(const std::string& key, int value) override { Written((_store->SetInt(key, value), key)); }
    void SetString(const std::string& key, const std::string& value) override {
        Written((_store->SetString(key, value), key));
    }
    bool HasKey(const std::string& key) const override { return _store->HasKey(key); }
    void DeleteKey(const std::string& key) override { Written((_store->DeleteKey(key), key)); }
    void DeleteAll() override { Written((_store->DeleteAll(), "everything")); }
    void Save() override { _store->Save(); }
    void Transact(const std::function<void()>& change) override { _store->Transact(change); }

private:
    void Written(const std::string&) {
        if (++_writes == _killAt) std::raise(SIGKILL);
    }

    std::unique_ptr<Engine::PrefsStore> _store;
    int _killAt;
    int _writes = 0;
};

// Tiny levels whose first holds the player's node alone, so it is won as soon as it starts.
std::shared_ptr<const Scenes::GameContent> FirstLevelWonAtOnce() {
    auto content = std::make_shared<Scenes::GameContent>(
        *Testing::TinyGameContent({"Tiny_1", "Tiny_2", "Tiny_3"}, RaceType::BLUE));
    content->Layouts.erase("Tiny_1");
    content->Layouts.emplace("Tiny_1",
                             Scenes::LevelLayout::FromJson(
                                 nlohmann::json::parse(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}]})"), "alone"));
    return content;
}

void RunFor(Engine::World& world, float seconds) {
    for (float t = 0.0f; t < seconds; t += FRAME) world.Step(FRAME);
}

class ProgressStoreKillTest : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / "prefs.sqlite3"; }

    // A fresh store holding `values`.
    void MakeStore(const std::function<void(Engine::SqlitePrefsStore&)>& values) {
        fs::remove(File());
        Engine::SqlitePrefsStore store(File());
        values(store);
    }

    // Plays `play` in a child killed at its k-th write, for every k until a child finishes;
    // after each, `check` looks at the file (and returns what is wrong, or "").
    void KillAtEveryWrite(const std::function<void(Engine::SqlitePrefsStore&)>& values,
                          const std::function<void(Engine::World&)>& play,
                          const std::function<std::string(Engine::SqlitePrefsStore&)>& check) {
        int killAt = 1;
        for (; killAt <= MAX_WRITES; ++killAt) {
            MakeStore(values);
            const std::string ended = Testing::InChild({}, [&]() -> std::string {
                Engine::World world;
                world.GetLogger().SetEcho(false);
                world.SetPrefs(
                    std::make_unique<KilledAtWrite>(std::make_unique<Engine::SqlitePrefsStore>(File()), killAt));
                Scenes::GameScenes::Register(world.Scenes(), FirstLevelWonAtOnce());
                play(world);
                return "";
            });
            Engine::SqlitePrefsStore store(File());
            EXPECT_EQ(check(store), "") << "killed after write " << killAt;
            if (ended.empty()) break;
            ASSERT_EQ(ended, "the child was killed by signal 9");
        }
        EXPECT_GT(killAt, 1) << "the play wrote nothing";
        EXPECT_LE(killAt, MAX_WRITES) << "the play never finished";
    }

    static bool IsRecorded(Engine::SqlitePrefsStore& store, const std::string& scene, const char* field) {
        const std::optional<std::string> text = store.GetString("LevelRecord." + scene);
        return text && nlohmann::json::parse(*text).value(field, false);
    }

    Testing::ScratchFolder folder;
};

TEST_F(ProgressStoreKillTest, AWinKeepsItsRecordPlaceAndRewardTogether) {
    KillAtEveryWrite([](Engine::SqlitePrefsStore& store) { store.SetInt("PlayerBank", 30); },
                     [](Engine::World& world) {
                         world.Scenes().LoadScene("Tiny_1");
                         RunFor(world, 2.0f);
                     },
                     [](Engine::SqlitePrefsStore& store) -> std::string {
                         const bool won = IsRecorded(store, "Tiny_1", "won");
                         const bool paid = store.GetInt("PlayerBank") == 80;
                         const bool movedOn = store.GetInt("NextSceneName") == 1;
                         if (won == paid && paid == movedOn) return "";
                         return nlohmann::json{{"won", won}, {"paid", paid}, {"moved on", movedOn}}.dump();
                     });
}

TEST_F(ProgressStoreKillTest, AnUnlockKeepsItsPaymentAndRecordTogether) {
    KillAtEveryWrite(
        [](Engine::SqlitePrefsStore& store) {
            store.SetString("LevelRecord.Tiny_1", R"({"won": true, "best_time": 10, "stars": 3, "unlocked": false})");
            store.SetInt("PlayerBank", 150);
            store.SetInt("ShowGameTutorial", 1);
        },
        [](Engine::World& world) {
            world.Scenes().LoadScene("LevelSelect");
            RunFor(world, 0.5f);
            Gameplay::UI::Screen::LevelSelectView* view = nullptr;
            for (const auto& root : world.Scenes().ActiveScene()->Roots())
                if (!view) view = root->GetComponentInChildren<Gameplay::UI::Screen::LevelSelectView>();
            if (!view) throw std::runtime_error("the level select has no LevelSelectView");
            view->OnClickLevel(2);
            view->OnClickLevel(2);
            RunFor(world, 0.1f);
        },
        [](Engine::SqlitePrefsStore& store) -> std::string {
            const bool unlocked = IsRecorded(store, "Tiny_3", "unlocked");
            const std::optional<int> bank = store.GetInt("PlayerBank");
            if (unlocked ? bank == 50 : bank == 150) return "";
            return nlohmann::json{{"unlocked", unlocked}, {"bank", bank.value_or(-1)}}.dump();
        });
}

}  // namespace
