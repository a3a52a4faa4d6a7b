// The preference store under faults: killed with SIGKILL at random moments while saving, opened
// where it cannot be used, and saving where it cannot write. A store that cannot be reached is
// never taken for a damaged one, nothing already saved is lost, and a save that fails is kept,
// told once and written when the store can be written again.
//
// HEXCLASH_KILL_ROUNDS sets how many kills the kill test makes (a few hundred by default, so the
// suite stays quick; a reliability run asks for thousands).
#include "support/PrefsFaultSupport.h"

#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace fs = std::filesystem;
using Testing::ChildLimits;
using Testing::InChild;

namespace {

constexpr int DEFAULT_KILL_ROUNDS = 200;

int KillRounds() {
    const char* rounds = std::getenv("HEXCLASH_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : DEFAULT_KILL_ROUNDS;
}

std::string IntegrityVerdict(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Read-write, as any program opening the store would: a killed writer's journal is rolled back.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        verdict = check && sqlite3_step(check) == SQLITE_ROW
                      ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                      : sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

int CountLinesContaining(const Engine::Logger& logger, const std::string& fragment) {
    const auto& lines = logger.Captured();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
}

class PrefsFaultTest : public ::testing::Test {
protected:
    PrefsFaultTest() {
        world.GetLogger().SetEcho(false);
        world.GetLogger().StartCapture();
    }
    fs::path File() const { return folder.Path() / "prefs.sqlite3"; }
    void MakeStoreWith(int level) { Engine::SqlitePrefsStore(File()).SetInt("level", level); }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.Path())) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }

    Testing::ScratchFolder folder;
    Engine::World world;
};

// Each round a child saves the level in a loop, naming every value through a pipe once the store
// has returned from the write, and is killed after a random pause. The store must then pass
// integrity_check, open without being moved aside and hold a value the child wrote, no older than
// the last one it named.
TEST_F(PrefsFaultTest, KilledAtRandomMomentsWhileSavingTheStoreStaysWholeAndLosesNothing) {
    MakeStoreWith(0);
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
    int level = 0;
    for (int round = 0, rounds = KillRounds(); round < rounds; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            Engine::SqlitePrefsStore store(File());
            for (int value = level + 1;; ++value) {
                store.SetInt("level", value);
                store.SetString("analytics", std::string(static_cast<size_t>(value % 900), 'a'));
                if (write(ends[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        close(ends[1]);
        usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int named = level;
        for (int value; read(ends[0], &value, sizeof value) == sizeof value;) named = value;
        close(ends[0]);

        ASSERT_EQ(IntegrityVerdict(File()), "ok") << "round " << round;
        Engine::SqlitePrefsStore reopened(File());
        ASSERT_FALSE(reopened.MovedAsideTo()) << "round " << round;
        level = reopened.GetInt("level").value_or(-1);
        ASSERT_GE(level, named) << "round " << round << ": a save the child had finished was lost";
        ASSERT_LE(level, named + 1) << "round " << round << ": a value the child never wrote";
    }
    for (const fs::path& file : Files()) EXPECT_EQ(file.string().find(".corrupt"), std::string::npos) << file;
}

// Opening where the store cannot be used touches nothing: the file stays as it was, nothing is
// moved aside or made beside it, and the error names the file and the reason. (A lock held
// elsewhere is the store test's own case.)
struct OpenTrouble {
    const char* name;
    std::function<void(const fs::path& file)> arrange;
    std::string reason;
    bool unprivileged = false;
};

class PrefsOpenTroubleTest : public PrefsFaultTest, public ::testing::WithParamInterface<OpenTrouble> {};

TEST_P(PrefsOpenTroubleTest, IsAnErrorThatLeavesTheFileAlone) {
    const OpenTrouble& trouble = GetParam();
    MakeStoreWith(7);
    trouble.arrange(File());
    const auto before = Files();
    const std::string content = fs::is_regular_file(File()) ? Testing::ReadWhole(File()) : "";

    EXPECT_EQ(InChild({trouble.unprivileged},
                      [&]() -> std::string {
                          try {
                              Engine::SqlitePrefsStore store(File());
                              return "it opened";
                          } catch (const Engine::PrefsStoreError& error) {
                              const std::string what = error.what();
                              if (what.find(File().string()) == std::string::npos)
                                  return "the error names no file: " + what;
                              if (what.find(trouble.reason) == std::string::npos)
                                  return "the error says no reason: " + what;
                              return "";
                          }
                      }),
              "");
    EXPECT_EQ(Files(), before);
    if (fs::is_regular_file(File())) {
        EXPECT_EQ(Testing::ReadWhole(File()), content);
    }
}

INSTANTIATE_TEST_SUITE_P(Troubles, PrefsOpenTroubleTest,
                         ::testing::Values(OpenTrouble{"ADirectoryInPlaceOfTheFile",
                                                       [](const fs::path& file) {
                                                           fs::remove(file);
                                                           fs::create_directory(file);
                                                       },
                                                       "is a directory"},
                                           OpenTrouble{"AFileWithoutReadPermission",
                                                       [](const fs::path& file) { chmod(file.c_str(), 0); },
                                                       "Permission denied", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving where the store cannot be written: each change still reads back as set, the failure is
// logged and raised once however many saves fail, the reason is at hand, and the file keeps what
// it held, whole. Each case runs in a child: the unprivileged ones as "nobody", the full disk under
// a file-size limit just above the store's size.
struct SaveTrouble {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& file)> arrange;  // returns what to hold
    std::string reason;
    ChildLimits limits;
};

class PrefsSaveTroubleTest : public PrefsFaultTest, public ::testing::WithParamInterface<SaveTrouble> {};

TEST_P(PrefsSaveTroubleTest, KeepsTheChangeAndTellsOnce) {
    const SaveTrouble& trouble = GetParam();
    MakeStoreWith(7);
    ChildLimits limits = trouble.limits;
    if (limits.fileSizeLimit != RLIM_INFINITY) limits.fileSizeLimit = fs::file_size(File());
    const std::shared_ptr<void> held = trouble.arrange(File());

    EXPECT_EQ(InChild(limits,
                      [&]() -> std::string {
                          Engine::SqlitePrefsStore store(File());
                          int told = 0;
                          std::string toldReason;
                          store.SavesFailing.Add(&told, [&](const std::string& reason) {
                              ++told;
                              toldReason = reason;
                          });
                          for (int level = 8; level <= 12; ++level) {
                              store.SetString("analytics", std::string(20000, 'a'));  // more than a full disk takes
                              store.SetInt("level", level);
                          }
                          store.Save();
                          if (store.GetInt("level") != 12) return "a kept change does not read back";
                          if (told != 1) return "told " + std::to_string(told) + " times";
                          if (toldReason.find(trouble.reason) == std::string::npos)
                              return "told the wrong reason: " + toldReason;
                          if (store.SaveProblem() != toldReason) return "the save problem is not the reason told";
                          if (CountLinesContaining(world.GetLogger(), "cannot save") != 1)
                              return "not logged exactly once";
                          return "";
                      }),
              "");
    EXPECT_EQ(IntegrityVerdict(File()), "ok");
    EXPECT_EQ(Engine::SqlitePrefsStore(File()).GetInt("level"), 7);
}

std::shared_ptr<void> Nothing(const fs::path&) { return nullptr; }

INSTANTIATE_TEST_SUITE_P(Troubles, PrefsSaveTroubleTest,
                         ::testing::Values(SaveTrouble{"AReadOnlyFile",
                                                       [](const fs::path& file) {
                                                           chmod(file.c_str(), 0444);
                                                           return nullptr;
                                                       },
                                                       "readonly",
                                                       {true}},
                                           SaveTrouble{"AReadOnlyFolder",
                                                       [](const fs::path& file) {
                                                           chmod(file.c_str(), 0666);
                                                           chmod(file.parent_path().c_str(), 0555);
                                                           return nullptr;
                                                       },
                                                       "readonly",
                                                       {true}},
                                           SaveTrouble{"AReaderHoldingTheStore",
                                                       [](const fs::path& file) {
                                                           return std::make_shared<Testing::LockHolder>(
                                                               file, "BEGIN; SELECT count(*) FROM prefs");
                                                       },
                                                       "locked",
                                                       {}},
                                           SaveTrouble{"AWriterHoldingTheStore",
                                                       [](const fs::path& file) {
                                                           return std::make_shared<Testing::LockHolder>(
                                                               file, "BEGIN IMMEDIATE");
                                                       },
                                                       "locked",
                                                       {}},
                                           SaveTrouble{"AFullDisk", Nothing, "File too large", {false, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFaultTest, AKeptChangeIsWrittenOnceTheStoreCanBeWrittenAgain) {
    MakeStoreWith(7);
    {
        Engine::SqlitePrefsStore store(File());
        Testing::LockHolder lock(File(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(lock.Held());
        store.SetInt("level", 8);
        ASSERT_TRUE(store.SaveProblem());
        lock.Release();
        store.Save();
        EXPECT_FALSE(store.SaveProblem());
        EXPECT_EQ(Engine::SqlitePrefsStore(File()).GetInt("level"), 8);

        Testing::LockHolder again(File(), "BEGIN IMMEDIATE");
        store.SetInt("level", 9);
        store.DeleteKey("level");
        store.SetString("name", "kept");
        again.Release();
    }  // written as the store closes
    Engine::SqlitePrefsStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("level"));
    EXPECT_EQ(reopened.GetString("name"), "kept");
    EXPECT_TRUE(world.GetLogger().HasLineContaining("saving again"));
}

// A file-size limit while the store is first made: a clear error, the process not killed, and no
// half-made file left to be taken for a damaged store on the next start.
TEST_F(PrefsFaultTest, AFileSizeLimitWhileTheStoreIsFirstMadeLeavesNothingBehind) {
    EXPECT_EQ(InChild({false, 1024},
                      [&]() -> std::string {
                          try {
                              Engine::SqlitePrefsStore store(File());
                              return "it was made";
                          } catch (const Engine::PrefsStoreError& error) {
                              const std::string what = error.what();
                              const bool clear = what.find("cannot create the preference store") == 0 &&
                                                 what.find(File().string()) != std::string::npos &&
                                                 what.find("file-size limit") != std::string::npos;
                              return clear ? "" : what;
                          }
                      }),
              "");
    EXPECT_EQ(Files(), std::vector<fs::path>{});
}

}  // namespace
