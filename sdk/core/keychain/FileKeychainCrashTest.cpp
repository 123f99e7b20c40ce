// The file keychain must survive the process being killed at any moment of a save: a child
// saves in a loop, telling the parent each save that completed, and is killed at varying
// moments; each reopen must hold the last completed save or the one being made.
#include <gtest/gtest.h>

#include <fcntl.h>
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

#include "engine/testing/TestWorld.h"
#include "sdk/core/io/CompressedFileSystem.h"
#include "sdk/core/keychain/FileKeychainService.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/testing/TestChild.h"

namespace Zantry::Moxel::Core::Keychain {
namespace {

using namespace std::chrono_literals;
constexpr const char* kFolderVariable = "ZANTRY_KEYCHAIN_CRASH_FOLDER";
constexpr int kProgressFd = 3;

std::unique_ptr<FileKeychainService> Open(const std::string& file) {
    return std::make_unique<FileKeychainService>(std::make_shared<IO::CompressedFileSystem>(),
                                                 file);
}

// Runs only inside the child the test below starts: saves until it is killed (or a minute
// has passed) and writes "<n>\n" to the progress pipe after save n completed.
TEST(FileKeychainCrashChild, DISABLED_SavesUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "started by FileKeychainCrashTest only";
    auto keychain = Open(std::string(folder) + "/" + FileKeychainService::FileName);
    const std::string padding(4096, 'p');
    if (!keychain->SetString("fixed", "kept")) return;
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
        if (!keychain->SetString("padding", padding + std::to_string(n))) return;
        if (!keychain->SetString("counter", std::to_string(n))) return;
        const std::string line = std::to_string(n) + "\n";
        if (::write(kProgressFd, line.data(), line.size()) < 0) return;
    }
}

pid_t StartChild(const std::string& folder, int progressWriteEnd) {
    return Testing::StartTestChild("FileKeychainCrashChild.DISABLED_SavesUntilKilled",
                                   kFolderVariable, folder, progressWriteEnd);
}

// The last whole line of `reported` plus what the pipe still holds, as a number; -1 for
// none.
int LastReported(std::string reported, int readEnd) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;) reported.append(buffer, n);
    const size_t end = reported.rfind('\n');
    if (end == std::string::npos || end == 0) return -1;
    const size_t previous = reported.rfind('\n', end - 1);
    const size_t start = previous == std::string::npos ? 0 : previous + 1;
    return std::stoi(reported.substr(start, end - start));
}

TEST(FileKeychainCrashTest, KillingTheProcessDuringSavesKeepsTheLastOrTheNextState) {
    Testing::SdkCoreTestEnvironment env;
    ::Engine::Testing::TestWorld world;
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    // One keychain file across all rounds: every kill lands on the state the last left.
    const std::string file = world.dataPath() + "/" + FileKeychainService::FileName;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = StartChild(world.dataPath(), pipeFds[1]);
        ::close(pipeFds[1]);
        ASSERT_GT(child, 0);
        // Wait for the first reported save, then kill at a random moment after it.
        const int flags = ::fcntl(pipeFds[0], F_GETFL);
        char first = 0;
        const bool started = ::read(pipeFds[0], &first, 1) == 1;
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::fcntl(pipeFds[0], F_SETFL, flags | O_NONBLOCK);
        const int completed = LastReported(std::string(1, first), pipeFds[0]);
        ::close(pipeFds[0]);
        ASSERT_TRUE(started) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        ASSERT_GE(completed, 1);

        env.engineLog->Clear();
        auto keychain = Open(file);
        EXPECT_EQ(env.engineLog->Count("Failed to"), 0u) << "the reopen had to quarantine";
        EXPECT_EQ(keychain->GetString("fixed", ""), "kept");
        const int counter = std::stoi(keychain->GetString("counter", "-1"));
        EXPECT_TRUE(counter == completed || counter == completed + 1)
            << "counter " << counter << ", last completed save " << completed;
        const std::string padding = keychain->GetString("padding", "");
        EXPECT_TRUE(padding.ends_with(std::to_string(counter)) ||
                    padding.ends_with(std::to_string(counter + 1)))
            << padding.substr(std::min<size_t>(padding.size(), 4096));
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Keychain
