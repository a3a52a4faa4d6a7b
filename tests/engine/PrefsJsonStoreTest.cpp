// The JSON document preference store (the browser's): what reaches the storage, how an unreadable
// document is kept, and how the game plays on when the storage refuses.
#include "MemoryTextStorage.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/prefs/JsonPrefsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs Engine::JsonPrefsStore on an in-memory MemoryTextStorage whose entries, write count and
// refusal flags the tests read and set directly. A test seeds the ENTRY text or leaves it out,
// opens one or more stores on that storage, and compares what a store answers with what the
// storage holds. A store opened later on the same storage stands for the next run, and two live
// stores stand for two tabs. The log captured through the fixture's World is a second result, so
// the number of lines matters as much as their text.
constexpr const char* ENTRY = Engine::JsonPrefsStore::DEFAULT_ENTRY;

class JsonPrefsStoreTest : public ::testing::Test {
protected:
    // The stores are given only the storage, yet their log lines are expected in this world's
    // logger, so the world has to exist before a store is opened.
    void SetUp() override { world.GetLogger().StartCapture(); }
    size_t LogLines() { return world.GetLogger().Captured().size(); }

    MemoryTextStorage storage;
    Engine::World world;
};

TEST_F(JsonPrefsStoreTest, EveryChangeIsWrittenAtOnceAndReadBackByTheNextStore) {
    {
        Engine::JsonPrefsStore store(storage);
        store.SetInt("NextSceneIndex", 3);
        // The text is parsed before the next change, so a store that gathered its writes until
        // Save or destruction would fail here.
        EXPECT_EQ(nlohmann::json::parse(storage.entries[ENTRY])["NextSceneIndex"], 3);
        store.SetString("AnalyticsGameData", "{\"OpenedLevels\":[1]}");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        // Three sets and one delete make four writes; opening adds none. The count is taken while
        // the store still lives, so it says nothing about destruction.
        EXPECT_EQ(storage.writes, 4);
    }
    Engine::JsonPrefsStore reopened(storage);
    EXPECT_EQ(reopened.GetInt("NextSceneIndex"), 3);
    EXPECT_EQ(reopened.GetString("AnalyticsGameData"), "{\"OpenedLevels\":[1]}");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_FALSE(reopened.SaveProblem());
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(JsonPrefsStoreTest, TheStoredTextIsPlainAscii) {
    Engine::JsonPrefsStore store(storage);
    // The length is given because a string built from the literal alone would end at the zero byte
    // and the key would be just "a".
    store.SetString(std::string("a\0b", 3), "ключ");
    // Bytes of a non-ASCII letter fail on either kind of char: they are negative where char is
    // signed and above 0x7f where it is not.
    for (char c : storage.entries[ENTRY]) EXPECT_TRUE(c > 0 && c < 0x7f) << storage.entries[ENTRY];
    EXPECT_EQ(Engine::JsonPrefsStore(storage).GetString(std::string("a\0b", 3)), "ключ");
}

TEST_F(JsonPrefsStoreTest, AnUnreadableDocumentIsMovedAsideKeptAndLogged) {
    // Being valid JSON is not enough: "[1, 2]" and "42" parse, but neither is an object that can
    // hold keys.
    for (const std::string broken : {"garbage", "{\"NextSceneIndex\": 3", "[1, 2]", "42", ""}) {
        SCOPED_TRACE(broken);
        // Each case gets its own storage, and capture starts again below, so one log line per case
        // can be expected although the logger is shared.
        MemoryTextStorage caseStorage;
        caseStorage.entries[ENTRY] = broken;
        world.GetLogger().StartCapture();

        Engine::JsonPrefsStore store(caseStorage);

        ASSERT_TRUE(store.MovedAsideTo());
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // the rest of the name is left open.
        EXPECT_EQ(store.MovedAsideTo()->rfind(std::string(ENTRY) + ".corrupt-", 0), 0u) << *store.MovedAsideTo();
        EXPECT_EQ(caseStorage.entries[*store.MovedAsideTo()], broken);
        EXPECT_EQ(LogLines(), 1u);
        EXPECT_TRUE(world.GetLogger().HasLineContaining(*store.MovedAsideTo()));
        EXPECT_FALSE(store.HasKey("NextSceneIndex"));
        // Moving the broken text aside must leave a store that can write, not one stuck refusing.
        store.SetInt("fresh", 1);
        EXPECT_EQ(Engine::JsonPrefsStore(caseStorage).GetInt("fresh"), 1);
        EXPECT_FALSE(store.SaveProblem());
    }
}

TEST_F(JsonPrefsStoreTest, ASecondUnreadableDocumentDoesNotOverwriteTheFirst) {
    storage.entries[ENTRY] = "first broken";
    // The name is copied out before the temporary store is destroyed at the end of the statement.
    // The second store opens right after, so the names must differ even when made almost at the
    // same moment.
    const std::string first = *Engine::JsonPrefsStore(storage).MovedAsideTo();
    storage.entries[ENTRY] = "second broken";
    const std::string second = *Engine::JsonPrefsStore(storage).MovedAsideTo();

    EXPECT_NE(first, second);
    EXPECT_EQ(storage.entries[first], "first broken");
    EXPECT_EQ(storage.entries[second], "second broken");
}

// A private window or a full quota: the game plays on in memory and says so once. What the
// storage held is left as it was while it refuses, and for the whole run when it could not be read
// or kept aside. The refusal is told once: in the log, and to whoever shows it to the player.
TEST_F(JsonPrefsStoreTest, ARefusingStorageKeepsValuesInMemoryAndWarnsOnce) {
    struct Case {
        const char* name;
        bool refuseReads;
        const char* stored;
        // Whether a change made after the storage recovers reaches the entry. It does only where
        // the document was read at the open; otherwise writing would destroy content the store
        // never took in.
        bool writtenOnceAllowed;
    };
    const Case cases[] = {
        {"writes refused", false, "{\"NextSceneIndex\":2}", true},
        {"reads refused too", true, "{\"NextSceneIndex\":2}", false},
        {"broken document that cannot be copied aside", false, "broken", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTextStorage caseStorage;
        caseStorage.entries[ENTRY] = c.stored;
        caseStorage.refuseReads = c.refuseReads;
        caseStorage.refuseWrites = true;
        world.GetLogger().StartCapture();

        Engine::JsonPrefsStore store(caseStorage);
        // A refusal at the open is there to read at once; a later one is raised, once, for the banner.
        const bool refusedAtOpen = store.SaveProblem().has_value();
        std::vector<std::string> told;
        store.SavesRefused.Add(&told, [&told](const std::string& reason) { told.push_back(reason); });
        store.SetInt("NextSceneIndex", 5);
        store.SetString("AnalyticsGameData", "{}");
        // The refusal arrives one way or the other, never both: already present at the open, or
        // raised by the first failing set. The second failing set must stay silent.
        EXPECT_EQ(told.size(), refusedAtOpen ? 0u : 1u);

        EXPECT_EQ(store.GetInt("NextSceneIndex"), 5);
        EXPECT_EQ(store.GetString("AnalyticsGameData"), "{}");
        EXPECT_TRUE(store.SaveProblem());
        EXPECT_EQ(LogLines(), 1u);
        EXPECT_TRUE(world.GetLogger().HasLineContaining("Progress is not being kept"));
        // One entry means no partial copy was left under another name.
        EXPECT_EQ(caseStorage.entries.size(), 1u);
        EXPECT_EQ(caseStorage.entries[ENTRY], c.stored);

        // A single new change is made after recovery. Where writing is allowed it must carry the
        // whole backlog, so AnalyticsGameData, set during the refusal, is found by a fresh store.
        caseStorage.refuseReads = caseStorage.refuseWrites = false;
        store.SetInt("PlayerBank", 50);
        const bool written = caseStorage.entries[ENTRY] != c.stored;
        EXPECT_EQ(written, c.writtenOnceAllowed);
        EXPECT_EQ(!store.SaveProblem(), c.writtenOnceAllowed);
        if (written) {
            EXPECT_EQ(Engine::JsonPrefsStore(caseStorage).GetString("AnalyticsGameData"), "{}");
        }
    }
}

// Read as the SQLite store reads: an integer within int, else absent, with the same log line
// naming the key and what it holds, once.
struct WrongType {
    const char* name;
    const char* stored;  // the value as JSON
    bool readAsInteger;  // else read as a text
    // The text expected right after "key 'NextSceneName' holds " in the log line.
    const char* logged;
};

class JsonPrefsWrongTypeTest : public JsonPrefsStoreTest, public ::testing::WithParamInterface<WrongType> {};

TEST_P(JsonPrefsWrongTypeTest, ReadsAsAbsentAndIsLoggedOnceWithKeyAndValue) {
    const WrongType& wrong = GetParam();
    // The value is spliced in as raw JSON, so a text brings its own quotes: {"NextSceneName":
    // "12"}.
    storage.entries[ENTRY] = std::string(R"({"NextSceneName": )") + wrong.stored + "}";
    Engine::JsonPrefsStore store(storage);
    // The second read must give the same absent answer without adding a second log line.
    for (int read = 0; read < 2; ++read) {
        if (wrong.readAsInteger)
            EXPECT_EQ(store.GetInt("NextSceneName"), std::nullopt);
        else
            EXPECT_EQ(store.GetString("NextSceneName"), std::nullopt);
    }
    ASSERT_EQ(LogLines(), 1u);
    const std::string& line = world.GetLogger().Captured().front().text;
    EXPECT_NE(line.find("key 'NextSceneName' holds " + std::string(wrong.logged)), std::string::npos) << line;
    // Only the typed read treats the value as absent; the key itself stays in the document.
    EXPECT_TRUE(store.HasKey("NextSceneName"));
}

// 3000000000 is above the int maximum of 2147483647 but fits a signed 64-bit integer.
// 18446744073709551615 does not even fit that: converted to signed it would become -1 and pass a
// range check, so it must be recognised as unsigned. The first field becomes part of the test name
// and has to be unique.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonPrefsWrongTypeTest,
    ::testing::Values(WrongType{"DigitsStoredAsText", R"("12")", true, "the text '12', not an integer"},
                      WrongType{"IntegerBeyondInt", "3000000000", true,
                                "the integer 3000000000, not an integer in range"},
                      WrongType{"LargestUnsigned", "18446744073709551615", true,
                                "the integer 18446744073709551615, not an integer in range"},
                      WrongType{"Real", "1.5", true, "1.5, not an integer"},
                      WrongType{"Flag", "true", true, "true, not an integer"},
                      WrongType{"IntegerReadAsText", "5", false, "the integer 5, not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonPrefsStoreTest, IntegersAtTheEdgesOfIntReadBack) {
    storage.entries[ENTRY] = R"({"low": -2147483648, "high": 2147483647})";
    Engine::JsonPrefsStore store(storage);
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(LogLines(), 0u);
}

// Two tabs of the game on one storage: each read the entry when it opened.
class JsonPrefsTwoTabsTest : public JsonPrefsStoreTest {
protected:
    // Parses the entry anew on each call, so the checks see the storage and not either tab's
    // memory.
    nlohmann::json Stored() { return nlohmann::json::parse(storage.entries[ENTRY]); }
    // The bank is read inside Transact, so the reward is added to what the storage holds at that
    // moment and not to the copy this tab read when it opened.
    static void PayWin(Engine::JsonPrefsStore& tab, const std::string& level) {
        tab.Transact([&] {
            tab.SetInt("PlayerBank", tab.GetInt("PlayerBank").value_or(0) + 50);
            tab.SetString("LevelRecord." + level, R"({"won":true})");
        });
    }
};

TEST_F(JsonPrefsTwoTabsTest, AnOlderTabsChangeKeepsTheOtherTabsWin) {
    Engine::JsonPrefsStore older(storage);
    Engine::JsonPrefsStore newer(storage);

    PayWin(newer, "Level_01");
    // This tab's copy has no PlayerBank. Writing that copy out whole would erase the win, so only
    // the changed key may be laid over the current entry; the delete below follows the same rule.
    older.SetInt("Option.Sound", 0);

    EXPECT_EQ(Stored()["PlayerBank"], 50);
    EXPECT_TRUE(Stored().contains("LevelRecord.Level_01"));
    EXPECT_EQ(Stored()["Option.Sound"], 0);
    older.DeleteKey("Option.Sound");
    EXPECT_FALSE(Stored().contains("Option.Sound"));
    EXPECT_EQ(Stored()["PlayerBank"], 50);
}

TEST_F(JsonPrefsTwoTabsTest, EachTabsRewardIsAddedToTheBankTheOtherSaved) {
    Engine::JsonPrefsStore first(storage);
    Engine::JsonPrefsStore second(storage);
    PayWin(first, "Level_01");
    PayWin(second, "Level_02");
    // This tab last saw 50, but the entry holds 100 by now, so the result is 150 and not 100.
    PayWin(first, "Level_03");
    EXPECT_EQ(Stored()["PlayerBank"], 150);
    EXPECT_EQ(first.GetInt("PlayerBank"), 150);
}

TEST_F(JsonPrefsTwoTabsTest, AReloadTakesInWhatTheOtherTabWroteAndKeepsWhatWaits) {
    Engine::JsonPrefsStore shown(storage);
    Engine::JsonPrefsStore other(storage);
    storage.refuseWrites = true;
    shown.SetInt("Option.Music", 1);  // waits
    storage.refuseWrites = false;
    other.SetInt("ShowGameTutorial", 1);

    // The two values come from different places: ShowGameTutorial from the entry, Option.Music
    // from the change still waiting in this tab.
    shown.Reload();
    EXPECT_EQ(shown.GetInt("ShowGameTutorial"), 1);
    EXPECT_EQ(shown.GetInt("Option.Music"), 1);
}

// While another tab may be playing, nothing is written; once this tab plays, what it changed is
// written on the entry as the other left it.
TEST_F(JsonPrefsTwoTabsTest, HeldWritesWaitAndAreWrittenOnTheEntryAsItIsThen) {
    Engine::JsonPrefsStore waiting(storage);
    waiting.HoldWrites();
    waiting.SetInt("GameTutorialStarted", 1);
    EXPECT_EQ(storage.writes, 0);
    Engine::JsonPrefsStore(storage).SetInt("PlayerBank", 50);

    // No further set is needed: the call itself writes the waiting change and takes the other
    // tab's 50 into this store's view.
    waiting.WriteFromNowOn();
    EXPECT_EQ(Stored()["PlayerBank"], 50);
    EXPECT_EQ(Stored()["GameTutorialStarted"], 1);
    EXPECT_EQ(waiting.GetInt("PlayerBank"), 50);
}

TEST_F(JsonPrefsTwoTabsTest, AChangeThatThrowsWritesNothing) {
    Engine::JsonPrefsStore tab(storage);
    tab.SetInt("PlayerBank", 100);
    EXPECT_THROW(tab.Transact([&] {
        tab.SetInt("PlayerBank", 0);
        throw std::runtime_error("the change gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(tab.GetInt("PlayerBank"), 100);
    // A save after the failure shows that the abandoned 0 was dropped and is not waiting to be
    // written.
    tab.Save();
    EXPECT_EQ(Stored()["PlayerBank"], 100);
}

}  // namespace
