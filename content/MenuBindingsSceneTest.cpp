// The settings panel as the Game scene builds it: the player's name with its rename button,
// and the button that opens the players' chat group.
#include <gtest/gtest.h>

#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Key.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/PlayerInfos.h"

namespace {

using Engine::Input::InputFeed;
using Engine::UI::TouchScreenKeyboard;

constexpr const char* kPanel = "GameCanvas/SafeArea/Settings";
constexpr const char* kName = "GameCanvas/SafeArea/Settings/Name/NameWrap/Text";

class MenuBindingsSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // Keyboard state is reached through static calls, so it is cleared on both sides of each test:
    // a keyboard left open elsewhere cannot show up here, nor one from here in a later test.
    MenuBindingsSceneTest() { TouchScreenKeyboard::Reset(); }
    ~MenuBindingsSceneTest() override { TouchScreenKeyboard::Reset(); }

    // The saved values go in before the scene loads, so they are already there when its start-up
    // code runs. The function returns void because gtest's ASSERT macros need that.
    void OpenSettings() {
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetString("SavedPlayerName", "Lane Ranger");
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(3);
        Press("GameCanvas/SafeArea/Menu/Home/SettingsButton");
        world.Step(2);
        ASSERT_TRUE(Active(kPanel));
    }
    // Text, key down and key up each get a frame of their own, so the game sees the typed name
    // before Enter and a full press and release.
    void Rename(const std::string& name) {
        InputFeed::Text(name);
        world.Step();
        InputFeed::KeyDown(Engine::Input::Key::Enter);
        world.Step();
        InputFeed::KeyUp(Engine::Input::Key::Enter);
        world.Step(2);
    }
};

TEST_F(MenuBindingsSceneTest, TheSettingsPanelShowsThePlayersNameAndFollowsARename) {
    OpenSettings();
    EXPECT_EQ(Text(kName), "Lane Ranger");
    Press(std::string(kPanel) + "/Name/RenameButton");
    // Without an open keyboard the text fed next would have nowhere to go, so the test stops here.
    ASSERT_TRUE(TouchScreenKeyboard::visible());
    Rename("Pin Wizard");
    // A rename has to reach three places: the live player object, the panel's label and the saved
    // preference.
    EXPECT_EQ(PlayerInfos::Instance()->playerName, "Pin Wizard");
    EXPECT_EQ(Text(kName), "Pin Wizard");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("SavedPlayerName", ""), "Pin Wizard");
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(MenuBindingsSceneTest, TheCommunityButtonOpensTheInviteLinkOfTheBuildSettings) {
    OpenSettings();
    const std::string link = GameBuildSettings::Get().discordInviteUrl;
    // An empty link would leave only the fixed prefix to look for in the log, which says nothing
    // about the address.
    ASSERT_FALSE(link.empty());
    Press(std::string(kPanel) + "/CommunityButton");
    EXPECT_TRUE(Logged("Application.OpenURL: " + link));
    // The rest of the panel is still reachable below it.
    Press(std::string(kPanel) + "/CloseButton");
    EXPECT_FALSE(Active(kPanel));
}

}  // namespace
