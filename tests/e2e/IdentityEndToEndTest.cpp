// The identity package in the built app: a headless run initialises it right after the core
// package, and the analytics user id it keeps is the lower-case id the analytics side reads,
// unchanged by a restart. An id an older version stored in upper case is lower-cased once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUserIdKey = "ZANTRY_ANALYTICS_USER_IDENTIFIER";
constexpr const char* kNormalizedKey = "ZANTRY_ANALYTICS_USER_IDENTIFIER_NORMALIZED";

bool IsLowerGuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = s[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

class IdentityEndToEndTest : public ::testing::Test {
protected:
    // 300 headless frames on the shipped content; returns the log.
    std::string Run() {
        AppRun run(BOWLING_APP_PATH,
                   {"--headless", "--fast", "--frames", "300", "--data-dir", data.path(),
                    "--content", BOWLING_CONTENT_PATH},
                   logs.path() + "/bowling-" + std::to_string(++runs) + ".log");
        if (!fs::exists(BOWLING_APP_PATH) || !run.started()) {
            ADD_FAILURE() << "could not start " << BOWLING_APP_PATH;
            return {};
        }
        run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        return run.Log();
    }
    // Reads (or writes) the app's saved key-value store from this process.
    template <class F>
    auto WithStore(F f) {
        Engine::Application::SetPersistentDataPath(data.path());
        auto result = f();
        Engine::PlayerPrefs::Close();
        Engine::Application::SetPersistentDataPath(own.dataPath());
        return result;
    }
    std::string StoredUserId() {
        return WithStore([] { return Engine::PlayerPrefs::GetString(kUserIdKey); });
    }

    Engine::Testing::TestWorld own;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    int runs = 0;
};

TEST_F(IdentityEndToEndTest, TheIdentityPackageKeepsOneLowerCaseAnalyticsIdAcrossRestarts) {
    const std::string log = Run();
    const std::string coreLine = "CoreLogger.Core: Initializing package io.zantry.moxel.core";
    const size_t core = log.find(coreLine);
    const size_t identity = log.find("CoreLogger.Core: Initializing package io.zantry.identity");
    ASSERT_NE(core, std::string::npos) << log;
    ASSERT_NE(identity, std::string::npos) << log;
    ASSERT_GT(identity, core);
    EXPECT_EQ(log.substr(core + coreLine.size(), identity - core - coreLine.size())
                  .find("Initializing package"),
              std::string::npos);
    EXPECT_EQ(CountIn(log, "Failed to initialize package"), 0u) << log;
    EXPECT_EQ(CountIn(log, "No auth providers were created. Authentication will not be available."),
              1u);

    const std::string id = StoredUserId();
    EXPECT_TRUE(IsLowerGuid(id)) << id;
    EXPECT_EQ(WithStore([] { return Engine::PlayerPrefs::GetInt(kNormalizedKey); }), 1);

    Run();
    EXPECT_EQ(StoredUserId(), id);
}

TEST_F(IdentityEndToEndTest, AnUpperCaseIdOfAnOlderVersionIsLowerCasedOnce) {
    WithStore([] {
        Engine::PlayerPrefs::SetString(kUserIdKey, "ABCDEF01-2345-6789-ABCD-EF0123456789");
        return Engine::PlayerPrefs::Save();
    });
    Run();
    EXPECT_EQ(StoredUserId(), "abcdef01-2345-6789-abcd-ef0123456789");
    EXPECT_EQ(WithStore([] { return Engine::PlayerPrefs::GetInt(kNormalizedKey); }), 1);
}

}  // namespace
}  // namespace E2E
