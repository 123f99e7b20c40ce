/*
 * Checks preferences mostly the way a game uses them, through Java-style calls on the activity,
 * and in places directly on SharedPreferencesFile. A simulated restart or a separate Load stands
 * between writing and reading wherever the file, and not memory, has to prove the result. The quit
 * test goes further and starts this same binary again as a child process. The format tests write
 * files by hand and check what loading makes of them.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/BackgroundWriter.h"
#include "engine/android/SharedPreferencesFile.h"

// The process environment, which the quit test copies for its child.
extern char** environ;

namespace Engine::Android {
namespace {

namespace fs = std::filesystem;

class SharedPreferencesTest : public ::testing::Test {
protected:
    // Fetches the object anew on each call, through the activity and its application context, so
    // it can be used again after a simulated restart. Mode 0 is the private mode.
    AndroidJavaObject Prefs(const std::string& name = "zantry_identity") {
        return AndroidJavaClass(AndroidRuntime::PlayerClassName)
            .GetStatic<AndroidJavaObject>("currentActivity")
            .Call<AndroidJavaObject>("getApplicationContext")
            .Call<AndroidJavaObject>("getSharedPreferences", name, 0);
    }
    AndroidTestScope scope;
};

TEST_F(SharedPreferencesTest, CommittedValuesSurviveARestart) {
    AndroidJavaObject editor = Prefs().Call<AndroidJavaObject>("edit");
    // Holds a tab, a newline and a backslash, which the file format has to escape to keep the
    // entry on one line.
    editor.Call<AndroidJavaObject>("putString", "identity.stickyid", "a\tb\nc\\d");
    editor.Call<AndroidJavaObject>("putInt", "request_count", 3);
    editor.Call<AndroidJavaObject>("putLong", "last_requested_at", int64_t{1700000000123});
    editor.Call<AndroidJavaObject>("putString", "gone", "x");
    // Put and remove fall in the same batch; the removal replaces the pending put, so the key
    // never reaches the file.
    editor.Call<AndroidJavaObject>("remove", "gone");
    EXPECT_TRUE(editor.Call<bool>("commit"));

    AndroidRuntime::SimulateRestart();
    AndroidJavaObject prefs = Prefs();
    EXPECT_EQ(prefs.Call<std::string>("getString", "identity.stickyid", ""), "a\tb\nc\\d");
    EXPECT_EQ(prefs.Call<int32_t>("getInt", "request_count", 0), 3);
    EXPECT_EQ(prefs.Call<int64_t>("getLong", "last_requested_at", int64_t{0}), 1700000000123);
    EXPECT_EQ(prefs.Call<std::string>("getString", "gone", "default"), "default");
    // Reading into an optional with a null default shows that an absent key gives null and not an
    // empty string.
    EXPECT_FALSE(prefs.Call<std::optional<std::string>>("getString", "gone", nullptr).has_value());

    // The file is private to the user and another instance reads the same values.
    struct stat st {};
    const fs::path file = AndroidRuntime::SharedPreferencesPath("zantry_identity");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Load does not use the shared instance, so these entries come from the file: the sticky id,
    // the count and the time.
    auto fresh = SharedPreferencesFile::Load(file);
    EXPECT_EQ(fresh->Entries().size(), 3u);

    // putString with null removes, like remove.
    editor = prefs.Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "identity.stickyid", nullptr);
    EXPECT_TRUE(editor.Call<bool>("commit"));
    AndroidRuntime::SimulateRestart();
    EXPECT_EQ(Prefs().Call<std::string>("getString", "identity.stickyid", "none"), "none");
}

TEST_F(SharedPreferencesTest, ApplyIsSeenAtOnceAndWrittenInTheBackground) {
    AndroidJavaObject prefs = Prefs("zantry_identity_backup_metrics");
    AndroidJavaObject editor = prefs.Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putInt", "request_count", 1);
    editor.Call("apply");
    // Read before anything waits for the writer, so the value must come from memory.
    EXPECT_EQ(prefs.Call<int32_t>("getInt", "request_count", 0), 1);
    // Each commit or apply hands its changes over: a second apply from the same editor
    // changes only what was put since.
    editor.Call<AndroidJavaObject>("putLong", "last_requested_at", int64_t{5});
    editor.Call("apply");

    AndroidRuntime::SimulateRestart();  // waits for the background writes
    prefs = Prefs("zantry_identity_backup_metrics");
    // The second apply carried only last_requested_at. The count is still here because changes are
    // merged into the store and do not replace it.
    EXPECT_EQ(prefs.Call<int32_t>("getInt", "request_count", 0), 1);
    EXPECT_EQ(prefs.Call<int64_t>("getLong", "last_requested_at", int64_t{0}), 5);
}

TEST_F(SharedPreferencesTest, CommitAnswersFalseWhenTheFolderCannotBeWritten) {
    AndroidJavaObject editor = Prefs().Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "identity.stickyid", "kept");
    ASSERT_TRUE(editor.Call<bool>("commit"));

    // Each case makes writing fail in its own way and then undoes it, so the loop can also check
    // what the file holds afterwards.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    const fs::path folder = AndroidRuntime::DataFolder() / "shared_prefs";
    const std::vector<Case> cases = {
        // Root may write anywhere, so the folder is made unusable by a file in its place.
        {"folder replaced by a file",
         [&] {
             // The folder is moved aside, not deleted, because it holds the file with "kept".
             fs::rename(folder, folder.string() + ".away");
             std::ofstream(folder) << "not a folder";
         },
         [&] {
             // The plain file has to go first, since a folder cannot be renamed over it.
             fs::remove(folder);
             fs::rename(folder.string() + ".away", folder);
         }},
        {"scripted", [] { AndroidSettings::SetSharedPreferencesWritesFail(true); },
         [] { AndroidSettings::SetSharedPreferencesWritesFail(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        AndroidJavaObject prefs = Prefs();
        AndroidJavaObject e = prefs.Call<AndroidJavaObject>("edit");
        e.Call<AndroidJavaObject>("putString", "identity.stickyid", "lost");
        EXPECT_FALSE(e.Call<bool>("commit"));
        // What reads back is what the file holds.
        EXPECT_EQ(prefs.Call<std::string>("getString", "identity.stickyid", ""), "kept");
        // Writing is restored before the restart, so that the read below can reach the real file
        // and show that it was not changed.
        c.mendIt();
        AndroidRuntime::SimulateRestart();
        EXPECT_EQ(Prefs().Call<std::string>("getString", "identity.stickyid", ""), "kept");
    }
}

TEST_F(SharedPreferencesTest, MisuseFailsLikeTheDevice) {
    AndroidJavaObject editor = Prefs().Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "k", "text");
    editor.Call<bool>("commit");
    // Each call must raise exactly the Java exception class named beside it.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    const std::vector<Case> cases = {
        {"int read of a String", [&] { Prefs().Call<int32_t>("getInt", "k", 0); },
         JavaExceptions::ClassCast},
        {"name with a path separator", [&] { Prefs("../escape"); },
         JavaExceptions::IllegalArgument},
        {"world-readable mode",
         [] {
             AndroidJavaClass(AndroidRuntime::PlayerClassName)
                 .GetStatic<AndroidJavaObject>("currentActivity")
                 .Call<AndroidJavaObject>("getSharedPreferences", "x", 1);
         },
         JavaExceptions::Security},
        {"null key", [&] { Prefs().Call<std::string>("getString", nullptr, ""); },
         JavaExceptions::NullPointer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached only when the call returned normally, which fails the case without stopping
            // the others.
            ADD_FAILURE() << "no exception";
        } catch (const AndroidJavaException& e) {
            EXPECT_EQ(e.javaClassName(), c.javaClass) << e.what();
        }
    }
    // Joined to the preferences folder, "../escape" would land one level up, in the data folder.
    // The name must be refused before any file is made there.
    EXPECT_FALSE(fs::exists(AndroidRuntime::DataFolder() / "escape.prefs"));
}

// Four threads write 25 keys each, 100 in all with no key shared. Even numbers use Apply and odd
// ones Commit, so applies can land while a commit is writing, the case in which a store that
// simply kept the commit's snapshot would drop entries.
TEST_F(SharedPreferencesTest, ConcurrentWritersLoseNothing) {
    auto file = SharedPreferencesFile::Open(AndroidRuntime::SharedPreferencesPath("many"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([file, t] {
            for (int i = 0; i < 25; ++i) {
                const std::string key = std::to_string(t) + "-" + std::to_string(i);
                if (i % 2)
                    file->Commit({{key, SharedPreferencesFile::Value(int32_t{i})}});
                else
                    file->Apply({{key, SharedPreferencesFile::Value(int32_t{i})}});
            }
        });
    }
    for (auto& t : threads) t.join();
    // Applies may still be queued when the threads have finished, and the count below is taken
    // from the file.
    AndroidRuntime::WaitForPendingWrites();
    EXPECT_EQ(SharedPreferencesFile::Load(file->path())->Entries().size(), 100u);
}

TEST(SharedPreferencesFileFormat, OpeningRemovesWhatACrashedWriteLeftBeside) {
    Engine::Testing::TempDir dir;
    const fs::path file = fs::path(dir.path()) / "p.prefs";
    std::ofstream(file) << "# shared preferences 1\ns\tname\tBo\n";
    // Two forms of temporary name are tried, and both belong to p.prefs and must go.
    std::ofstream(file.string() + ".0123456789ab.tmp") << "half a";
    std::ofstream(file.string() + ".tmp-99-3") << "half a";
    // Begins with another file's name, so opening p.prefs must leave it alone.
    std::ofstream(fs::path(dir.path()) / "q.prefs.0123456789ab.tmp") << "another file's";
    auto prefs = SharedPreferencesFile::Load(file);
    EXPECT_EQ(prefs->Entries().size(), 1u);
    EXPECT_FALSE(fs::exists(file.string() + ".0123456789ab.tmp"));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp-99-3"));
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / "q.prefs.0123456789ab.tmp"));
}

// Carries the file path from the parent to the child. Without it the child test skips itself, even
// when disabled tests are run.
constexpr const char* kQuitChildFileVar = "ENGINE_APPLY_AT_QUIT_FILE";

// The child: an apply() queued behind a slow write as the process ends.
TEST(SharedPreferencesQuitChild, DISABLED_ApplyThenExit) {
    const char* path = std::getenv(kQuitChildFileVar);
    if (!path) GTEST_SKIP() << "runs only as the child of the quit test";
    auto file = SharedPreferencesFile::Open(path);
    // Keeps the writer busy for 300 ms, so the write of the apply below is still waiting when the
    // process begins to exit.
    BackgroundWriter::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    file->Apply({{"at_quit", SharedPreferencesFile::Value(std::string("kept"))}});
    // std::exit runs exit handlers and static destructors, unlike _exit, so work can still be
    // finished on the way out. It also ends the child in the middle of the test.
    std::exit(0);
}

// Runs the child test above in a real process, because the end of a process cannot be tried inside
// the test runner itself. The parent then reads the file the child left.
TEST(SharedPreferencesQuit, AnApplyMadeAsTheProcessEndsIsOnDiskAfterExit) {
    Engine::Testing::TempDir dir;
    const std::string file = dir.path() + "/quit.prefs";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kQuitChildFileVar) + "=" + file);
    // These pointers lead into the strings of env, so env must not change until the child has been
    // started. The list ends with a null pointer, as posix_spawn expects.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Path of the running test binary, so the child has the same code and tests.
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SharedPreferencesQuitChild.DISABLED_ApplyThenExit";
    // The DISABLED_ prefix keeps the child out of ordinary runs; the filter alone would not start
    // it.
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output away, so its test report does not mix with the parent's.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number directly, with 0 for success.
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The file may be judged only once the child has ended, as its write can happen during exit.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit code has a meaning only if the child ended by exiting and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto entries = SharedPreferencesFile::Load(file)->Entries();
    ASSERT_EQ(entries.count("at_quit"), 1u);
    EXPECT_EQ(std::get<std::string>(entries.at("at_quit")), "kept");
}

TEST(SharedPreferencesFileFormat, DamagedLinesAreSkippedAndTheFileKept) {
    Engine::Testing::TempDir dir;
    const fs::path file = fs::path(dir.path()) / "p.prefs";
    // Two of the five entries are good. "not-a-number" is no number, 'x' is no known type, and
    // 3000000000 is above the int32_t limit of 2147483647.
    std::ofstream(file) << "# shared preferences 1\n"
                        << "s\tname\tBo\\tb\n"
                        << "i\tcount\tnot-a-number\n"
                        << "x\tweird\t1\n"
                        << "l\tbig\t9007199254740993\n"
                        << "i\ttoo_big\t3000000000\n";
    auto prefs = SharedPreferencesFile::Load(file);
    auto entries = prefs->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::get<std::string>(entries.at("name")), "Bo\tb");
    // This is 2^53 + 1, which a double cannot hold exactly, so it shows that longs are not read
    // through floating point.
    EXPECT_EQ(std::get<int64_t>(entries.at("big")), 9007199254740993);
    // The skipped lines survive only in this copy once the store writes the file again.
    EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));

    const std::string text = SharedPreferencesFile::Serialize(entries);
    // Starts at -1, so the 0 below proves that Parse set the count.
    int bad = -1;
    EXPECT_EQ(SharedPreferencesFile::Parse(text, &bad), entries);
    EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace Engine::Android
