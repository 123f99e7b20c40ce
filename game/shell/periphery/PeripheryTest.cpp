// The shell's periphery over a small world: which side-mode invitation a menu load opens,
// the offline freeze and its retry, the console's trigger and steps, the frame-rate
// readings and the photo booth's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/modes/side/PinSurvivalManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/periphery/CharacterPhotoBooth.h"
#include "game/shell/periphery/DebugController.h"
#include "game/shell/periphery/DevelopmentBuild.h"
#include "game/shell/periphery/Fps.h"
#include "game/shell/periphery/InternetConnection.h"
#include "game/shell/periphery/NotificationInterstitial.h"

namespace {

using Engine::GameObject;
using Engine::NetworkReachability;

// Creates a panel or button that starts closed, so a test can see it being switched on.
GameObject* HiddenObject(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// Builds a side mode together with the four objects of its invitation, all hidden. Their names
// derive from `name`, which keeps two modes in one world apart.
template <class Mode>
Mode* SideMode(const std::string& name) {
    auto* mode = GameObject::Create(name)->AddComponent<Mode>();
    mode->interstitialPanel = HiddenObject(name + "Popup");
    mode->interstitialBGPanel = HiddenObject(name + "PopupBackground");
    mode->playForFreeButton = HiddenObject(name + "PlayForFree");
    mode->watchAdButton = HiddenObject(name + "WatchAd");
    return mode;
}

// The pinned build answer and the reachability override are static and outlive a test's world. The
// destructor undoes both, also after a test that stopped at a failed assertion.
class PeripheryTest : public ShellTesting::ShellTest {
protected:
    ~PeripheryTest() override {
        DevelopmentBuild::Pin(std::nullopt);
        Engine::Application::SetInternetReachabilityOverride(std::nullopt);
    }
    PlayerInfos* Infos(int completedGames) {
        // The saved value is written before the component exists, so PlayerInfos finds it when it
        // loads. Its level id is what the invitation code reads as completed games.
        Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        return GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log->lines) n += l == line;
        return n;
    }
};

// ---- the side-mode invitation ----

struct InvitationCase {
    int completedGames;
    // Only its sign changes the outcome: below 0 the tutorial is not looked at.
    int period;
    // Applied to the upgrade tutorial. No skills tutorial is created here, so that one counts as
    // not running.
    bool tutorialActive;
    const char* shown;  // "100", "survival" or ""
};

// Each parameter runs as a test of its own with a new fixture.
class InvitationTest : public PeripheryTest,
                       public ::testing::WithParamInterface<InvitationCase> {};

// Two cases show the order of the checks. For {7, -1, true} the negative period comes first, so
// the running tutorial is ignored and the 100-pin panel opens. For {7, 3, true} the tutorial test
// returns before the count is compared, and nothing opens.
TEST_P(InvitationTest, AMenuLoadOpensTheInvitationOfTheCompletedGamesCount) {
    const InvitationCase& c = GetParam();
    {
        // The config has to be in place before the init event, because OnInitFinished reads it at
        // that moment.
        RemoteConfig::config = std::make_shared<RemoteConfig>();
        RemoteConfig::config->interstitialNotificationPeriod = c.period;
        Infos(c.completedGames);
        auto* hundred = SideMode<OneHundredPinManager>("Hundred");
        auto* survival = SideMode<PinSurvivalManager>("Survival");
        auto* tutorial = GameObject::Create("TutoUpgrade")->AddComponent<TutoUpgrade>();
        auto* notification = GameObject::Create("NotificationInterstitial")
                                 ->AddComponent<NotificationInterstitial>();
        // Both objects start active, so finding them inactive later shows that ShowNotification
        // switched them off.
        notification->interstitialWrap = GameObject::Create("Wrap");
        notification->background = GameObject::Create("Background");
        notification->oneHunderdPinManager = hundred;
        notification->pinSurvivalManager = survival;
        // These frames let the notification's Start run, which subscribes it to the init event.
        world.Step(2);
        // Set after the start frames and before the init event, which is when the tutorial's state
        // is read.
        tutorial->isTutoActive = c.tutorialActive;
        FinishSdkInit();
        world.Step(1);

        const std::string shown = c.shown;
        // Each comparison works both ways: the expected panel has to open and the other has to
        // stay shut.
        EXPECT_EQ(hundred->interstitialPanel->activeSelf(), shown == "100");
        EXPECT_EQ(hundred->interstitialBGPanel->activeSelf(), shown == "100");
        EXPECT_EQ(survival->interstitialPanel->activeSelf(), shown == "survival");
        EXPECT_EQ(Logged("Show interstitial notification: OneHunderdPin"), shown == "100");
        EXPECT_EQ(Logged("Show interstitial notification: PinSurvival"), shown == "survival");
        if (!shown.empty()) {
            // The mode's own panel replaces the frame.
            EXPECT_FALSE(notification->interstitialWrap->activeSelf());
            EXPECT_FALSE(notification->background->activeSelf());
        }
        // The line with the count of scene loads comes only on the non-negative road.
        bool levelLine = false;
        // rfind with position 0 can only match at the start of a line, so this is a starts-with
        // test. The number of loads after the colon is left open.
        for (const auto& l : log->lines)
            levelLine = levelLine || l.rfind("Show interstitial notification at level " +
                                                 std::to_string(c.completedGames) + " : ",
                                             0) == 0;
        // Period 0 counts as non-negative: {7, 0, false} expects the line.
        EXPECT_EQ(levelLine, !shown.empty() && c.period >= 0);
    }
}

// (completed games, period, upgrade tutorial running) -> the invitation shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvitationTest,
    ::testing::Values(InvitationCase{7, 3, false, "100"}, InvitationCase{7, 3, true, ""},
                      InvitationCase{7, -1, true, "100"}, InvitationCase{7, 0, false, "100"},
                      InvitationCase{8, 3, false, ""}, InvitationCase{8, -1, false, ""},
                      InvitationCase{9, 3, false, "survival"},
                      InvitationCase{9, -1, true, "survival"}, InvitationCase{9, 3, true, ""},
                      InvitationCase{0, 3, false, ""}, InvitationCase{6, -1, false, ""}));

// With 9 games Show(true) opens pin survival and leaves the 100-pin panel shut. Show(false) is
// then tried with nothing open, with one panel open and with no modes set.
TEST_F(PeripheryTest, ShowFalseClosesWhicheverPanelIsOpenAndIsHarmlessWithNone) {
    Infos(9);
    auto* hundred = SideMode<OneHundredPinManager>("Hundred");
    auto* survival = SideMode<PinSurvivalManager>("Survival");
    auto* notification =
        GameObject::Create("NotificationInterstitial")->AddComponent<NotificationInterstitial>();
    notification->interstitialWrap = GameObject::Create("Wrap");
    notification->background = GameObject::Create("Background");
    notification->oneHunderdPinManager = hundred;
    notification->pinSurvivalManager = survival;
    world.Step(2);

    // No invitation is open yet, so only the frame, active since its creation, changes.
    notification->Show(false);
    EXPECT_FALSE(hundred->interstitialPanel->activeSelf());
    EXPECT_FALSE(survival->interstitialPanel->activeSelf());
    EXPECT_FALSE(notification->interstitialWrap->activeSelf());
    EXPECT_TRUE(log->errors.empty());

    notification->Show(true);
    // An assertion that stops the test, because closing a panel that never opened would prove
    // nothing.
    ASSERT_TRUE(survival->interstitialPanel->activeSelf());
    notification->Show(false);
    EXPECT_FALSE(survival->interstitialPanel->activeSelf());
    EXPECT_FALSE(survival->interstitialBGPanel->activeSelf());
    EXPECT_FALSE(notification->background->activeSelf());

    // Without modes at all, both directions do nothing.
    notification->oneHunderdPinManager = nullptr;
    notification->pinSurvivalManager = nullptr;
    // With 9 games this still reaches ShowNotification, which skips the null manager.
    notification->Show(true);
    notification->Show(false);
    EXPECT_TRUE(log->errors.empty());
}

// ---- the network requirement ----

class ConnectionTest : public PeripheryTest {
protected:
    // The first check runs inside this call, through the init event. A test that wants that check
    // to find a network has to call Reach before Start.
    void Start(bool required) {
        MonetizationRemoteConfig::config = std::make_shared<MonetizationRemoteConfig>();
        MonetizationRemoteConfig::config->internetConnectionRequired = required;
        connection = GameObject::Create("InternetConnection")->AddComponent<InternetConnection>();
        connection->lostConnectionPopup = HiddenObject("LostConnectionPopup");
        GameObject* retry = GameObject::Create("RetryButton");
        connection->retryButton = retry->AddComponent<Engine::UI::Button>();
        // Counting the events lets a test tell one long outage from several transitions.
        connection->onConnectionLost.Add(Engine::Delegate<void()>::Keyed(this, [this] { ++lost; }));
        connection->onConnectionRestored.Add(
            Engine::Delegate<void()>::Keyed(this, [this] { ++restored; }));
        // InternetConnection::Start has to run before the init event: it subscribes to that event
        // and attaches the listener to retryButton, which is why the button is assigned above.
        world.Step(2);
        FinishSdkInit();
        world.Step(1);
    }
    // The override makes the result independent of the network of the machine that runs the tests.
    void Reach(NetworkReachability r) { Engine::Application::SetInternetReachabilityOverride(r); }
    // Goes through the button rather than calling OnRetry, so the listener attached at start is
    // tested too.
    void Retry() { connection->retryButton->onClick.Invoke(); }
    bool Frozen() const { return Engine::Time::timeScale() == 0; }
    bool PopupShown() const { return connection->lostConnectionPopup->activeSelf(); }

    InternetConnection* connection = nullptr;
    int lost = 0;
    int restored = 0;
};

// With the setting off no first check runs, so no chain exists. The 10 s would have covered three
// checks.
TEST_F(ConnectionTest, WithTheSettingOffGoingOfflineChangesNothing) {
    Start(false);
    Reach(NetworkReachability::NotReachable);
    world.Advance(10);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(lost, 0);
    // The instance is cached at start, whatever the setting says.
    EXPECT_EQ(InternetConnection::Instance(), connection);
}

// Follows one outage from the check that notices it, through frozen time, to the retry that ends
// it, and then begins a second one.
TEST_F(ConnectionTest, OfflineFreezesAtTheNextCheckAndRetryOnceOnlineResumesAtOnce) {
    Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
    Start(true);
    EXPECT_FALSE(Frozen());
    Reach(NetworkReachability::NotReachable);
    // The check at init found a network and booked the next one 3 s later. 2.5 s falls short of
    // it; the further second passes it.
    world.Advance(2.5f);
    EXPECT_FALSE(Frozen()) << "the next check is 3 s after the first";
    world.Advance(1);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(lost, 1);

    // Frozen: the scheduled check never comes; retry while offline changes nothing seen.
    world.Advance(10);
    // Each press runs CheckConnection, which finds no transition but books one more delayed call.
    // Those calls wait in frozen time as well.
    Retry();
    Retry();
    world.Advance(10);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(lost, 1) << "once per transition";

    Reach(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Retry runs the check directly, so no scaled time has to pass before the game resumes.
    Retry();
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(restored, 1);
    // The booked checks run again now. They find the device online and nothing lost, so neither
    // counter moves.
    world.Advance(10);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(lost, 1);

    // Losing it again is a second transition, caught by any of the running chains.
    Reach(NetworkReachability::NotReachable);
    // A little over one interval, so at least one booked check falls due. The first to run freezes
    // time and raises the counter by one.
    world.Advance(3.1f);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(lost, 2);
}

// ---- the console ----

class ConsoleTest : public PeripheryTest {
protected:
    void SetUp() override {
        // The 4 completed games show up as the level id.
        infos = Infos(4);
        debug = GameObject::Create("DebugController")->AddComponent<DebugController>();
        debug->console = HiddenObject("Console");
        debug->hideOnOpen = {GameObject::Create("Menu")};
        // Only two of the labels are set, so each Refresh in these tests also passes over null
        // ones.
        debug->playerCoinsText = GameObject::Create("Coins")->AddComponent<Engine::UI::Label>();
        debug->playerLevelId = GameObject::Create("LevelId")->AddComponent<Engine::UI::Label>();
        world.Step(2);
    }
    PlayerInfos* infos = nullptr;
    DebugController* debug = nullptr;
};

// Five presses leave the count at 5, which does not exceed the limit; the sixth makes it 6, opens
// the console and resets the count.
TEST_F(ConsoleTest, TheSixthPressOpensTheConsoleAndStartsTheCountAgain) {
    DevelopmentBuild::Pin(true);
    for (int i = 0; i < 5; ++i) {
        debug->PressTrigger();
        world.Advance(3);  // presses need not follow closely
    }
    EXPECT_FALSE(debug->console->activeSelf());
    EXPECT_TRUE(debug->hideOnOpen[0]->activeSelf());
    debug->PressTrigger();
    EXPECT_TRUE(debug->console->activeSelf());
    EXPECT_FALSE(debug->hideOnOpen[0]->activeSelf());
    EXPECT_EQ(debug->triggerCount, 0);
    // Opening runs Refresh first, which is what fills the two labels.
    EXPECT_EQ(debug->playerCoinsText->text, "Coins: 100");
    EXPECT_EQ(debug->playerLevelId->text, "Level id: 4");

    // Closing leaves the hidden objects hidden.
    debug->OnToggle(false);
    EXPECT_FALSE(debug->console->activeSelf());
    EXPECT_FALSE(debug->hideOnOpen[0]->activeSelf());
}

// Twelve presses would open the console twice in a development build. Here the count stays 0,
// because PressTrigger returns before it counts.
TEST_F(ConsoleTest, AReleaseBuildNeverOpensTheConsole) {
    DevelopmentBuild::Pin(false);
    for (int i = 0; i < 12; ++i) debug->PressTrigger();
    EXPECT_FALSE(debug->console->activeSelf());
    EXPECT_EQ(debug->triggerCount, 0);
}

// Each type goes up by its step and down again, so a wrong setter, sign or step shows as a wrong
// value, and the next type starts from an unchanged state.
TEST_F(ConsoleTest, EachTypeMovesItsValueByItsStep) {
    struct Case {
        const char* type;
        // Lambdas without captures convert to this plain function pointer.
        int (*value)(const PlayerInfos&);
        int step;
    };
    const Case cases[] = {
        {"coins", [](const PlayerInfos& p) { return p.Coins(); }, 2500},
        {"gems", [](const PlayerInfos& p) { return p.Gems(); }, 500},
        {"skillpoints", [](const PlayerInfos& p) { return p.SkillPoints(); }, 1},
        {"trophies", [](const PlayerInfos& p) { return p.Trophies(); }, 10},
        {"tournamentTrophies", [](const PlayerInfos& p) { return p.TournamentTrophies(); }, 50},
        {"tournamentTickets", [](const PlayerInfos& p) { return p.Tickets(); }, 1},
        {"level", [](const PlayerInfos& p) { return p.PlayerLevel(); }, 1},
        {"levelid", [](const PlayerInfos& p) { return p.LevelId(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Checked against the table in this test, not only through the change it causes.
        EXPECT_EQ(DebugController::Step(c.type), c.step);
        const int before = c.value(*infos);
        debug->PressAdd(c.type);
        EXPECT_EQ(c.value(*infos), before + c.step);
        debug->PressSubstract(c.type);
        EXPECT_EQ(c.value(*infos), before);
    }
    // Checked by its step alone: without a league manager there is no bag, so a press would change
    // no progress.
    EXPECT_EQ(DebugController::Step("lootboxprogress"), 1);
    // The console was never opened, so this text comes from the Refresh at the end of Change.
    EXPECT_EQ(debug->playerCoinsText->text, "Coins: 100");

    // Unknown or wrongly cased types change nothing.
    for (const char* type : {"", "Coins", "xp", "tickets"}) {
        SCOPED_TRACE(type);
        // "tickets" resembles a real type, but the console knows it only as "tournamentTickets".
        EXPECT_EQ(DebugController::Step(type), 0);
        debug->PressAdd(type);
        debug->PressSubstract(type);
        EXPECT_EQ(infos->Coins(), 100);
        EXPECT_EQ(infos->Tickets(), 0);
        EXPECT_EQ(infos->LevelId(), 4);
    }
}

// Taking 2500 from 100 coins stops at 0, while two steps of 1 from 0 skill points reach -2.
TEST_F(ConsoleTest, CoinsStopAtZeroWhileSkillPointsGoNegative) {
    debug->PressSubstract("coins");
    EXPECT_EQ(infos->Coins(), 0);
    // The default of -1 tells a saved 0 from a value that was never saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedCoins", -1), 0);
    debug->PressSubstract("skillpoints");
    debug->PressSubstract("skillpoints");
    EXPECT_EQ(infos->SkillPoints(), -2);
    EXPECT_EQ(debug->playerCoinsText->text, "Coins: 0");
}

// Neither a bag nor a manager is set, so Open takes its error path, after it has closed the
// console.
TEST_F(ConsoleTest, OpeningABagWithoutABagManagerHidesTheConsoleAndSaysSo) {
    debug->console->SetActive(true);
    debug->OpenSpecificLootBox();
    EXPECT_FALSE(debug->console->activeSelf());
    EXPECT_TRUE(Logged("DebugController: no loot bag to open"));
}

// ---- frame rate ----

TEST_F(PeripheryTest, TheFpsLabelRoundsHalvesToTheEvenNeighbour) {
    // 2.5 and 60.5 go down, 3.5 and 59.5 go up. A float holds all four exactly, so the tie rule
    // alone decides.
    const std::pair<float, const char*> cases[] = {
        {2.5f, "FPS: 2"},   {3.5f, "FPS: 4"},   {59.49f, "FPS: 59"},
        {59.5f, "FPS: 60"}, {60.5f, "FPS: 60"}, {0, "FPS: 0"},
    };
    // A component outside any game object is enough here, since Text reads nothing but count.
    Fps fps;
    for (const auto& [count, text] : cases) {
        fps.count = count;
        EXPECT_EQ(fps.Text(), text) << count;
    }
}

// Runs the overlay in a stepped world first, then takes single samples on loose components, where
// the result can be worked out by hand.
TEST_F(PeripheryTest, TheFpsOverlaySmoothsEveryTenthOfASecondIntoItsLabel) {
    auto* fps = GameObject::Create("Fps")->AddComponent<Fps>();
    world.Step(1);
    // No label was assigned, so this is the one Start created.
    ASSERT_TRUE(fps->label);
    auto* rect = fps->label->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(rect->sizeDelta().x, 100);
    EXPECT_EQ(rect->sizeDelta().y, 25);
    // Long enough for dozens of samples at 0.1 s apart.
    world.Advance(5);
    EXPECT_GT(fps->deltaTime, 0);
    EXPECT_NEAR(fps->count, 1.0f / fps->deltaTime, 1e-3f);
    // Sample writes the label right after it updates count, so the two have to agree.
    EXPECT_EQ(fps->label->text, fps->Text());

    Fps step;
    step.Sample(0.1f);
    // A tenth of the way from 0 to 0.1 s.
    EXPECT_FLOAT_EQ(step.deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(step.count, 100);

    ShowFPS show;
    show.text = GameObject::Create("Text")->AddComponent<Engine::UI::Label>();
    show.Sample(0.3f);  // 0.03 s smoothed: 33.3... rounds up
    EXPECT_EQ(show.text->text, "34 FPS\n Spawned count: ");
}

// Both settings begin with other values, so the checks cannot pass by chance. No frame is stepped,
// because Awake runs while the component is being added.
TEST_F(PeripheryTest, TheFrameRateInitializerTurnsVSyncOffAtSixtyFrames) {
    Engine::QualitySettings::vSyncCount = 1;
    Engine::Application::SetTargetFrameRate(30);
    GameObject::Create("FrameRate")->AddComponent<FrameRateInitializer>();
    EXPECT_EQ(Engine::QualitySettings::vSyncCount, 0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
}

// ---- the photo booth ----

TEST_F(PeripheryTest, ABoothWithThreeHairsAndFourSkinsWritesTenShotsInOrder) {
    // Headless frames are blank, but each one is written.
    Engine::RegisterRenderHooks();
    // The booth writes to relative paths, so the working directory moves to a temporary folder for
    // this test and is put back at the end.
    Engine::Testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    auto* booth = GameObject::Create("Booth")->AddComponent<CharacterPhotoBooth>();
    // Each part gets a renderer, because the booth looks one up on it and skips parts that have
    // none.
    auto part = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Engine::MeshRenderer>();
        return go;
    };
    booth->hairMale = part("HairMale");
    booth->hairFemale = part("HairFemale");
    booth->skin = part("Skin");
    booth->shirt = part("Shirt");
    // Separate texture objects, so the pointer comparisons below tell which one is on.
    for (int i = 0; i < 3; ++i)
        booth->hairTextures.push_back(std::make_shared<Engine::Texture2D>(2, 2));
    for (int i = 0; i < 4; ++i)
        booth->skinTextures.push_back(std::make_shared<Engine::Texture2D>(2, 2));
    // One frame runs the booth's Start, which puts on the first textures and begins the delay.
    world.Step(1);
    EXPECT_EQ(booth->hairFemaleRenderer->material()->mainTexture(), booth->hairTextures[0]);
    EXPECT_EQ(booth->skinRenderer->material()->mainTexture(), booth->skinTextures[0]);
    // 0.45 s falls short of the 0.5 s delay. The next 0.1 s passes it, by less than the pause
    // between shots, so exactly one shot is taken.
    world.Advance(0.45f);
    EXPECT_EQ(booth->screenshotCount, 0) << "shooting starts 0.5 s in";
    world.Advance(0.1f);
    EXPECT_EQ(booth->screenshotCount, 1);
    // The female hair is shot first, with the male hair switched off.
    EXPECT_FALSE(booth->hairMale->activeSelf());
    // Ten shots at 0.1 s apart need about one second; the rest leaves room for waits that end on
    // whole frames.
    world.Advance(2);
    // The files may still be in the making, so their existence is checked only after this.
    Engine::ScreenCapture::WaitForPendingWrites();
    // 3 female hairs, 3 male hairs and 4 skins make 10.
    EXPECT_EQ(booth->screenshotCount, 10);
    EXPECT_TRUE(booth->hairMale->activeSelf());
    EXPECT_FALSE(booth->hairFemale->activeSelf());
    // Shoot puts the first hair back before the skin shots but leaves the last skin on.
    EXPECT_EQ(booth->hairMaleRenderer->material()->mainTexture(), booth->hairTextures[0]);
    EXPECT_EQ(booth->skinRenderer->material()->mainTexture(), booth->skinTextures[3]);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Screenshots/photoBooth_" +
                                            std::to_string(i) + ".png"))
            << i;
    // Numbering starts at 0, so a file with number 10 would mean an eleventh shot.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/Screenshots/photoBooth_10.png"));
    std::filesystem::current_path(previous);
}

// No body parts are set, so the booth has no renderers to dress. The two skin textures still give
// two shots.
TEST_F(PeripheryTest, AShotThatCannotBeWrittenIsLoggedAndTheBoothGoesOn) {
    Engine::RegisterRenderHooks();
    Engine::Testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // A file where the folder should be: no shot can be written.
    { std::ofstream("Screenshots") << "in the way"; }
    auto* booth = GameObject::Create("Booth")->AddComponent<CharacterPhotoBooth>();
    booth->skinTextures = {std::make_shared<Engine::Texture2D>(2, 2),
                           std::make_shared<Engine::Texture2D>(2, 2)};
    world.Advance(1);
    Engine::ScreenCapture::WaitForPendingWrites();
    world.Step(2);
    std::filesystem::current_path(previous);
    // The count goes up when a shot is queued, so it reaches 2 although no file could be written.
    EXPECT_EQ(booth->screenshotCount, 2);
    int failed = 0;
    // One error for each shot; only the start of the message is compared, so the file number and
    // the reason stay open.
    for (const auto& e : log->errors)
        failed += e.rfind("Screen capture: could not write 'Screenshots/photoBooth_", 0) == 0;
    EXPECT_EQ(failed, 2);
}

}  // namespace
