// Preference stores: the in-memory default, the SQLite file store and the JSON document store
// (the browser's) behind the Prefs facade.
#include "MemoryTextStorage.h"
#include "TempDirectory.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/prefs/JsonPrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Testing::TempDirectory;

// Lists full paths, without entering subdirectories and in no fixed order, so the callers compare
// only how many there are.
std::vector<fs::path> FilesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    return files;
}

// The temporary stream closes at the end of the statement, so the content is in the file before a
// store opens it. Existing content is replaced.
void WriteFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

// Reads raw bytes with no newline or text conversion, so that a file moved aside can be compared
// byte for byte.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The same behaviour is asked of both backends.
enum class Backend { Memory, Sqlite, Json };

// Runs each test once per backend. The tests call the static Prefs functions, which reach
// whichever store SetUp gave to the world, so they hold no reference to a store themselves.
class PrefsBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        switch (GetParam()) {
        case Backend::Memory: world.SetPrefs(std::make_unique<Engine::MemoryPrefsStore>()); break;
        case Backend::Sqlite:
            world.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(dir.Path() / "prefs.sqlite"));
            break;
        case Backend::Json: world.SetPrefs(std::make_unique<Engine::JsonPrefsStore>(storage)); break;
        }
    }
    TempDirectory dir;
    MemoryTextStorage storage;
    // Declared last and so destroyed first: the world lets go of its store while the storage and
    // the directory that store uses still exist.
    Engine::World world;
};

TEST_P(PrefsBackendTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_FALSE(Engine::Prefs::HasKey("PlayerBank"));
    EXPECT_EQ(Engine::Prefs::GetInt("PlayerBank", 100), 100);
    EXPECT_EQ(Engine::Prefs::GetString("AnalyticsGameData", "none"), "none");
}

TEST_P(PrefsBackendTest, WritesReplaceAndDeletesRemove) {
    Engine::Prefs::SetInt("PlayerBank", 5);
    Engine::Prefs::SetInt("PlayerBank", 7);
    Engine::Prefs::SetString("Name", "first");
    EXPECT_EQ(Engine::Prefs::GetInt("PlayerBank", 100), 7);
    EXPECT_EQ(Engine::Prefs::GetString("Name"), "first");

    Engine::Prefs::DeleteKey("PlayerBank");
    EXPECT_FALSE(Engine::Prefs::HasKey("PlayerBank"));
    EXPECT_TRUE(Engine::Prefs::HasKey("Name"));
    Engine::Prefs::DeleteAll();
    EXPECT_FALSE(Engine::Prefs::HasKey("Name"));
}

TEST_P(PrefsBackendTest, IntAndStringValuesAreKeptApart) {
    Engine::Prefs::SetString("Level", "12");
    EXPECT_TRUE(Engine::Prefs::HasKey("Level"));
    // The default -1 differs from 12, so a backend that converted the text would be noticed.
    EXPECT_EQ(Engine::Prefs::GetInt("Level", -1), -1);  // digits in a text are not an integer
    EXPECT_EQ(Engine::Prefs::GetString("Level"), "12");

    Engine::Prefs::SetInt("Level", 12);  // the new type replaces the old value
    EXPECT_EQ(Engine::Prefs::GetInt("Level", -1), 12);
    EXPECT_EQ(Engine::Prefs::GetString("Level", "none"), "none");
}

TEST_P(PrefsBackendTest, KeysAndValuesAreStoredLiterally) {
    // These keys hold what a backend could misread: quotes, an SQL statement, the wildcards of
    // LIKE, letters beyond ASCII and an embedded NUL.
    const std::vector<std::string> keys = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "%_*",
                                           "",     "ключ",       std::string("a\0b", 3)};
    // All keys are written before any is read, each with its own index as value. If two keys were
    // taken for one, the earlier would read back the later one's index.
    for (size_t i = 0; i < keys.size(); ++i) Engine::Prefs::SetInt(keys[i], static_cast<int>(i));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Engine::Prefs::GetInt(keys[i], -1), static_cast<int>(i)) << i;
    EXPECT_FALSE(Engine::Prefs::HasKey("a"));  // the NUL is part of the key, not its end

    const std::string value = "{\"OpenedLevels\":[1,2]} '; DELETE FROM prefs; --";
    Engine::Prefs::SetString("AnalyticsGameData", value);
    EXPECT_EQ(Engine::Prefs::GetString("AnalyticsGameData"), value);
}

TEST_P(PrefsBackendTest, ExtremeIntegersRoundTrip) {
    // The default 42 is none of these values, so a lost value cannot pass for a stored one.
    for (int value : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
        Engine::Prefs::SetInt("v", value);
        EXPECT_EQ(Engine::Prefs::GetInt("v", 42), value);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsBackendTest, ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Json),
                         [](const auto& info) {
                             switch (info.param) {
                             case Backend::Memory: return "Memory";
                             case Backend::Sqlite: return "Sqlite";
                             case Backend::Json: return "Json";
                             }
                             return "";
                         });

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / "prefs.sqlite"; }
    TempDirectory dir;
    Engine::World world;
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopening) {
    {
        // The inner block closes this store before the next one opens, so the values below can
        // come only from the file.
        Engine::SqlitePrefsStore store(File());
        store.SetInt("ShowGameTutorial", 1);
        store.SetString("AnalyticsGameData", "{}");
        store.SetInt("Gone", 3);
        store.DeleteKey("Gone");
    }
    Engine::SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("ShowGameTutorial"), 1);
    EXPECT_EQ(reopened.GetString("AnalyticsGameData"), "{}");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_FALSE(reopened.MovedAsideTo());
}

// A child process writes values one by one and reports each write through a pipe once the
// store has returned; the parent kills it with SIGKILL mid-run. Every reported write must be
// found on reopening.
TEST_F(SqlitePrefsStoreTest, AKilledProcessLosesNoCommittedWrite) {
    // The child writes to end 1 and the parent reads from end 0; each closes the end it does not
    // use.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Opened after the fork, because an SQLite connection must not be carried from one process
        // into another.
        Engine::SqlitePrefsStore store(File());
        // The loop ends only by the kill or by _exit, so the child never returns into the test
        // framework. _exit also skips the cleanup of objects copied from the parent, such as the
        // temporary directory.
        for (int i = 0;; ++i) {
            store.SetInt("count", i);
            store.SetString("key" + std::to_string(i), std::to_string(i));
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // Without this the parent would itself keep the write end open, and the draining loop below
    // would wait forever instead of meeting the end of the pipe.
    close(pipeEnds[1]);
    int lastReported = -1;
    // Waits for 20 reports, numbered 0 to 19, so the kill comes after real work; lastReported is
    // then at least 19.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(read(pipeEnds[0], &lastReported, sizeof lastReported), sizeof lastReported);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Drain writes reported between our last read and the kill.
    int more;
    while (read(pipeEnds[0], &more, sizeof more) == sizeof more) lastReported = more;
    close(pipeEnds[0]);
    // Shows that the child was ended by a signal and had not left early through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    Engine::SqlitePrefsStore reopened(File());
    EXPECT_FALSE(reopened.MovedAsideTo());
    // The count may be ahead of the last report: if 19 was reported and the child was killed after
    // storing 20 but before naming it, 20 is right. Only a smaller count means a lost write.
    EXPECT_GE(reopened.GetInt("count").value_or(-1), lastReported);
    for (int i = 0; i <= lastReported; ++i)
        ASSERT_EQ(reopened.GetString("key" + std::to_string(i)), std::to_string(i)) << i;
}

TEST_F(SqlitePrefsStoreTest, AnUnreadableFileIsMovedAsideKeptAndLogged) {
    struct Case {
        const char* name;
        // Leaves an unusable file at the given path, closing whatever it opened so the store under
        // test meets no lock.
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"garbage", [](const fs::path& f) { WriteFile(f, std::string(4096, 'x')); }},
        {"truncated database",
         [](const fs::path& f) {
             {
                 Engine::SqlitePrefsStore store(f);
                 // A text of 20000 bytes makes the file far longer than the 2000 bytes it is then
                 // cut to, so the cut removes real content.
                 store.SetString("k", std::string(20000, 'v'));
             }
             fs::resize_file(f, 2000);
         }},
        {"cut short by one byte",
         [](const fs::path& f) {
             {
                 Engine::SqlitePrefsStore store(f);
                 for (int i = 0; i < 40; ++i) store.SetInt("key" + std::to_string(i), i);
             }
             // An SQLite file is a whole number of pages, so even one missing byte leaves the last
             // page incomplete.
             fs::resize_file(f, fs::file_size(f) - 1);
         }},
        {"foreign schema",
         [](const fs::path& f) {
             // This file is a sound database, but its prefs table has other columns than the
             // store's, which counts as unreadable too. ASSERT_EQ can be used in this lambda
             // because it returns nothing; a failure leaves only the lambda.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, n INT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory caseDir;
        const fs::path file = caseDir.Path() / "prefs.sqlite";
        c.spoil(file);
        // Taken after the spoiling and before the store opens the file, to prove that moving it
        // aside changes no byte.
        const std::string before = ReadFile(file);
        world.GetLogger().StartCapture();

        Engine::SqlitePrefsStore store(file);

        ASSERT_TRUE(store.MovedAsideTo());
        const fs::path moved = *store.MovedAsideTo();
        EXPECT_EQ(moved.parent_path(), caseDir.Path());
        EXPECT_NE(moved.filename().string().find("prefs.sqlite.corrupt-"), std::string::npos);
        EXPECT_EQ(ReadFile(moved), before);
        EXPECT_TRUE(world.GetLogger().HasLineContaining(moved.string()));
        EXPECT_TRUE(world.GetLogger().HasLineContaining("could not be read"));
        // Together with the two checks above, this means that a single line carries both the new
        // path and the reason.
        EXPECT_EQ(world.GetLogger().Captured().size(), 1u);
        // The truncated database held "k"; the replacement starts empty and salvages nothing from
        // the old file.
        EXPECT_FALSE(store.HasKey("k"));
        store.SetInt("fresh", 1);
        // A second store opens the file while the first is still alive, so the value must already
        // have been committed.
        EXPECT_EQ(Engine::SqlitePrefsStore(file).GetInt("fresh"), 1);
    }
}

TEST_F(SqlitePrefsStoreTest, ASecondUnreadableFileDoesNotOverwriteTheFirst) {
    WriteFile(File(), "first broken store, not a database at all.......");
    Engine::SqlitePrefsStore(File()).SetInt("a", 1);  // recovers, then writes a good store
    // Counted once the first broken file was set aside and a good store stood in its place.
    std::vector<fs::path> afterFirst = FilesIn(dir.Path());

    fs::remove(File());
    WriteFile(File(), "second broken store, not a database either......");
    Engine::SqlitePrefsStore second(File());

    // Removing the good store and writing a broken file under its name leaves the count as it was,
    // and so does replacing that file with a new store. The one extra file is the second aside
    // copy, so the first was not overwritten.
    EXPECT_EQ(FilesIn(dir.Path()).size(), afterFirst.size() + 1);
    ASSERT_TRUE(second.MovedAsideTo());
    EXPECT_EQ(ReadFile(*second.MovedAsideTo()), "second broken store, not a database either......");
}

// Another program holding the store must not make a healthy file look broken.
TEST_F(SqlitePrefsStoreTest, AStoreLockedElsewhereIsAnErrorAndLeftAlone) {
    Engine::SqlitePrefsStore(File()).SetInt("kept", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait until the first read or
    // write. The store therefore finds the file locked as soon as it opens it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_THROW(Engine::SqlitePrefsStore store(File()), std::runtime_error);
    // The lock has to go before the file is opened again below.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // A single file shows that the healthy store was not moved aside, and the value 1 that it was
    // not replaced.
    EXPECT_EQ(FilesIn(dir.Path()).size(), 1u);
    EXPECT_EQ(Engine::SqlitePrefsStore(File()).GetInt("kept"), 1);
}

TEST_F(SqlitePrefsStoreTest, AStoreThatCannotBeCreatedIsAClearError) {
    // The parent directory does not exist, and the store is expected to report that with the full
    // path in the message.
    const fs::path missing = dir.Path() / "no-such-dir" / "prefs.sqlite";
    try {
        Engine::SqlitePrefsStore store(missing);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
}

// A value of the other type, written by something other than this store, reads as absent and is
// logged once with its key and what it holds.
struct WrongType {
    const char* name;
    const char* storedSql;  // the value as an SQL literal
    // Chooses the getter that does not fit the stored value: GetInt for a text, real, blob or
    // oversized integer, GetString for an integer.
    bool readAsInteger;     // else read as a text
    const char* logged;
};

class SqlitePrefsWrongTypeTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<WrongType> {};

TEST_P(SqlitePrefsWrongTypeTest, ReadsAsAbsentAndIsLoggedOnceWithKeyAndValue) {
    const WrongType& wrong = GetParam();
    // Lets the store itself create the file, the table and the row, so that the SQL below need
    // change only the value.
    Engine::SqlitePrefsStore(File()).SetInt("NextSceneName", 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // No WHERE clause is needed, as the table holds this one row.
    const std::string update = std::string("UPDATE prefs SET value = ") + wrong.storedSql;
    ASSERT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    world.GetLogger().SetEcho(false);
    world.GetLogger().StartCapture();

    // Opened after the outside edit, so it meets the foreign value as it would at the start of a
    // program.
    Engine::SqlitePrefsStore store(File());
    // Both reads must give nothing, but the second must not log again: the count below is 1, not
    // 2.
    for (int read = 0; read < 2; ++read) {
        if (wrong.readAsInteger)
            EXPECT_EQ(store.GetInt("NextSceneName"), std::nullopt);
        else
            EXPECT_EQ(store.GetString("NextSceneName"), std::nullopt);
    }
    ASSERT_EQ(world.GetLogger().Captured().size(), 1u);
    const std::string& line = world.GetLogger().Captured().front().text;
    EXPECT_NE(line.find("key 'NextSceneName' holds " + std::string(wrong.logged)), std::string::npos) << line;
    // The mismatch hides the value but does not delete the key.
    EXPECT_TRUE(store.HasKey("NextSceneName"));
}

// 3000000000 lies above 2147483647, the largest 32-bit int, so it is an integer in the file and
// still out of range for GetInt. The blob x'0102' is logged by its length, 2 bytes, and not by its
// content.
INSTANTIATE_TEST_SUITE_P(Values, SqlitePrefsWrongTypeTest,
                         ::testing::Values(WrongType{"DigitsStoredAsText", "'12'", true,
                                                     "the text '12', not an integer"},
                                           WrongType{"IntegerBeyondInt", "3000000000", true,
                                                     "the integer 3000000000, not an integer in range"},
                                           WrongType{"Real", "1.5", true, "1.5, not an integer"},
                                           WrongType{"Blob", "x'0102'", true, "a blob of 2 bytes, not an integer"},
                                           WrongType{"IntegerReadAsText", "5", false, "the integer 5, not a text"}),
                         [](const auto& info) { return std::string(info.param.name); });
