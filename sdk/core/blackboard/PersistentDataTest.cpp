/*
 * Drives PersistentData against real files in the test world's data folder and checks what ends up
 * on disk and in the log. The save tests share one pattern: hold the first write open, change the
 * table meanwhile, release the write, wait for the loop to stop, then read the file back. The gate
 * makes the overlap certain instead of a matter of timing. The last test needs no save loop: it
 * lays out files by hand and checks what Load makes of them.
 */
#include "sdk/core/blackboard/PersistentData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Exceptions.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Common {
namespace {

using namespace std::chrono_literals;
using Core::Testing::SdkCoreTestEnvironment;

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The real file, with a gate that can hold the first write open, a failure for the first
// write, and counts of writes and of writes running at once.
class ScriptedFileIO final : public FileIO {
public:
    using FileIO::FileIO;

    // Plain bools that the pool thread reads, so a test sets them before its first Set.
    bool holdFirstWrite = false;
    bool failFirstWrite = false;

    void WriteTemporary(const std::string& text) override {
        const int active = ++active_;
        int seen = maxActive_.load();
        // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends once
        // this thread's count is stored or another thread has stored one at least as high.
        while (active > seen && !maxActive_.compare_exchange_weak(seen, active)) {
        }
        const int index = writes_++;
        if (index == 0 && holdFirstWrite) {
            std::unique_lock<std::mutex> lock(mutex_);
            started_ = true;
            changed_.notify_all();
            // Waiting gives up mutex_, so Release can take it. The pool thread stays blocked here
            // until then, and a test that forgets Release would fail at WaitForSaves.
            changed_.wait(lock, [this] { return released_; });
        }
        --active_;
        if (index == 0 && failFirstWrite) throw ::Engine::IOException("disk full");
        FileIO::WriteTemporary(text);
    }

    void WaitUntilFirstWriteStarted() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int Writes() const { return writes_; }
    int MaxActive() const { return maxActive_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Both flags stay up once raised, so it does not matter whether the waiting or the signalling
    // side comes first.
    bool started_ = false;
    bool released_ = false;
    std::atomic<int> writes_{0};
    std::atomic<int> active_{0};
    std::atomic<int> maxActive_{0};
};

class PersistentDataTest : public ::testing::Test {
protected:
    std::string FilePath() const { return world.dataPath() + "/blackboardData.json"; }
    std::shared_ptr<ScriptedFileIO> MakeFileIO() {
        return std::make_shared<ScriptedFileIO>(FilePath());
    }
    // Reads through a separate FileIO, so the result comes from the disk and not from the table in
    // memory. Load also removes stale temporaries, so call it only after WaitForSaves.
    std::map<std::string, std::string> Reload() { return FileIO(FilePath()).Load(); }

    SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
};

TEST_F(PersistentDataTest, ChangesWhileAPassWritesMakeExactlyOneMorePass) {
    auto io = MakeFileIO();
    io->holdFirstWrite = true;
    auto data = std::make_shared<PersistentData>(io);
    data->Set("k0", "0");
    io->WaitUntilFirstWriteStarted();
    // The first pass has already copied the table with k0 alone. These nine requests only raise
    // the same dirty flag, so one more pass writes all ten keys: two writes in total.
    for (int i = 1; i < 10; ++i) data->Set("k" + std::to_string(i), std::to_string(i));
    io->Release();
    ASSERT_TRUE(data->WaitForSaves(10s));

    EXPECT_EQ(io->Writes(), 2);
    EXPECT_EQ(io->MaxActive(), 1) << "never two save loops at once";
    EXPECT_EQ(Reload().size(), 10u);
    EXPECT_EQ(env.engineLog->Count("[Blackboard/PersistentData] Set key k9"), 1u);
}

TEST_F(PersistentDataTest, AFailedPassIsLoggedAndTheLoopGoesOn) {
    auto io = MakeFileIO();
    io->holdFirstWrite = true;
    io->failFirstWrite = true;
    auto data = std::make_shared<PersistentData>(io);
    data->Set("a", "1");
    io->WaitUntilFirstWriteStarted();
    // This request brings the second pass. That pass copies the whole table, so "a", whose own
    // write failed, reaches the file together with "b".
    data->Set("b", "2");
    io->Release();
    ASSERT_TRUE(data->WaitForSaves(10s));

    EXPECT_EQ(env.engineLog->Count("BlackboardLogger.Main: [Blackboard/PersistentData] disk full"),
              1u);
    EXPECT_EQ(Reload(), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

TEST_F(PersistentDataTest, AClearDuringAPassIsNotUndoneByIt) {
    auto io = MakeFileIO();
    io->holdFirstWrite = true;
    auto data = std::make_shared<PersistentData>(io);
    data->Set("old", "1");
    io->WaitUntilFirstWriteStarted();
    // Does not block, because the held write runs without the data lock. The count goes from 0 to
    // 1, so once released the pass finds its copied 0 outdated and discards the sibling it has
    // just written.
    data->Clear();
    io->Release();
    ASSERT_TRUE(data->WaitForSaves(10s));
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".tmp"));

    // The clear stops only the pass that was under way; a later change is saved as usual.
    data->Set("new", "2");
    ASSERT_TRUE(data->WaitForSaves(10s));
    EXPECT_EQ(Reload(), (std::map<std::string, std::string>{{"new", "2"}}));
}

TEST_F(PersistentDataTest, RemoveSavesOnlyWhenAnEntryWent) {
    auto io = MakeFileIO();
    auto data = std::make_shared<PersistentData>(io);
    EXPECT_FALSE(data->Remove("none"));
    ASSERT_TRUE(data->WaitForSaves(10s));
    EXPECT_EQ(io->Writes(), 0);
    data->Set("k", "1");
    // Waiting between the two changes keeps them from sharing one pass, so the count of two writes
    // below is exact.
    ASSERT_TRUE(data->WaitForSaves(10s));
    EXPECT_TRUE(data->Remove("k"));
    ASSERT_TRUE(data->WaitForSaves(10s));
    EXPECT_EQ(io->Writes(), 2);
    // The file still exists here and holds an empty object; unlike Clear, removing the last key
    // does not delete it.
    EXPECT_TRUE(Reload().empty());
    EXPECT_EQ(env.engineLog->Count("[Blackboard/PersistentData] Remove key k"), 1u);
}

TEST_F(PersistentDataTest, AnEmptyTextCountsAsNoValue) {
    auto data = std::make_shared<PersistentData>(MakeFileIO());
    // Store alone requests no save, so this test starts no loop.
    data->Store("k", "");
    EXPECT_FALSE(data->HasKey("k"));
    EXPECT_FALSE(data->Get("k"));
}

// What loading makes of each state the folder can be left in.
TEST_F(PersistentDataTest, LoadingReadsTheFileOrAWholeSiblingAndLogsWhyWhenItCannot) {
    const std::string file = FilePath();
    const std::string tmp = file + ".tmp";
    const std::string invalidPath =
        "BlackboardLogger.Main: [Blackboard/FileIO] Blackboard "
        "persistent data path is invalid\nPath: ";
    // An unset text means that file is not created, while an empty one creates an empty file. The
    // line may be just a piece of the expected entry: the nested row stops at ".corrupt-" because
    // a time stamp follows. An empty line means nothing may be logged.
    struct Case {
        const char* name;
        std::optional<std::string> fileText;
        std::optional<std::string> tmpText;
        std::map<std::string, std::string> table;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"missing file", {}, {}, {}, invalidPath + file + "\nReturning empty data."},
        {"empty file",
         "",
         {},
         {},
         "BlackboardLogger.Main: [Blackboard/FileIO] Blackboard has no persistent data, "
         "returning empty data."},
        {"file", R"({"a": "1", "b": "\"x\""})", {}, {{"a", "1"}, {"b", "\"x\""}}, ""},
        {"hand-written scalars", R"({"a": 1, "b": true})", {}, {{"a", "1"}, {"b", "true"}}, ""},
        {"nested value",
         R"({"a": {"b": 1}})",
         {},
         {},
         "Blackboard failed to read the persistent data (15 bytes); the file was moved to " + file +
             ".corrupt-"},
        {"only a whole sibling",
         {},
         R"({"a": "2"})",
         {{"a", "2"}},
         "Blackboard persistent data file is missing; reading the whole copy its last save "
         "left\nPath: " +
             tmp},
        {"only a cut sibling", {}, R"({"a": "2)", {}, invalidPath + file},
        {"file and a stale sibling", R"({"a": "1"})", R"({"a": "2"})", {{"a", "1"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both names are removed before each row, so a file or sibling from the row before cannot
        // be what Load reads.
        std::filesystem::remove(file);
        std::filesystem::remove(tmp);
        if (c.fileText) WriteFile(file, *c.fileText);
        if (c.tmpText) WriteFile(tmp, *c.tmpText);
        env.engineLog->Clear();
        EXPECT_EQ(FileIO(file).Load(), c.table);
        if (c.line.empty())
            EXPECT_TRUE(env.engineLog->Lines().empty());
        else
            EXPECT_EQ(env.engineLog->Count(c.line), 1u);
    }
    env.engineLog->Clear();
    // Here the folder itself is missing, which gives the same empty table and log line as a
    // missing file.
    EXPECT_TRUE(FileIO(world.dataPath() + "/absent/blackboardData.json").Load().empty());
    EXPECT_EQ(env.engineLog->Count(invalidPath + world.dataPath() + "/absent/"), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Common
