// The start-up configuration request of the built app carries the player's parameters,
// escaped, and counts each launch.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using Query = std::vector<std::pair<std::string, std::string>>;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lower-case digits give -1 on purpose, so Unescape refuses "%2f" and accepts "%2F".
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every byte outside the unreserved set must come escaped as upper-case hex.
bool Unescape(const std::string& text, std::string& out) {
    // After a false return, `out` holds what was decoded up to the bad byte.
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Two characters must follow the percent sign: "%4" is refused, "%41" is just long
            // enough.
            if (i + 2 >= text.size()) return false;
            const int hi = Hex(text[i + 1]);
            const int lo = Hex(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            // "%26" gives 2 * 16 + 6 = 38, the ampersand.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (std::isalnum(static_cast<unsigned char>(c)) ||
                   std::string("-._~!$'()*,:@/?").find(c) != std::string::npos) {
            out += c;
        } else {
            // A bare space, plus or equals sign ends up here, so a value that was sent unescaped
            // fails the test.
            return false;
        }
    }
    return true;
}

// Pairs stay in the order they were sent, repeated names included, because the test checks
// positions. A target without a question mark gives an empty query.
Query ParseQuery(const std::string& target) {
    Query query;
    const size_t start = target.find('?');
    if (start == std::string::npos) return query;
    std::stringstream rest(target.substr(start + 1));
    for (std::string pair; std::getline(rest, pair, '&');) {
        // The split comes before the unescaping, so an escaped separator stays inside its value:
        // "level=3%20%26%20up%3Dyes" becomes level and "3 & up=yes". Without an equals sign the
        // whole pair is the name and the value is empty.
        const size_t eq = pair.find('=');
        std::string name;
        std::string value;
        EXPECT_TRUE(Unescape(pair.substr(0, eq), name)) << pair;
        EXPECT_TRUE(Unescape(eq == std::string::npos ? "" : pair.substr(eq + 1), value)) << pair;
        query.emplace_back(name, value);
    }
    return query;
}

class RequestParametersEndToEndTest : public ::testing::Test {
protected:
    // The app gets its own copy of the content, so the service address can be changed without
    // touching the built resources. The members are already constructed here, so the server can
    // give its address.
    RequestParametersEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath = resources / "ZantrySettings.json";
        nlohmann::json settings = nlohmann::json::parse(ReadText(settingsPath));
        settings["zantryOrvelServiceAddress"] = config.Url("");
        // The temporary stream is closed at the end of this statement, before any run reads the
        // settings.
        std::ofstream(settingsPath) << settings.dump(2);
        config.On("*",
                  LoopbackServer::Reply::Text(ReadText(resources / "ZantryOrvel" / "config.json")));
    }

    // One short headless run; the query of its start-up request and its log.
    std::pair<Query, std::string> Run(const std::string& name) {
        // The server keeps the requests of earlier runs, so a new one shows only as a rise above
        // this count.
        const size_t before = SettingsRequests();
        const std::string log = (fs::path(logs.path()) / (name + ".log")).string();
        AppRun app(BOWLING_APP_PATH,
                   {"--headless", "--autoplay", "--fast", "--frames", "3600", "--data-dir",
                    data.path(), "--content", content.path()},
                   log);
        EXPECT_TRUE(app.started());
        // The wait ends with the request, with the app's exit or after 120 s, whichever is first.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (SettingsRequests() == before && app.Running() &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        app.Stop(std::chrono::seconds(60));
        // The last matching request wins, which is the newest launch's. If none has ever arrived
        // the query stays empty, and the caller asserts on that.
        Query query;
        for (const auto& r : config.Requests())
            if (r.path == "/api/settings") query = ParseQuery(r.target);
        return {query, app.Log()};
    }

    size_t SettingsRequests() const {
        size_t n = 0;
        for (const auto& r : config.Requests()) n += r.path == "/api/settings";
        return n;
    }

    // Both runs of the test share this folder, which is how the launch counter carries over from
    // the first to the second.
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer config;
};

TEST_F(RequestParametersEndToEndTest,
       TheStartUpRequestCarriesTheSeededCountersAndCountsEachLaunch) {
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("ZantryLogLevel2", 3);
        prefs.SetInt("ZantryMoxel_GameCount", 7);
        prefs.SetInt("ZantryMoxel_AppLaunchCount", 4);
        // The space, ampersand and equals sign would break the query if they were sent raw.
        prefs.SetString("ZantryMoxel_Level", "3 & up=yes");
        ASSERT_TRUE(prefs.Save());
    }
    const auto [first, firstLog] = Run("first");
    ASSERT_FALSE(first.empty()) << firstLog;

    // The map is for lookup by name only; it loses the sending order, so the order checks below
    // use `first`.
    std::map<std::string, std::string> values(first.begin(), first.end());
    // The session parameters in their order, then what the transport adds.
    const std::vector<std::string> order{
        "zm_version",        "app_open_count", "sessions_count",      "games_count",
        "user_id",           "device_model",   "device_manufacturer", "days_since_install",
        "last_active_since", "activity_days"};
    std::vector<std::string> names;
    for (const auto& [name, value] : first) names.push_back(name);
    // At least 10 + 3 = 13 names are needed for the index loop and the three-name tail to stay in
    // range. Parameters between them, such as level, may come in any order.
    ASSERT_GE(names.size(), order.size() + 3);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(names[i], order[i]) << i;
    const std::vector<std::string> tail(names.end() - 3, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"bundle_id", "app_version", "platform"}));
    // The game count is sent as stored, while the stored launch count of 4 arrives as 5: a launch
    // counts itself before it asks.
    EXPECT_EQ(values["games_count"], "7");
    EXPECT_EQ(values["level"], "3 & up=yes");
    EXPECT_EQ(values["app_open_count"], "5");
    EXPECT_EQ(CountIn(firstLog, "Initializing with no host connected for"), 0u);

    const auto [second, secondLog] = Run("second");
    ASSERT_FALSE(second.empty()) << secondLog;
    std::map<std::string, std::string> again(second.begin(), second.end());
    // The second launch reads what the first one saved, so 5 is followed by 6.
    EXPECT_EQ(std::stoi(again["app_open_count"]), std::stoi(values["app_open_count"]) + 1);
    EXPECT_EQ(CountIn(secondLog, "Initializing with no host connected for"), 0u);
}

}  // namespace
}  // namespace E2E
