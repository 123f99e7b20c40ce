// The built game started on a data folder whose SDK files were damaged: the game still
// starts and quits cleanly, the damaged file is kept aside for inspection instead of being
// overwritten, and its contents never reach the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DamagedFilesEndToEndTest, ADamagedBlackboardIsKeptAsideAndTheGameStartsFresh) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    const fs::path file = fs::path(data.path()) / "blackboardData.json";
    const std::string damaged = R"({"account": "s3cr3t-t0ken", "cut)";
    std::ofstream(file, std::ios::binary) << damaged;

    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--fast", "--frames", "120", "--data-dir", data.path(), "--content",
                BOWLING_CONTENT_PATH},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started());
    run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();

    std::vector<fs::path> aside;
    const std::string prefix = "blackboardData.json.corrupt-";
    for (const auto& e : fs::directory_iterator(data.path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 17 &&
            std::all_of(name.begin() + prefix.size(), name.end(),
                        [](char c) { return c >= '0' && c <= '9'; }))
            aside.push_back(e.path());
    }
    ASSERT_EQ(aside.size(), 1u) << log;
    EXPECT_EQ(ReadText(aside[0]), damaged);
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos) << "the damaged contents were logged";

    // Whatever the game saved since is a whole table of its own.
    if (fs::exists(file)) {
        const auto table = nlohmann::json::parse(ReadText(file), nullptr, false);
        EXPECT_TRUE(table.is_object()) << ReadText(file);
        EXPECT_FALSE(table.contains("account"));
    }
}

}  // namespace
}  // namespace E2E
