// The JSON document preference store (the browser's): what reaches the storage, how an unreadable
// document is kept, and how the game plays on when the storage refuses.
#include "MemoryTextStorage.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/prefs/JsonPrefsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The storage key a store uses when it is given none; the tests plant and inspect the document
// under it.
constexpr const char* ENTRY = Engine::JsonPrefsStore::DEFAULT_ENTRY;

class JsonPrefsStoreTest : public ::testing::Test {
protected:
    // The stores are not handed this world, yet their warnings are read from its logger, so the
    // capture must start before a test makes its first store.
    void SetUp() override { world.GetLogger().StartCapture(); }
    size_t LogLines() { return world.GetLogger().Captured().size(); }

    MemoryTextStorage storage;
    Engine::World world;
};

TEST_F(JsonPrefsStoreTest, EveryChangeIsWrittenAtOnceAndReadBackByTheNextStore) {
    {
        Engine::JsonPrefsStore store(storage);
        store.SetInt("NextSceneIndex", 3);
        EXPECT_EQ(nlohmann::json::parse(storage.entries[ENTRY])["NextSceneIndex"], 3);
        store.SetString("AnalyticsGameData", "{\"OpenedLevels\":[1]}");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        // One write for each of the four changes: two SetInt, one SetString and one DeleteKey. A
        // store that batched its changes would show fewer.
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
    // The explicit length 3 keeps the NUL inside the key; from the literal alone the string would
    // end after "a".
    store.SetString(std::string("a\0b", 3), "ключ");
    // The check c > 0 rejects a raw NUL and, where char is signed, the bytes of the Cyrillic text;
    // c < 0x7f rejects those bytes where char is unsigned. Both can pass only if they were written
    // as escapes.
    for (char c : storage.entries[ENTRY]) EXPECT_TRUE(c > 0 && c < 0x7f) << storage.entries[ENTRY];
    EXPECT_EQ(Engine::JsonPrefsStore(storage).GetString(std::string("a\0b", 3)), "ключ");
}

TEST_F(JsonPrefsStoreTest, AnUnreadableDocumentIsMovedAsideKeptAndLogged) {
    // Text that parses can still be unreadable here: "[1, 2]" and "42" are valid JSON, but the
    // document has to be an object of keys and values.
    for (const std::string broken : {"garbage", "{\"NextSceneIndex\": 3", "[1, 2]", "42", ""}) {
        SCOPED_TRACE(broken);
        MemoryTextStorage caseStorage;
        caseStorage.entries[ENTRY] = broken;
        // Starts the capture afresh for each case, so that the count of one line below belongs to
        // this case alone.
        world.GetLogger().StartCapture();

        Engine::JsonPrefsStore store(caseStorage);

        ASSERT_TRUE(store.MovedAsideTo());
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(store.MovedAsideTo()->rfind(std::string(ENTRY) + ".corrupt-", 0), 0u) << *store.MovedAsideTo();
        EXPECT_EQ(caseStorage.entries[*store.MovedAsideTo()], broken);
        EXPECT_EQ(LogLines(), 1u);
        EXPECT_TRUE(world.GetLogger().HasLineContaining(*store.MovedAsideTo()));
        EXPECT_FALSE(store.HasKey("NextSceneIndex"));
        store.SetInt("fresh", 1);
        EXPECT_EQ(Engine::JsonPrefsStore(caseStorage).GetInt("fresh"), 1);
        EXPECT_FALSE(store.SaveProblem());
    }
}

TEST_F(JsonPrefsStoreTest, ASecondUnreadableDocumentDoesNotOverwriteTheFirst) {
    storage.entries[ENTRY] = "first broken";
    // The temporary store is gone at the end of the statement, so the name is copied out of it
    // first. The next line then plants a new broken document under the same entry, and the two
    // aside names must differ even when made in quick succession.
    const std::string first = *Engine::JsonPrefsStore(storage).MovedAsideTo();
    storage.entries[ENTRY] = "second broken";
    const std::string second = *Engine::JsonPrefsStore(storage).MovedAsideTo();

    EXPECT_NE(first, second);
    EXPECT_EQ(storage.entries[first], "first broken");
    EXPECT_EQ(storage.entries[second], "second broken");
}

// A private window or a full quota: the game plays on in memory and says so once. What the
// storage held is left as it was while it refuses, and for the whole run when it could not be read
// or kept aside.
TEST_F(JsonPrefsStoreTest, ARefusingStorageKeepsValuesInMemoryAndWarnsOnce) {
    struct Case {
        const char* name;
        bool refuseReads;
        const char* stored;
        // Whether the store may write again once the storage stops refusing. It may not when it
        // never learned what the storage held, or could not keep a copy of it, since writing would
        // then destroy that text.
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
        // With writes refused the two changes live only in the store's memory, and the two
        // failures must give a single log line.
        store.SetInt("NextSceneIndex", 5);
        store.SetString("AnalyticsGameData", "{}");

        EXPECT_EQ(store.GetInt("NextSceneIndex"), 5);
        EXPECT_EQ(store.GetString("AnalyticsGameData"), "{}");
        EXPECT_TRUE(store.SaveProblem());
        EXPECT_EQ(LogLines(), 1u);
        EXPECT_TRUE(world.GetLogger().HasLineContaining("Progress is not being kept"));
        // Still one entry: no partial copy was left under an aside name.
        EXPECT_EQ(caseStorage.entries.size(), 1u);
        EXPECT_EQ(caseStorage.entries[ENTRY], c.stored);

        // The storage recovers while the same store lives on; the next change shows whether it
        // tries again.
        caseStorage.refuseReads = caseStorage.refuseWrites = false;
        store.SetInt("PlayerBank", 50);
        const bool written = caseStorage.entries[ENTRY] != c.stored;
        EXPECT_EQ(written, c.writtenOnceAllowed);
        EXPECT_EQ(!store.SaveProblem(), c.writtenOnceAllowed);
        if (written) {
            // Only PlayerBank was set after the recovery, so finding the earlier "{}" proves that
            // the changes kept in memory were written along with it.
            EXPECT_EQ(Engine::JsonPrefsStore(caseStorage).GetString("AnalyticsGameData"), "{}");
        }
    }
}

TEST_F(JsonPrefsStoreTest, ValuesOfAnotherTypeReadAsAbsent) {
    // 4294967296 is 2 to the power 32, which cut to 32 bits would read as 0; it has to read as
    // absent instead. The keys still exist, so HasKey stays true for them.
    storage.entries[ENTRY] = R"({"big": 4294967296, "real": 1.5, "flag": true, "list": [1], "text": 7})";
    Engine::JsonPrefsStore store(storage);
    for (const char* key : {"big", "real", "flag", "list"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key), std::nullopt) << key;
        EXPECT_EQ(store.GetString(key), std::nullopt) << key;
    }
    // The number 7 is not turned into the text "7"; only GetInt finds it.
    EXPECT_EQ(store.GetString("text"), std::nullopt);
    EXPECT_EQ(store.GetInt("text"), 7);
}

}  // namespace
