/*
 * Checks that threads racing for the default data path all receive the same folder and that it
 * exists afterwards. The test points XDG_DATA_HOME at a folder named after the process id, then
 * puts the variable back and clears the cached path.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

TEST(Application, TheDefaultDataPathIsMadeOnceForThreadsAskingTogether) {
    const fs::path home = fs::temp_directory_path() / ("app-data-" + std::to_string(::getpid()));
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // Clears any cached path, so the threads compete to fill it instead of reading an earlier
    // value.
    Application::SetPersistentDataPath("");

    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<std::string> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Each thread counts itself in and spins until all eight have arrived, so the calls
            // below start close together.
            --waiting;
            while (waiting.load() > 0) std::this_thread::yield();
            seen[i] = Application::persistentDataPath();
        });
    for (auto& t : threads) t.join();

    const std::string expected =
        (home / Application::companyName() / Application::productName()).string();
    for (const auto& path : seen) EXPECT_EQ(path, expected);
    EXPECT_TRUE(fs::is_directory(expected));

    Application::SetPersistentDataPath("");
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(home);
}

}  // namespace
