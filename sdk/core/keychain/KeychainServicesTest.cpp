/*
 * Exercises three keychain services through the calls they share: one backed by a Java plug-in,
 * one by a file and one by memory. The plug-in tests script failures through process-wide
 * settings, so they put them back afterwards. The file tests write with one service and then open
 * a second on the same path, which shows what reached the disk and not just what stayed in memory.
 * Failure cases compare engine log lines by their text, so a reworded message breaks them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Exceptions.h"
#include "sdk/core/io/CompressedFileSystem.h"
#include "sdk/core/keychain/AndroidKeychainService.h"
#include "sdk/core/keychain/FileKeychainService.h"
#include "sdk/core/keychain/IosKeychainService.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TaskWaiting.h"
#include "sdk/core/testing/TestFiles.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Zantry::Moxel::Core::Keychain {
namespace {

using Bytes = std::vector<uint8_t>;
using Vendor::AndroidPlugins::PluginSettings;
namespace fs = std::filesystem;

// Copies the characters one for one without a terminator, so "x" gives a single byte.
Bytes Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// Files beside `path` named path + ".corrupt-" + 17 digits.
std::vector<std::string> Quarantined(const std::string& path) {
    std::vector<std::string> out;
    // Holds the bare file name, since it is compared with names and not with full paths.
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string other = e.path().filename().string();
        // substr throws when the start lies beyond the end, so the start is capped. The prefix for
        // keychain.dat has 21 characters; the plain 12-character name gives an empty stamp and
        // fails the length test.
        const std::string stamp = other.substr(std::min(other.size(), prefix.size()));
        // rfind with position 0 can match at the start alone, which makes it a prefix test. It is
        // needed because the stamp was cut by length, without a look at the characters before it.
        if (other.rfind(prefix, 0) == 0 && stamp.size() == 17 &&
            std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
            out.push_back(e.path().string());
    }
    return out;
}

// Both members exist before the constructor's body runs and outlive the destructor's body, so the
// plug-ins are registered, and the settings reset, inside the Android scope.
class AndroidKeychainServiceTest : public ::testing::Test {
protected:
    AndroidKeychainServiceTest() {
        // Settings are static and may carry values from an earlier test.
        PluginSettings::Reset();
        Vendor::RegisterAndroidPlugins();
    }
    ~AndroidKeychainServiceTest() override { PluginSettings::Reset(); }

    Testing::SdkCoreTestEnvironment env;
    ::Engine::Android::AndroidTestScope android;
};

TEST_F(AndroidKeychainServiceTest, StoresThroughThePluginFromAnyThread) {
    AndroidKeychainService keychain;
    EXPECT_TRUE(keychain.IsReady());
    EXPECT_TRUE(keychain.WaitForReady().IsCompletedSuccessfully());
    EXPECT_FALSE(keychain.HasKey("k"));
    EXPECT_EQ(keychain.GetString("k", "default"), "default");
    EXPECT_TRUE(keychain.SetString("k", "v"));
    EXPECT_EQ(keychain.GetString("k", "default"), "v");

    ::Engine::Android::JavaRuntime::ResetCounters();
    // The counters were reset after the calls above, so the zero checked below speaks of the
    // workers' calls.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&keychain, t] {
            for (int i = 0; i < 20; ++i) {
                // Each thread keeps to its own key. With a shared one, another thread could
                // replace the value between the write and the read.
                const std::string key = "t" + std::to_string(t);
                EXPECT_TRUE(keychain.SetString(key, std::to_string(i)));
                EXPECT_EQ(keychain.GetString(key, ""), std::to_string(i));
                EXPECT_TRUE(keychain.HasKey(key));
                EXPECT_TRUE(keychain.IsReady());
            }
            EXPECT_TRUE(keychain.DeleteKey("t" + std::to_string(t)));
        });
    for (auto& t : threads) t.join();
    // JNI requires a native thread to be attached before it calls Java, and std::thread does not
    // attach itself, so the service has to see to it.
    EXPECT_EQ(::Engine::Android::JavaRuntime::UnattachedCallCount(), 0);
    // The log was not cleared in this test, so this also shows that a missing key answered with
    // the default is not reported.
    EXPECT_EQ(env.engineLog->Count("[AndroidKeychainService]"), 0u);

    keychain.Dispose();
    // A second Dispose must be harmless.
    keychain.Dispose();
    EXPECT_FALSE(keychain.IsReady());
}

TEST_F(AndroidKeychainServiceTest, FailuresLogAndAnswerTheFallback) {
    using ::Engine::Android::AndroidSettings;
    using ::Engine::Android::JavaRuntime;
    // Common tail of the log lines; the Java method's name stands before it.
    const std::string skipped = " skipped: native KeychainPlugin is not initialized.";
    {
        SCOPED_TRACE("no activity");
        // Must precede the construction: the service looks for the activity in its constructor, as
        // the line expected right after it shows.
        AndroidSettings::SetActivityAvailable(false);
        env.engineLog->Clear();
        AndroidKeychainService keychain;
        EXPECT_EQ(env.engineLog->Count("[AndroidKeychainService] Cannot create KeychainPlugin: "
                                       "EnginePlayer.currentActivity is null."),
                  1u);
        EXPECT_FALSE(keychain.IsReady());
        EXPECT_EQ(env.engineLog->Count("[AndroidKeychainService] isReady" + skipped), 1u);
        EXPECT_FALSE(keychain.SetString("k", "v"));
        EXPECT_EQ(keychain.GetString("k", "mine"), "mine");
        EXPECT_FALSE(keychain.HasKey("k"));
        EXPECT_FALSE(keychain.DeleteKey("k"));
        // Each of these calls was made once since the log was cleared, so each must have left
        // exactly one line.
        for (const char* name : {"setString", "getString", "hasKey", "deleteKey"})
            EXPECT_EQ(
                env.engineLog->Count(std::string("[AndroidKeychainService] ") + name + skipped), 1u)
                << name;
        // Completes although IsReady answered false, so a completed wait does not promise a
        // working plug-in.
        EXPECT_TRUE(keychain.WaitForReady().IsCompletedSuccessfully());
        AndroidSettings::SetActivityAvailable(true);
    }
    {
        SCOPED_TRACE("the constructor throws");
        // JNI names constructors "<init>".
        JavaRuntime::FailCalls(AndroidKeychainService::PluginClassName, "<init>");
        env.engineLog->Clear();
        AndroidKeychainService keychain;
        EXPECT_EQ(env.engineLog->Count("[AndroidKeychainService] Failed to create native "
                                       "KeychainPlugin on the main thread."),
                  1u);
        // A lower bound, since the exception's text may appear in more than one line.
        EXPECT_GE(env.engineLog->Count("scripted failure"), 1u);
        EXPECT_FALSE(keychain.IsReady());
        JavaRuntime::ClearFailures();
    }
    {
        SCOPED_TRACE("getString throws");
        AndroidKeychainService keychain;
        // Without a stored value the caller's default would come back for a missing key too, and
        // the check of the failing read would prove nothing.
        ASSERT_TRUE(keychain.SetString("k", "stored"));
        JavaRuntime::FailCalls(AndroidKeychainService::PluginClassName, "getString");
        env.engineLog->Clear();
        EXPECT_EQ(keychain.GetString("k", "caller's default"), "caller's default");
        const auto lines = env.engineLog->Lines();
        // Stops the test before lines[0] and lines[1] are read from a shorter log.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "[AndroidKeychainService] getString threw.");
        // The second line carries the exception itself, so its cause is not lost behind the
        // general message.
        EXPECT_EQ(lines[1].type, ::Engine::LogType::Exception);
        EXPECT_NE(lines[1].text.find("scripted failure"), std::string::npos);
        EXPECT_TRUE(keychain.HasKey("k"));  // the other calls still work
        JavaRuntime::ClearFailures();
    }
    {
        SCOPED_TRACE("the plug-in is not ready");
        // Here the plug-in can be created but reports that it is not ready, unlike the blocks
        // where creation fails. The fixture's destructor resets the setting.
        PluginSettings::SetKeychainReady(false);
        AndroidKeychainService keychain;
        EXPECT_FALSE(keychain.IsReady());
    }
}

// Open() builds a new service with its own file system each time, so two services in one test
// share nothing but the file.
class FileKeychainServiceTest : public ::testing::Test {
protected:
    std::string path() const { return world.dataPath() + "/keychain.dat"; }
    std::unique_ptr<FileKeychainService> Open() {
        return std::make_unique<FileKeychainService>(std::make_shared<IO::CompressedFileSystem>(),
                                                     path());
    }

    Testing::SdkCoreTestEnvironment env;
    ::Engine::Testing::TestWorld world;
};

TEST_F(FileKeychainServiceTest, AMissingFileStartsEmptyAndTheFirstSetCreatesIt) {
    auto keychain = Open();
    // A missing file is a normal first start and is not logged.
    EXPECT_TRUE(env.engineLog->Lines().empty());
    EXPECT_TRUE(keychain->IsReady());
    EXPECT_TRUE(keychain->WaitForReady().IsCompletedSuccessfully());
    // Deleting an absent key counts as success, though it changes nothing.
    EXPECT_TRUE(keychain->DeleteKey("absent"));
    EXPECT_FALSE(fs::exists(path()));  // nothing to save

    // "b" goes in before "a", so the JSON checked below shows that keys are saved in sorted order,
    // not in the order of the calls.
    EXPECT_TRUE(keychain->SetString("b", "2"));
    EXPECT_TRUE(keychain->SetString("a", "1"));
    const Bytes file = Testing::ReadBytes(path());
    // The JSON starts after a 38-byte header; a shorter file would put the reads below out of
    // range.
    ASSERT_GT(file.size(), 38u);
    // Byte 1 holds option bits: 0x20 for this plain save and 0x24 for the Brotli one below, a
    // difference of bit 0x04.
    EXPECT_EQ(file[1], 0x20);
    EXPECT_EQ(std::string(file.begin() + 38, file.end()),
              R"({"keys":["a","b"],"values":["1","2"]})");
    EXPECT_TRUE(keychain->DeleteKey("b"));
    EXPECT_FALSE(keychain->HasKey("b"));

    auto again = Open();
    EXPECT_EQ(again->GetString("a", ""), "1");
    EXPECT_EQ(again->GetString("b", "none"), "none");
    EXPECT_TRUE(env.engineLog->Lines().empty());

    FileKeychainService brotli(std::make_shared<IO::CompressedFileSystem>(), path() + "2",
                               Compression::CompressionAlgo::Brotli);
    EXPECT_TRUE(brotli.SetString("x", "y"));
    EXPECT_EQ(Testing::ReadBytes(path() + "2")[1], 0x24);
    // Opened without naming Brotli: the algorithm given to the constructor does not limit what can
    // be read.
    EXPECT_EQ(FileKeychainService(std::make_shared<IO::CompressedFileSystem>(), path() + "2")
                  .GetString("x", ""),
              "y");

    EXPECT_THROW(FileKeychainService(nullptr, path()), ::Engine::ArgumentNullException);
    // A blank path is refused just like a missing file system, but with a different exception
    // type.
    EXPECT_THROW(FileKeychainService(std::make_shared<IO::CompressedFileSystem>(), " "),
                 ::Engine::ArgumentException);
}

TEST_F(FileKeychainServiceTest, ADamagedFileIsSetAsideAndTheKeychainStartsEmpty) {
    // Writes the text behind a real header and then overwrites byte 1. The default 0x20 is what a
    // plain save gives; 0x30 adds bit 0x10.
    auto writeValid = [&](const std::string& json, uint8_t options = 0x20) {
        IO::CompressedFileSystem().WriteText(path(), json);
        Bytes file = Testing::ReadBytes(path());
        file[1] = options;
        Testing::WriteBytes(path(), file);
    };
    // The two messages tell a file whose bytes cannot be loaded from one that loads but whose JSON
    // cannot be used.
    const std::string loadFailed =
        "Failed to load keychain at " + path() + "; quarantining the corrupted file.";
    const std::string parseFailed =
        "Failed to parse keychain at " + path() + "; quarantining the corrupted file.";
    // prepare leaves a damaged file at path(); line is the expected log text without the logger's
    // prefix.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string line;
    };
    // The first two cases are well-formed JSON: a key without a value, or with two values,
    // condemns the whole file, and no entry is salvaged.
    const std::vector<Case> cases = {
        {"unequal arrays", [&] { writeValid(R"({"keys":["a"],"values":[]})"); }, parseFailed},
        {"repeated key", [&] { writeValid(R"({"keys":["a","a"],"values":["1","2"]})"); },
         parseFailed},
        {"not JSON", [&] { writeValid("{not json"); }, parseFailed},
        {"zero bytes", [&] { Testing::WriteBytes(path(), {}); },
         "Keychain at " + path() + " is empty; quarantining the file rather than regenerating it."},
        {"one flipped byte",
         [&] {
             writeValid(R"({"keys":["a"],"values":["1"]})");
             Bytes file = Testing::ReadBytes(path());
             // With the JSON stored plainly, the third byte from the end is the quote after 1:
             // 0x22 ^ 0x04 gives 0x26, an ampersand. The expected message is the load failure, so
             // the change is caught before the JSON is parsed.
             file[file.size() - 3] ^= 0x04;
             Testing::WriteBytes(path(), file);
         },
         loadFailed},
        // This keychain never encrypts; such a file would otherwise fail every start.
        {"the encrypted bit", [&] { writeValid(R"({"keys":[],"values":[]})", 0x30); }, loadFailed},
        {"cut in the header",
         [&] {
             // Two bytes, far short of the 38-byte header.
             Testing::WriteBytes(path(), {1, 0x20});
         },
         loadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set aside, so that the count of one below belongs to this
        // case.
        for (const auto& q : Quarantined(path())) fs::remove(q);
        c.prepare();
        // Read before Open(), which moves the file away.
        const Bytes damaged = Testing::ReadBytes(path());
        env.engineLog->Clear();
        auto keychain = Open();
        EXPECT_EQ(env.engineLog->Count("CoreLogger.Core: " + c.line), 1u);
        EXPECT_FALSE(keychain->HasKey("a"));
        EXPECT_FALSE(fs::exists(path()));
        const auto moved = Quarantined(path());
        // Guards moved[0] as well as the rule that one damaged file leaves one copy.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(Testing::ReadBytes(moved[0]), damaged);  // kept as it was
        // The next save writes a fresh file.
        EXPECT_TRUE(keychain->SetString("fresh", "1"));
        EXPECT_EQ(Open()->GetString("fresh", ""), "1");
        fs::remove(path());
    }
}

TEST_F(FileKeychainServiceTest, AFailedSaveRollsBackAndTheFileKeepsThePreviousState) {
    // A folder of its own, so that taking away write permission does not affect the rest of the
    // data path.
    const std::string folder = world.dataPath() + "/locked";
    fs::create_directories(folder);
    const std::string file = folder + "/keychain.dat";
    auto fsys = std::make_shared<IO::CompressedFileSystem>();
    {
        FileKeychainService keychain(fsys, file);
        ASSERT_TRUE(keychain.SetString("a", "old"));
        ASSERT_TRUE(keychain.SetString("b", "kept"));
        // A read-only folder; root writes there anyway, so a folder also takes the place of
        // the temporary file.
        fs::create_directory(file + ".tmp");
        ::chmod(folder.c_str(), 0500);
        // Covers the three undo cases: a replaced value returns to "old", an added key disappears,
        // and a deleted key comes back with its value.
        EXPECT_FALSE(keychain.SetString("a", "new"));
        EXPECT_FALSE(keychain.SetString("c", "added"));
        EXPECT_FALSE(keychain.DeleteKey("b"));
        EXPECT_EQ(keychain.GetString("a", ""), "old");
        EXPECT_FALSE(keychain.HasKey("c"));
        EXPECT_EQ(keychain.GetString("b", ""), "kept");
        ::chmod(folder.c_str(), 0700);
        // Has to follow the chmod, because removing an entry needs write permission on its folder.
        fs::remove(file + ".tmp");
    }
    // The first service could answer correctly from memory over a changed file; a new one shows
    // what the disk holds.
    FileKeychainService restarted(fsys, file);
    EXPECT_EQ(restarted.GetString("a", ""), "old");
    EXPECT_EQ(restarted.GetString("b", ""), "kept");
    EXPECT_FALSE(restarted.HasKey("c"));
}

TEST_F(FileKeychainServiceTest, ASaveCutBetweenItsRenamesReopensWithThePreviousContents) {
    {
        auto keychain = Open();
        ASSERT_TRUE(keychain->SetString("a", "before"));
    }
    // What a kill between the two renames of a save leaves: the backup and the new file.
    fs::rename(path(), path() + ".tmp.bak");
    // The new file is complete and readable, so reading "before" shows that the backup wins by
    // rule and not because the other file was damaged.
    IO::CompressedFileSystem().WriteText(path() + ".tmp", R"({"keys":["a"],"values":["after"]})");
    env.engineLog->Clear();
    auto keychain = Open();
    EXPECT_EQ(keychain->GetString("a", ""), "before");
    EXPECT_EQ(env.engineLog->Count(
                  "CoreLogger.Core: Recovered file from interrupted atomic write: " + path()),
              1u);
    // Recovery also clears away the unfinished save.
    EXPECT_FALSE(fs::exists(path() + ".tmp"));
}

TEST_F(FileKeychainServiceTest, ManyThreadsReadAndWrite) {
    auto keychain = Open();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&keychain, t] {
            // One key per thread makes the read after each write predictable while the saves of
            // all threads compete for one file.
            const std::string key = "t" + std::to_string(t);
            for (int i = 0; i < 15; ++i) {
                EXPECT_TRUE(keychain->SetString(key, std::to_string(i)));
                EXPECT_EQ(keychain->GetString(key, ""), std::to_string(i));
                EXPECT_TRUE(keychain->HasKey(key));
            }
        });
    for (auto& t : threads) t.join();
    // All keys share one file, so a save made from an outdated map would lose another thread's
    // entry. Each key must hold "14", the last of the 15 values 0 to 14.
    auto again = Open();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(again->GetString("t" + std::to_string(t), ""), "14");
}

TEST_F(FileKeychainServiceTest, AFileSystemOverTheFileKeychainRefusesToKeepAKeyThere) {
    // The file system shares ownership of the keychain, and the test keeps its own pointer to
    // inspect it afterwards.
    auto keychain = std::shared_ptr<FileKeychainService>(Open());
    IO::CompressedFileSystem files(keychain);
    const std::string target = world.dataPath() + "/secret.bin";
    // A try block in place of EXPECT_THROW, because the message is checked too.
    try {
        files.Write(target, Text("x"), Compression::CompressionAlgo::None, true);
        ADD_FAILURE() << "no error";
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("plain file"), std::string::npos) << e.what();
    }
    // The asynchronous call reports the refusal through its task: Result() throws once the task
    // has ended.
    auto task = files.WriteAsync(target, Text("x"), Compression::CompressionAlgo::None, true);
    ASSERT_TRUE(Testing::WaitPumping(task));
    EXPECT_THROW(task.Result(), ::Engine::InvalidOperationException);
    // The refusal must come before anything is stored. This keychain writes its values as readable
    // JSON, so an encryption key kept there would lie open beside the data it protects.
    EXPECT_FALSE(keychain->HasKey(IO::CompressedFileSystem::EncryptionKeyName));
    EXPECT_FALSE(fs::exists(path()));
    EXPECT_FALSE(fs::exists(target));
    // Plain files are fine.
    files.Write(target, Text("plain"));
    EXPECT_EQ(files.ReadText(target), "plain");
}

TEST(IosKeychainServiceTest, InMemoryEntriesAndReadiness) {
    IosKeychainService keychain;
    EXPECT_TRUE(keychain.IsReady());
    EXPECT_TRUE(keychain.WaitForReady().IsCompletedSuccessfully());
    EXPECT_TRUE(keychain.SetString("k", "v"));
    // An empty key is refused with false, here and in DeleteKey, and not with an exception.
    EXPECT_FALSE(keychain.SetString("", "v"));
    EXPECT_EQ(keychain.GetString("k", ""), "v");
    EXPECT_TRUE(keychain.DeleteKey("k"));
    EXPECT_FALSE(keychain.DeleteKey(""));
    EXPECT_EQ(keychain.GetString("k", "d"), "d");

    // The flag is shared by the whole process, so it has to be true again before the test ends.
    IosKeychainService::Available() = false;
    // With a check every 100 ms, 0.25 s leaves room for a few checks. Running out of time cancels
    // the task and does not fail it.
    auto timedOut = keychain.WaitForReady(0.25);
    ASSERT_TRUE(Testing::WaitPumping(timedOut));
    EXPECT_TRUE(timedOut.IsCanceled());
    auto waiting = keychain.WaitForReady(10);
    EXPECT_FALSE(waiting.IsCompleted());
    IosKeychainService::Available() = true;
    // The next check sees the flag and ends the wait well before its 10 s are over.
    ASSERT_TRUE(Testing::WaitPumping(waiting));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    keychain.Dispose();
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Keychain
