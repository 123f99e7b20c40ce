/*
 * Exercises the Blackboard through its public calls, against a real file in the test world's data
 * folder. The fixture resets the process-wide state around each test, and Restart drops it in the
 * middle of one, so that later reads have to come from the file. Saves run in the background, so
 * tests wait for them before they look at the file. The cases cover types and conversions,
 * callbacks, removal and clearing, damaged or left-over files, and writes from several threads.
 */
#include "sdk/core/blackboard/Blackboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Record.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/InvalidCastException.h"
#include "sdk/core/blackboard/BlackboardRecordSerializer.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace BlackboardTestRecords {
struct Segment {
    std::string name;
    int32_t cohort = 0;
    std::vector<std::string> tags;
    bool operator==(const Segment&) const = default;
};
// Names the fields that go into the JSON; the record test expects exactly these three as members.
ENGINE_RECORD(Segment, name, cohort, tags)
}  // namespace BlackboardTestRecords

namespace Zantry::Moxel::Common {
namespace {

using Core::InvalidCastException;
using Core::Testing::SdkCoreTestEnvironment;

// A missing file gives an empty string, which the JSON parse in SavedFile then rejects with an
// exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// The temporary stream closes at the end of the statement, so the text is in the file before the
// Blackboard is next used.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class BlackboardTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, and the destructor's body runs before
    // they are destroyed. Both resets therefore happen while the test world exists, and a save
    // still running gets its wait before the world goes.
    BlackboardTest() { Blackboard::ResetForTests(); }
    ~BlackboardTest() override { Blackboard::ResetForTests(); }

    // What the next process on the same device finds.
    void Restart() { Blackboard::ResetForTests(); }
    std::string FilePath() const { return world.dataPath() + "/blackboardData.json"; }
    nlohmann::json SavedFile() {
        EXPECT_TRUE(Blackboard::WaitForSaves());
        return nlohmann::json::parse(ReadFile(FilePath()));
    }

    SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
};

TEST_F(BlackboardTest, APersistedIntegerSurvivesARestartAndKeepsTheTypeItWasReadAs) {
    Blackboard::SetPersistent("level", 3);
    // Restart waits as well but ignores the result; asserting here makes a save that overruns the
    // limit fail the test.
    ASSERT_TRUE(Blackboard::WaitForSaves());
    Restart();

    EXPECT_EQ(Blackboard::Get<int32_t>("level", 0), 3);
    // The first read made the key's session value an integer.
    EXPECT_THROW(Blackboard::Get<std::string>("level"), InvalidCastException);
    // The type check throws before any value is set, so the integer 3 is still there for the next
    // line.
    EXPECT_THROW(Blackboard::Set("level", "three"), InvalidCastException);
    EXPECT_EQ(Blackboard::Get<int32_t>("level", 0), 3);
}

TEST_F(BlackboardTest, TemporariesACrashLeftAreRemovedWhenTheBlackboardIsFirstUsed) {
    Blackboard::SetPersistent("level", 3);
    ASSERT_TRUE(Blackboard::WaitForSaves());
    // Clean-up belongs to the first use, so the state is dropped before the files are planted, and
    // nothing touches the Blackboard until the Get below.
    Restart();
    // What saves killed mid-write leave: unique temporaries of the file and of its sibling.
    const std::string file = FilePath();
    // Both names put twelve characters between the file's or sibling's name and the final ".tmp".
    const std::vector<std::string> stale = {file + ".0123456789ab.tmp",
                                            file + ".tmp.a1b2c3d4e5f6.tmp"};
    // Near misses that must stay: the plain sibling, a foreign file, a foreign file's temporary,
    // and a name whose middle part is "backup".
    const std::vector<std::string> kept = {file + ".tmp", world.dataPath() + "/other.json",
                                           world.dataPath() + "/other.json.0123456789ab.tmp",
                                           file + ".backup.tmp"};
    for (const auto& path : stale) WriteFile(path, R"({"level": "9")");
    for (const auto& path : kept) WriteFile(path, R"({"level": "8"})");

    // The planted texts say 9 and 8, so a 3 shows that the value came from the real file.
    EXPECT_EQ(Blackboard::Get<int32_t>("level", 0), 3);
    for (const auto& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(BlackboardTest, TheFileHoldsEveryValueAsAStringOfItsJsonText) {
    Blackboard::SetPersistent("n", 3);
    Blackboard::SetPersistent("s", "abc");
    Blackboard::SetPersistent("b", true);
    // 2 to the power of 40 is 1099511627776, too large for int32_t, so a narrowing on the way to
    // the file or back would show.
    Blackboard::SetPersistent("big", int64_t{1} << 40);
    Blackboard::SetPersistent("f", 1.5f);
    // The byte has to be written as the number 200, not as a character.
    Blackboard::SetPersistent("byte", uint8_t{200});
    Blackboard::Set("sessionOnly", 7);

    const auto file = SavedFile();
    // Comparing the whole object also proves that "sessionOnly" never reached the file.
    EXPECT_EQ(file, nlohmann::json::parse(R"({"n": "3", "s": "\"abc\"", "b": "true",
        "big": "1099511627776", "f": "1.5", "byte": "200"})"));
    // The text is escaped twice: once as JSON text, once as a member of the file.
    EXPECT_NE(ReadFile(FilePath()).find(R"("\"abc\"")"), std::string::npos);

    Restart();
    EXPECT_EQ(Blackboard::Get<std::string>("s"), "abc");
    EXPECT_TRUE(Blackboard::Get<bool>("b"));
    EXPECT_EQ(Blackboard::Get<int64_t>("big"), int64_t{1} << 40);
    // 1.5 has an exact binary form, so plain equality holds after the trip through text.
    EXPECT_EQ(Blackboard::Get<float>("f"), 1.5f);
    EXPECT_EQ(Blackboard::Get<uint8_t>("byte"), 200);
    EXPECT_FALSE(Blackboard::HasKey("sessionOnly"));
}

TEST_F(BlackboardTest, ARecordIsPersistedAsItsJsonAndReadBack) {
    using BlackboardTestRecords::Segment;
    const Segment segment{"whales", 4, {"a", "b"}};
    Blackboard::SetPersistent("segment", segment);
    const auto file = SavedFile();
    // The member is itself a string of JSON, hence the second parse. Comparing parsed values keeps
    // indentation and member order out of the test.
    EXPECT_EQ(nlohmann::json::parse(file["segment"].get<std::string>()),
              nlohmann::json::parse(R"({"name": "whales", "cohort": 4, "tags": ["a", "b"]})"));
    Restart();
    EXPECT_EQ(Blackboard::Get<Segment>("segment"), segment);
}

TEST_F(BlackboardTest, APersistedTextThatIsNotOfTheTypeAskedForGivesTheDefaultAndStays) {
    Blackboard::SetPersistent("name", "Bo");
    ASSERT_TRUE(Blackboard::WaitForSaves());
    Restart();
    // The stored text is a JSON string, which does not read as an integer. The default of -1
    // differs from int32_t's own 0, so the result can only be the argument.
    EXPECT_EQ(Blackboard::Get<int32_t>("name", -1), -1);
    EXPECT_EQ(env.engineLog->Count("Blackboard could not read the persisted value of key name"),
              1u);
    // Nothing was made of the failed read, so the text is still there to be read right.
    EXPECT_EQ(Blackboard::Get<std::string>("name"), "Bo");
}

TEST_F(BlackboardTest, CallbacksRunOnChangesOnlyAndMayUseTheBlackboard) {
    std::vector<int32_t> seen;
    Blackboard::Subscribe<int32_t>("score", [&](int32_t v) {
        seen.push_back(v);
        // Inside a callback: no lock is held, so reading and writing do not deadlock.
        Blackboard::Set("echo", Blackboard::Get<int32_t>("score") * 10);
        Blackboard::SetPersistent("last", v);
    });
    // Subscribed between two recording callbacks, so the last one shows whether the run goes on
    // after the exception.
    Blackboard::Subscribe<int32_t>("score", [](int32_t) { throw std::runtime_error("bad"); });
    std::vector<int32_t> after;
    Blackboard::Subscribe<int32_t>("score", [&](int32_t v) { after.push_back(v); });
    EXPECT_TRUE(seen.empty()) << "subscribing calls nothing";

    // Subscribe created the key with 0, so this is no change. The four writes 0, 5, 5, 6 therefore
    // give two changes, 5 and 6.
    Blackboard::Set("score", 0);  // the value it was created with
    Blackboard::Set("score", 5);
    Blackboard::Set("score", 5);
    Blackboard::Set("score", 6);
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(after, seen) << "one throwing callback does not stop the next";
    // The callback wrote 5 * 10 and then 6 * 10, so the last echo is 60.
    EXPECT_EQ(Blackboard::Get<int32_t>("echo"), 60);
    EXPECT_EQ(Blackboard::Get<int32_t>("last"), 6);
    // One throwing callback times two changes makes two log entries.
    EXPECT_EQ(env.engineLog->Count("bad"), 2u);
}

TEST_F(BlackboardTest, UnSubscribeRemovesTheSameCallback) {
    int calls = 0;
    // Kept in a named variable because UnSubscribe has to be given the same callback that was
    // subscribed.
    const ReactiveValue<std::string>::Callback callback = [&](std::string) { ++calls; };
    Blackboard::Subscribe<std::string>("k", callback);
    Blackboard::Set("k", "a");
    Blackboard::UnSubscribe<std::string>("k", callback);
    Blackboard::Set("k", "b");
    // Subscribing created an empty string, so "a" is a change and counts; "b" comes after the
    // removal and does not.
    EXPECT_EQ(calls, 1);
}

TEST_F(BlackboardTest, RemoveDeletesTheKeyFromBothTablesAndTheFile) {
    Blackboard::SetPersistent("a", 1);
    Blackboard::SetPersistent("b", 2);
    // Lets a file with both keys be written first, so the later check shows "a" being taken out of
    // it.
    ASSERT_TRUE(Blackboard::WaitForSaves());
    Blackboard::Remove("a");
    EXPECT_FALSE(Blackboard::HasKey("a"));
    EXPECT_EQ(Blackboard::Get<int32_t>("a", -1), -1);
    EXPECT_EQ(SavedFile(), nlohmann::json::parse(R"({"b": "2"})"));
}

// HasKey is "a session value or a persisted value"; ClearPersistentCache empties the
// persisted table only. So a key read or written in this process keeps answering true
// through its session value, and only a key known from the file alone is gone.
TEST_F(BlackboardTest, ClearPersistentCacheDeletesTheFileButLeavesSessionValues) {
    Blackboard::SetPersistent("fromFile", 1);
    ASSERT_TRUE(Blackboard::WaitForSaves());
    Restart();
    // HasKey loads the file but makes no session value, which is why this key can vanish when the
    // persisted table is cleared.
    ASSERT_TRUE(Blackboard::HasKey("fromFile"));  // persisted only: never read this run
    Blackboard::SetPersistent("written", 2);
    ASSERT_TRUE(Blackboard::WaitForSaves());

    Blackboard::ClearPersistentCache();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_FALSE(Blackboard::HasKey("fromFile"));
    EXPECT_TRUE(Blackboard::HasKey("written"));
    EXPECT_EQ(Blackboard::Get<int32_t>("written"), 2);
    // Waiting before the second look catches a save that would bring the file back.
    ASSERT_TRUE(Blackboard::WaitForSaves());
    EXPECT_FALSE(std::filesystem::exists(FilePath())) << "clearing requests no save";

    Restart();
    // After the clearing, the key lived on only as a session value, and the restart drops those.
    EXPECT_FALSE(Blackboard::HasKey("written"));
}

TEST_F(BlackboardTest, ClearSessionCacheFallsBackToThePersistedValues) {
    Blackboard::SetPersistent("p", 4);
    Blackboard::Set("s", 5);
    // No wait is needed before this: SetPersistent has already changed the persisted table in
    // memory, and the Get below reads from there.
    Blackboard::ClearSessionCache();
    EXPECT_FALSE(Blackboard::HasKey("s"));
    EXPECT_EQ(Blackboard::Get<int32_t>("p"), 4);
}

TEST_F(BlackboardTest, ACorruptFileIsMovedAsideAndTheTableStartsEmpty) {
    // Eighteen bytes with the closing brace missing, which matches the size the log message
    // reports.
    const std::string damaged = "{\"token\": \"s3cr3t\"";
    WriteFile(FilePath(), damaged);
    // The first use of the Blackboard in this test, so the load, the failure and the move all
    // happen inside this call.
    EXPECT_FALSE(Blackboard::HasKey("token"));
    EXPECT_EQ(env.engineLog->Count("BlackboardLogger.Main: [Blackboard/FileIO] Blackboard failed "
                                   "to read the persistent data (18 bytes); the file was moved "
                                   "to " +
                                   FilePath() + ".corrupt-"),
              1u);
    EXPECT_EQ(env.engineLog->Count("s3cr3t"), 0u);  // the contents stay out of the log
    std::vector<std::string> aside;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(FilePath()).parent_path()))
        if (e.path().filename().string().rfind("blackboardData.json.corrupt-", 0) == 0)
            aside.push_back(e.path().string());
    ASSERT_EQ(aside.size(), 1u);
    // The name must end in exactly 17 characters after the marker.
    EXPECT_EQ(aside[0].size(), FilePath().size() + std::string(".corrupt-").size() + 17);
    std::ifstream in(aside[0]);
    // The moved file keeps its bytes unchanged, so the damaged contents can still be examined.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

    // The store stays usable after the failure: a new save creates the file again under its usual
    // name.
    Blackboard::SetPersistent("b", 2);
    EXPECT_EQ(SavedFile(), nlohmann::json::parse(R"({"b": "2"})"));
}

TEST_F(BlackboardTest, ValuesWrittenFromSeveralThreadsAllArriveAndStayInStep) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 150;
    // Atomic because callbacks run on whichever thread made the change.
    std::atomic<int> changes{0};
    Blackboard::Subscribe<int32_t>("shared", [&](int32_t) { ++changes; });

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            const std::string own = "own" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                Blackboard::SetPersistent(own, i);
                // Rounds stay below 1000, so each value belongs to one thread and round: thread 3
                // in round 20 writes 3020.
                Blackboard::SetPersistent("shared", t * 1000 + i);
                Blackboard::Set("session" + std::to_string(t), std::to_string(i));
                (void)Blackboard::Get<int32_t>("shared");
                (void)Blackboard::HasKey(own);
            }
        });
    // All writers must be done before the session value and the file are compared; otherwise a
    // later write could fall between the two reads.
    for (auto& t : threads) t.join();

    const int32_t shared = Blackboard::Get<int32_t>("shared");
    // Only a lower bound is checked here; the exact number of changes is not part of the test.
    EXPECT_GT(changes.load(), 0);
    const auto file = SavedFile();
    // The persisted text of a key changes under its value's lock, so the last writer of the
    // session value is also the last writer of the file's value.
    EXPECT_EQ(file["shared"], std::to_string(shared));
    for (int t = 0; t < kThreads; ++t) {
        // Each of these keys has a single writer, whose last round is 149, so the result does not
        // depend on scheduling.
        EXPECT_EQ(Blackboard::Get<int32_t>("own" + std::to_string(t)), kRounds - 1);
        EXPECT_EQ(Blackboard::Get<std::string>("session" + std::to_string(t)),
                  std::to_string(kRounds - 1));
        EXPECT_EQ(file["own" + std::to_string(t)], std::to_string(kRounds - 1));
    }
    Restart();
    EXPECT_EQ(Blackboard::Get<int32_t>("shared"), shared);
}

}  // namespace
}  // namespace Zantry::Moxel::Common
