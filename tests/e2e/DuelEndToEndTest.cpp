// The duel on a player's road: a content copy whose configuration switches the duel on,
// a player past the minimum level; the menu's play button starts the duel, the versus
// screen reveals a rival, autoplay plays the phase, the result screen's continue goes
// through the back-to-menu advert and reloads the scene, and the rewards are saved.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr long long kFrameCap = 60 * 60 * 10;
constexpr std::chrono::seconds kWallLimit{600};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped content, with the duel switched on in its configuration document.
void CopyContentWithDuel(const std::string& target) {
    const fs::path resources = fs::path(target) / "resources";
    fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources, fs::copy_options::recursive);
    const fs::path configPath = resources / "ZantryOrvel" / "config.json";
    json config = json::parse(ReadText(configPath));
    config["PvpDuelConfig"] = json::array({json{{"enabled", true}}});
    std::ofstream(configPath) << config.dump(2);
}

TEST(DuelEndToEndTest, ThePlayButtonStartsADuelThatPaysAndReturnsToTheMenu) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs, content;
    CopyContentWithDuel(content.path());
    ASSERT_TRUE(SaveCompletedGames(data.path(), 2));

    std::vector<std::string> args = AutoplayArguments(data.path(), kFrameCap, 4242);
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--content") args[i + 1] = content.path();

    const std::vector<Step> steps = {
        {"the duel configuration is fetched", "PvpDuelConfig: filled (duel on)"},
        {"autoplay presses the menu's play button",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton"},
        {"the duel starts", "[PvpDuelController] Duel started"},
        {"the round starts its classic match", "RoundManager: TransitionToGame(True, -1)"},
        {"autoplay throws", "Autoplay: throw"},
        {"the duel ends", "[PvpDuelController] Duel finished: "},
        {"autoplay continues from the result",
         "Autoplay: tap GameCanvas/SafeArea/DuelResult/Panel/ContinueButton"},
        {"the scene reloads", "GameManager: init finished"},
        {"the menu shows", "MainMenuUI: Show True"},
    };
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    EXPECT_EQ(CountIn(log, "RoundManager: TransitionToGame(False, -1)"), 0u)
        << "the play button opened no league match";
    EXPECT_EQ(CountIn(log, "[PvpDuelController] No rival found for the duel."), 0u);

    const bool won = CountIn(log, " (won)") > 0;
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 3);
    EXPECT_EQ(prefs.GetInt("SavedTrophies", -1), won ? 8 : 0);
    EXPECT_EQ(CountIn(log, won ? "SetCoins: 60" : "SetCoins: 15"), 1u);
}

}  // namespace
}  // namespace E2E
