// The trusted clock in the built app: a headless run asks its time sources on its first
// frame. With a test copy of the content whose core settings name a server of the test as
// the first date source, that server sees exactly one HEAD; with the shipped content (no
// addresses) nothing is sent and each source fails at once with its line.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

using Engine::Testing::LoopbackServer;
namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

class TrustedTimeEndToEndTest : public ::testing::Test {
protected:
    // Runs 300 frames headless on the virtual clock and returns the log.
    std::string Run(const std::string& contentDir) {
        AppRun run(BOWLING_APP_PATH,
                   {"--headless", "--fast", "--frames", "300", "--data-dir", data.path(),
                    "--content", contentDir},
                   logs.path() + "/bowling.log");
        if (!fs::exists(BOWLING_APP_PATH) || !run.started()) {
            ADD_FAILURE() << "could not start " << BOWLING_APP_PATH;
            return {};
        }
        const bool exited =
            run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_FALSE(exited) << "WaitFor only returns early when the run ends";
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        return run.Log();
    }

    // A copy of the shipped content whose core settings are edited by `edit`.
    std::string ContentWith(const std::function<void(nlohmann::json&)>& edit) {
        const fs::path root = fs::path(copy.path()) / "content";
        fs::create_directories(root);
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", root / "resources",
                 fs::copy_options::recursive);
        const fs::path settingsFile = root / "resources" / "CoreSettings.json";
        std::ifstream in(settingsFile);
        nlohmann::json settings = nlohmann::json::parse(in);
        in.close();
        edit(settings);
        std::ofstream(settingsFile) << settings.dump(2);
        return root.string();
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir copy;
};

TEST_F(TrustedTimeEndToEndTest, AFirstDateSourceOfTheSettingsIsAskedOnce) {
    LoopbackServer timeSource;
    timeSource.On("/", [](const LoopbackServer::Seen&) {
        LoopbackServer::Reply r;
        r.Header("Date", "Wed, 01 Jan 2031 10:00:00 GMT");
        return r;
    });
    const std::string content = ContentWith(
        [&](nlohmann::json& s) { s["TrustedTimeDateSourceUrl"] = timeSource.Url("/"); });
    const std::string log = Run(content);

    const auto requests = timeSource.Requests();
    ASSERT_EQ(requests.size(), 1u) << log;
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].path, "/");
    // Answered: no source was found failing, so none of the fallbacks was tried.
    EXPECT_EQ(Count(log, "[TrustedTime]"), 0u) << log;
}

TEST_F(TrustedTimeEndToEndTest, TheShippedContentSendsNothingAndSaysWhichAddressIsMissing) {
    const std::string log = Run(BOWLING_CONTENT_PATH);
    EXPECT_EQ(Count(log,
                    "[TrustedTime] ERROR in Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeDateSourceUrl. Falling back."),
              1u)
        << log;
    EXPECT_EQ(Count(log,
                    "[TrustedTime] ERROR in Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeFallbackDateSourceUrl. Falling back."),
              1u);
    EXPECT_EQ(Count(log,
                    "[TrustedTime] ERROR in Zantry Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeServiceAddress"),
              1u);
    // Those three and nothing else: no request failed, since none was made.
    EXPECT_EQ(Count(log, "[TrustedTime]"), 3u) << log;
}

}  // namespace
}  // namespace E2E
