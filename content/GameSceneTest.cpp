#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/InputHooks.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiHooks.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/ShellTestSupport.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/testing/HeldStartUpServices.h"

namespace {

using Engine::GameObject;

class GameSceneTest : public ShellTesting::ShellTest {
protected:
    GameSceneTest() {
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        Engine::Localization::LocalizationSettings::Reset();
        Engine::LoadStages::Clear();
        RegisterGameShellHooks();
        Content::RegisterGameScene();
        Zantry::Moxel::ZantryMoxelBehaviour::Internal::SetServices(
            std::make_shared<Zantry::Moxel::Testing::HeldStartUpServices>());
    }
    ~GameSceneTest() override {
        Engine::LoadStages::Clear();
        Engine::Localization::LocalizationSettings::Reset();
    }
    // What start-up does: the load-time stages, then the first scene at once.
    void Start(int completedGames) {
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
    }
    bool Active(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // The lines of interest, in the order they were written.
    std::vector<std::string> StartUpLines() const {
        auto interesting = [](const std::string& line) {
            for (const char* prefix :
                 {"ShowGameStartLoadingScreen", "GameManager: ", "MainMenuUI: ", "RoundManager: ",
                  "CharacterCreation: ", "PlayerConfig: filled"})
                if (line.rfind(prefix, 0) == 0) return true;
            const std::string filled = "RemoteConfig: filled";
            return line.size() >= filled.size() &&
                   line.compare(line.size() - filled.size(), filled.size(), filled) == 0;
        };
        std::vector<std::string> out;
        for (const auto& line : log->lines)
            if (interesting(line)) out.push_back(line);
        return out;
    }
};

TEST_F(GameSceneTest, FirstLaunchShowsTheMenuAtInitAndCharacterCreationHalfASecondLater) {
    Start(0);
    EXPECT_TRUE(Active("GameCanvas/StartLoadingPanel"));
    FinishSdkInit();
    EXPECT_FALSE(Active("GameCanvas/StartLoadingPanel"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/TutorialButton"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Home/PlayButton"));
    world.Advance(0.6f);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/CharacterCreationUI"));

    const std::vector<std::string> want = {
        "ShowGameStartLoadingScreen: True",
        "MonetizationRemoteConfig: filled",
        "RemoteConfig: filled",
        "LeagueRemoteConfig: filled",
        "PlayerConfig: filled",
        "GameManager: init finished",
        "MainMenuUI: Show True",
        "ShowGameStartLoadingScreen: False",
        "CharacterCreation: Show True",
    };
    EXPECT_EQ(StartUpLines(), want);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(GameSceneTest, WithOneFinishedGameTheLeagueMatchStartsAtOnce) {
    Start(1);
    FinishSdkInit();
    const std::vector<std::string> want = {
        "ShowGameStartLoadingScreen: True",
        "MonetizationRemoteConfig: filled",
        "RemoteConfig: filled",
        "LeagueRemoteConfig: filled",
        "PlayerConfig: filled",
        "GameManager: init finished",
        "MainMenuUI: Show True",
        "RoundManager: TransitionToGame(False, -1)",
        "ShowGameStartLoadingScreen: False",
    };
    EXPECT_EQ(StartUpLines(), want);
    EXPECT_FALSE(Active("SkinCamera"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(GameSceneTest, TheHubIsTheFirstObjectOfTheScene) {
    Start(0);
    GameObject* first = nullptr;
    for (const auto& go : Engine::World::objects())
        if (!go->isKeptAcrossLoads()) {
            first = go.get();
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<GameManager>(), nullptr);
}

// Which keys the table must hold is collected from their uses (LocalizationKeysTest.cpp);
// here the table loads and formats its arguments.
TEST(GameContentTest, TheEnglishTableLoadsAndFormatsItsArguments) {
    Engine::Testing::TestWorld world;
    Engine::Localization::LocalizationSettings::Reset();
    auto table = Engine::Localization::LocalizationSettings::GetStringTable("Game", "en");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLocalizedString("Lootbox.Bag", "Gold"), "Gold Bag");
    Engine::Localization::LocalizationSettings::Reset();
}

TEST(GameContentTest, TheBuildSettingsHaveTheShapesTheServicesExpect) {
    GameBuildSettings::Reload();
    const GameBuildSettings& s = GameBuildSettings::Get();
    // An 8-character live prefix, 65 lowercase hexadecimal digits, a dot, 22 base64url.
    auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
    };
    auto base64url = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    };
    const std::string& key = s.ostrimApiKey;
    ASSERT_EQ(key.size(), 96u);
    EXPECT_TRUE(std::all_of(key.begin() + 8, key.begin() + 73, hex));
    EXPECT_EQ(key[73], '.');
    EXPECT_TRUE(std::all_of(key.begin() + 74, key.end(), base64url));
    ASSERT_EQ(s.ostrimVendorId.size(), 24u);
    EXPECT_TRUE(std::all_of(s.ostrimVendorId.begin(), s.ostrimVendorId.end(), hex));
    EXPECT_EQ(s.discordInviteUrl.rfind("https://", 0), 0u);
}

}  // namespace
