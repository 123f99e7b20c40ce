#include "engine/storage/PrefsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestWorld.h"

extern char** environ;

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Collects log lines for the life of the object.
class LogCapture : public ILogHandler {
public:
    static std::shared_ptr<LogCapture> Install() {
        auto capture = std::make_shared<LogCapture>();
        Debug::SetLogHandler(capture);
        return capture;
    }
    ~LogCapture() override = default;
    void LogFormat(LogType type, const Object*, const std::string& message) override {
        std::lock_guard lock(mutex_);
        (type == LogType::Error ? errors : others).push_back(message);
    }
    void LogException(const std::exception& e, const Object*) override {
        std::lock_guard lock(mutex_);
        errors.push_back(e.what());
    }
    std::vector<std::string> errors;
    std::vector<std::string> others;

private:
    std::mutex mutex_;
};

struct RestoreLogHandler {
    ~RestoreLogHandler() { Debug::SetLogHandler(nullptr); }
};

std::vector<fs::path> CorruptCopies(const std::string& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (const std::string name = e.path().filename().string();
            name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal"))
            out.push_back(e.path());
    return out;
}

TEST(PrefsStore, KeepsEveryKindOfValueAcrossReopen) {
    Testing::TempDir dir;
    const std::string nul("a\0b", 3);
    {
        PrefsStore store(dir.path());
        store.SetInt("int", -2147483647 - 1);
        store.SetInt("big", 2147483647);
        store.SetFloat("float", 0.1f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("text", "h\xC3\xA9llo 'quoted'; DROP TABLE prefs; --");
        store.SetString("nul", nul);
        store.SetString("", "empty key");
        store.SetString("empty", "");
        // Visible at once, before any save.
        EXPECT_EQ(store.GetInt("int", 0), -2147483647 - 1);
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_TRUE(store.Save());
    }
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("int", 0), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("big", 0), 2147483647);
    EXPECT_EQ(store.GetFloat("float", 0), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
    EXPECT_EQ(store.GetFloat("inf", 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("text", ""), "h\xC3\xA9llo 'quoted'; DROP TABLE prefs; --");
    EXPECT_EQ(store.GetString("nul", ""), nul);
    EXPECT_EQ(store.GetString("", ""), "empty key");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST(PrefsStore, AValueOfAnotherKindReadsAsTheDefault) {
    Testing::TempDir dir;
    PrefsStore store(dir.path());
    store.SetString("k", "7");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    store.SetInt("k", 7);  // replaces the text
    EXPECT_EQ(store.GetInt("k", -1), 7);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_EQ(store.GetString("absent", "d"), "d");
}

TEST(PrefsStore, DeletesReachTheDiskOnlyAtSave) {
    Testing::TempDir dir;
    {
        PrefsStore store(dir.path());
        for (int i = 0; i < 5; ++i) store.SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("k1");
        EXPECT_FALSE(store.HasKey("k1"));
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        store.SetInt("after", 1);  // a set after DeleteAll survives it
        EXPECT_FALSE(store.HasKey("k0"));
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store(dir.path());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.HasKey("k" + std::to_string(i))) << i;
    EXPECT_EQ(store.GetInt("after", 0), 1);
}

TEST(PrefsStore, ManyThreadsWriteWhileOneSaves) {
    Testing::TempDir dir;
    constexpr int kThreads = 6, kWrites = 400;
    {
        PrefsStore store(dir.path());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&store, t] {
                for (int i = 0; i < kWrites; ++i) {
                    store.SetInt("t" + std::to_string(t), i);
                    store.SetString("s" + std::to_string(t) + "_" + std::to_string(i % 7),
                                    std::to_string(i));
                    EXPECT_GE(store.GetInt("t" + std::to_string(t), -1), i);
                }
            });
        std::thread saver([&store] {
            for (int i = 0; i < 50; ++i) store.Save();
        });
        for (auto& t : threads) t.join();
        saver.join();
        ASSERT_TRUE(store.Save());
    }
    int lastOfSlot6 = kWrites - 1;
    while (lastOfSlot6 % 7 != 6) --lastOfSlot6;
    PrefsStore store(dir.path());
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(store.GetInt("t" + std::to_string(t), -1), kWrites - 1);
        EXPECT_EQ(store.GetString("s" + std::to_string(t) + "_6", ""), std::to_string(lastOfSlot6));
    }
}

// --- A damaged file -------------------------------------------------------------------

void WriteValidDatabase(const std::string& dir) {
    PrefsStore store(dir);
    for (int i = 0; i < 600; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store.Save());
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

const DamageCase kDamageCases[] = {
    {"random bytes",
     [](const fs::path& file) {
         std::mt19937 rng(7);
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(rng()));
     }},
    {"overwritten header",
     [](const fs::path& file) {
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.write("not a database!!", 16);
     }},
    {"overwritten page",
     [](const fs::path& file) {
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 * 3);
         for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(0xA5));
     }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, 4096 * 2 + 100); }},
};

TEST(PrefsStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        WriteValidDatabase(dir.path());
        const fs::path file = fs::path(dir.path()) / PrefsStore::kFileName;
        c.damage(file);

        RestoreLogHandler restore;
        auto log = LogCapture::Install();
        {
            PrefsStore store(dir.path());
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 5);
            EXPECT_TRUE(store.Save());
        }
        ASSERT_EQ(log->errors.size(), 1u);
        EXPECT_NE(log->errors[0].find("damaged"), std::string::npos) << log->errors[0];
        EXPECT_EQ(CorruptCopies(dir.path()).size(), 1u);

        PrefsStore reopened(dir.path());
        EXPECT_EQ(reopened.GetInt("fresh", 0), 5);
        EXPECT_EQ(log->errors.size(), 1u);
    }
}

// A checkpoint connection that once failed to open is opened again at a later save, so
// the journal is copied into the database instead of growing for the rest of the run.
TEST(PrefsStore, CheckpointsGoOnAfterAFailedOpen) {
    Testing::TempDir folder;
    auto log = LogCapture::Install();
    RestoreLogHandler restore;
    PrefsStore::FailCheckpointOpensForTesting(1);
    PrefsStore store(folder.path());
    const auto mainFileSize = [&] { return fs::file_size(store.databasePath()); };
    store.SetString("first", "1");
    ASSERT_TRUE(store.Save());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto before = mainFileSize();
    int saves = 0;
    while (store.checkpointCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        store.SetString("big" + std::to_string(saves++), std::string(64 << 10, 'v'));
        ASSERT_TRUE(store.Save());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_GE(store.checkpointCount(), 1);
    // The database file itself now holds what was saved.
    const auto checkpointed = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (mainFileSize() <= before + (64 << 10) && std::chrono::steady_clock::now() < checkpointed)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(mainFileSize(), before + (64 << 10));
    bool warned = false;
    for (const auto& line : log->others)
        warned = warned || line.find("no checkpoint connection") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(PrefsStore, AnEmptyFileIsAnEmptyDatabase) {
    Testing::TempDir dir;
    std::ofstream(fs::path(dir.path()) / PrefsStore::kFileName).close();
    RestoreLogHandler restore;
    auto log = LogCapture::Install();
    PrefsStore store(dir.path());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(log->errors.empty());
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
}

TEST(PrefsStore, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
    Testing::TempDir dir;
    // A folder where the database file should be makes the open fail without damage.
    fs::create_directories(fs::path(dir.path()) / PrefsStore::kFileName);
    RestoreLogHandler restore;
    auto log = LogCapture::Install();
    PrefsStore store(dir.path());
    EXPECT_FALSE(store.isPersistent());
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a", 0), 3);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("memory only"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(fs::path(dir.path()) / PrefsStore::kFileName));
}

// --- Killed while writing ----------------------------------------------------------------
//
// The child is this test program again, running only the writer below. After every
// completed Save() it reports the counter it saved on a pipe; the parent kills it with
// SIGKILL at an arbitrary moment and checks that the reopened store holds the last
// reported counter (or a later one) with every value of that save.

constexpr const char* kChildDirVar = "ENGINE_PREFS_CRASH_DIR";
constexpr int kChildFd = 97;

std::string TextFor(long long c) {
    return "value-" + std::to_string(c) + std::string(static_cast<size_t>(c % 300), '#');
}

// Disabled: it runs only when the crash test starts it.
TEST(PrefsStoreCrashChild, DISABLED_WriteLoop) {
    const char* dir = std::getenv(kChildDirVar);
    if (!dir) GTEST_SKIP() << "runs only as the child of the crash test";
    PrefsStore store(dir);
    long long c = store.GetInt("counter", 0);
    for (;;) {
        ++c;
        store.SetString("text", TextFor(c));
        store.SetFloat("half", static_cast<float>(c) * 0.5f);
        store.SetInt("slot" + std::to_string(c % 16), static_cast<int>(c));
        if (c % 97 == 0) store.DeleteKey("slot" + std::to_string((c + 1) % 16));
        store.SetInt("counter", static_cast<int>(c));
        if (!store.Save()) std::abort();
        if (write(kChildFd, &c, sizeof c) != static_cast<ssize_t>(sizeof c)) std::abort();
    }
}

pid_t SpawnWriter(const std::string& dir, int writeFd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildDirVar) + "=" + dir);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=PrefsStoreCrashChild.DISABLED_WriteLoop";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeFd, kChildFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

TEST(PrefsStore, AProcessKilledAtAnyPointReopensWithEverySavedValue) {
    Testing::TempDir dir;
    RestoreLogHandler restore;
    auto log = LogCapture::Install();
    std::mt19937 rng(20240501);
    long long lastSaved = 0;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        const pid_t pid = SpawnWriter(dir.path(), fds[1]);
        close(fds[1]);
        ASSERT_GT(pid, 0);

        // Let it complete a varying number of saves (some rounds long enough for the
        // background checkpoint), then kill it a little later, wherever it is.
        const long long wanted = std::uniform_int_distribution<int>(0, 3)(rng) == 0
                                     ? std::uniform_int_distribution<int>(1500, 4000)(rng)
                                     : std::uniform_int_distribution<int>(1, 60)(rng);
        long long acks = 0, c = 0;
        while (acks < wanted && read(fds[0], &c, sizeof c) == static_cast<ssize_t>(sizeof c)) {
            EXPECT_GT(c, lastSaved);
            lastSaved = c;
            ++acks;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        // Saves reported before the kill landed count too.
        while (read(fds[0], &c, sizeof c) == static_cast<ssize_t>(sizeof c)) lastSaved = c;
        close(fds[0]);
        ASSERT_GT(acks, 0);

        PrefsStore store(dir.path());
        const long long counter = store.GetInt("counter", 0);
        ASSERT_GE(counter, lastSaved);
        // At most one save more than reported: it committed but the report was cut off.
        ASSERT_LE(counter, lastSaved + 1);
        // Every value of that one save, none of a later one.
        EXPECT_EQ(store.GetString("text", ""), TextFor(counter));
        EXPECT_EQ(store.GetFloat("half", 0), static_cast<float>(counter) * 0.5f);
        EXPECT_EQ(store.GetInt("slot" + std::to_string(counter % 16), 0), counter);
        lastSaved = counter;
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
}

}  // namespace
}  // namespace Engine
