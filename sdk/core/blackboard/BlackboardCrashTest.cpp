// The Blackboard's file must survive the process being killed at any moment of a save: a
// child process saves in a loop and is killed at varying moments; each time, the next load
// must find a whole table. A process that ends while a save runs must end cleanly.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/ThreadPool.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/blackboard/PersistentData.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TestChild.h"

namespace Zantry::Moxel::Common {
namespace {

using namespace std::chrono_literals;
constexpr const char* kFolderVariable = "ZANTRY_BLACKBOARD_CRASH_FOLDER";

// Runs only inside the child the test below starts: saves until it is killed, and stops
// by itself after a while if nobody does.
TEST(BlackboardCrashChild, DISABLED_SavesUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "started by BlackboardCrashTest only";
    auto data = std::make_shared<PersistentData>(
        std::make_shared<FileIO>(std::string(folder) + "/" + FileIO::FileName));
    // Every table ever saved holds all three keys, so any whole file has them.
    const std::string payload = "\"" + std::string(16 * 1024, 'x') + "\"";
    data->Store("fixed", "\"kept\"");
    data->Store("counter", "0");
    data->Store("payload", payload);
    data->RequestSave();
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
        data->Set("counter", std::to_string(i));
        data->Set("payload", payload);
        std::this_thread::sleep_for(50us);
    }
}

pid_t StartChild(const std::string& folder) {
    return Core::Testing::StartTestChild("BlackboardCrashChild.DISABLED_SavesUntilKilled",
                                         kFolderVariable, folder);
}

TEST(BlackboardCrashTest, KillingTheProcessDuringSavesNeverLosesTheFile) {
    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string folder = world.dataPath() + "/round" + std::to_string(round);
        std::filesystem::create_directories(folder);
        const std::string file = folder + "/" + FileIO::FileName;

        const pid_t child = StartChild(folder);
        ASSERT_GT(child, 0);
        // Once a first save is in place, the file must never again be missing or torn.
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(1ms);
        const bool saved = std::filesystem::exists(file);
        if (saved) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(saved) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        env.engineLog->Clear();
        auto table = FileIO(file).Load();
        EXPECT_EQ(table["fixed"], "\"kept\"");
        EXPECT_EQ(table["payload"].size(), 16u * 1024 + 2);
        EXPECT_FALSE(table["counter"].empty());
        EXPECT_EQ(env.engineLog->Count("Blackboard/FileIO"), 0u) << "the load had to say why";
        // Whatever temporary the kill cut short is gone; at most the named sibling stays.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == FileIO::FileName || name == std::string(FileIO::FileName) + ".tmp")
                << name;
        }
    }
}

constexpr const char* kExitVariable = "ZANTRY_BLACKBOARD_EXIT_FOLDER";

// A write that is still going when the process returns from main, and then fails, so the
// save loop logs during exit.
class SlowFailingFileIO final : public FileIO {
public:
    using FileIO::FileIO;
    void WriteTemporary(const std::string&) override {
        std::this_thread::sleep_for(300ms);
        throw ::Engine::IOException("disk full");
    }
};

// Runs only inside the child the test below starts. The pool exists before the store, as
// in a process where other work used it first.
TEST(BlackboardExitChild, DISABLED_EndsWhileASaveRuns) {
    const char* folder = std::getenv(kExitVariable);
    if (!folder) GTEST_SKIP() << "started by BlackboardCrashTest only";
    ::Engine::ThreadPool::Shared();
    auto data = std::make_shared<PersistentData>(
        std::make_shared<SlowFailingFileIO>(std::string(folder) + "/" + FileIO::FileName));
    data->Set("a", "1");
}

TEST(BlackboardCrashTest, EndingTheProcessWhileASaveRunsEndsCleanly) {
    Engine::Testing::TestWorld world;
    const pid_t child = Core::Testing::StartTestChild(
        "BlackboardExitChild.DISABLED_EndsWhileASaveRuns", kExitVariable, world.dataPath());
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Under the address sanitizer, a save that logs on a logger already destroyed makes the
    // child exit with an error.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace Zantry::Moxel::Common
