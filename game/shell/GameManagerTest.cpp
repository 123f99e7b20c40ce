/*
 * Runs the hub in a purpose-built scene whose match side only records what it was asked to do. A
 * test saves a number of finished games, launches the scene, lets the SDK finish its init, and
 * then reads object visibility, log order and the recorded calls. Reloads build the scene again,
 * so hub() looks the current hub up on each use. ReplayTest adds consent sources that can change
 * during a test, and the last fixture swaps the resource root to try different build settings.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/match/modes/LeagueSelectUI.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/modes/PvpDuelController.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSession.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/CharacterCreation.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/OstrimStudies.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

// What the match side was asked to do, across scene loads.
struct MatchCalls {
    // One entry per started match, mode first and then difficulty, such as "league -1".
    std::vector<std::string> round;
    int tutorial = 0;
    bool duelTakesPlay = false;
};
// Kept outside the scene because the recorders are rebuilt on each load, while the counts have to
// add up across loads. The fixture's constructor resets it.
MatchCalls calls;

struct RecordingRound : RoundManager {
    void TransitionToGame(bool isClassicMode, int aiDifficultyLevel) override {
        calls.round.push_back(std::string(isClassicMode ? "classic" : "league") + " " +
                              std::to_string(aiDifficultyLevel));
    }
};
// Counts the request without starting a tutorial, so a test can tell one confirmation from two.
struct RecordingTutorial : TutorialManager {
    void TransitionToGame() override { ++calls.tutorial; }
};
struct ScriptedDuel : PvpDuelController {
    bool TryStart() override { return calls.duelTakesPlay; }
};

// The hub's scene, with the match side recorded.
void BuildTestScene() {
    GameManager* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    hub->playerInfos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();

    GameObject* uiObject = GameObject::Create("UI");
    auto* ui = uiObject->AddComponent<GameUIManager>();
    hub->uiManager = ui;
    ui->menuObject = GameObject::Create("Menu");
    ui->loadingScreen = GameObject::Create("Wipe");
    // Starts hidden, so that a test can see the menu sequence switch it on.
    ui->loadingScreen->SetActive(false);

    auto* loading = uiObject->AddComponent<LoadingScreen>();
    loading->loadingScreen = GameObject::Create("StartPanel");
    hub->loadingScreen = loading;

    auto* creation = uiObject->AddComponent<CharacterCreation>();
    creation->characterCreationUI = GameObject::Create("CreationUI");
    creation->characterCreationUI->SetActive(false);
    creation->confirmButton = GameObject::Create("Confirm")->AddComponent<Engine::UI::Button>();
    hub->characterCreation = creation;

    auto* menu = uiObject->AddComponent<MainMenuUI>();
    // The tests read the main menu's visibility from this one object.
    menu->hud.push_back(GameObject::Create("Home"));
    hub->mainMenuUI = menu;

    auto* leagues = uiObject->AddComponent<LeagueSelectUI>();
    leagues->leagueSelectUI = GameObject::Create("LeagueSelect");
    leagues->leagueSelectUI->SetActive(false);
    hub->leagueSelectUI = leagues;

    GameObject* audioObject = GameObject::Create("Audio");
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->audioSource = audioObject->AddComponent<Engine::AudioSource>();
    audio->musicAudioSource = audioObject->AddComponent<Engine::AudioSource>();
    audio->ambientSound = Engine::AudioClip::CreateTone("ambient", 220, 5);
    audio->menuClicButtonSound = Engine::AudioClip::CreateTone("click", 880, 0.3f);

    hub->roundManager = GameObject::Create("Round")->AddComponent<RecordingRound>();
    hub->tutorialManager = GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
    GameObject::Create("Duel")->AddComponent<ScriptedDuel>();
    hub->SkinCamera = GameObject::Create("SkinCamera");
    GameObject* eventSystem = GameObject::Create("EventSystem");
    eventSystem->AddComponent<Engine::UI::EventSystem>();
    hub->eventSystem = eventSystem;
    // The scene builds a session on each load; the reload test checks that the first one is kept
    // and the newer copies go.
    GameObject::Create("GameSession")->AddComponent<GameSession>();
}

class GameManagerTest : public ShellTesting::ShellTest {
protected:
    GameManagerTest() {
        calls = {};
        Engine::SceneManager::RegisterScene("Game", BuildTestScene);
    }
    // A launch with `completedGames` saved: the scene loads and runs its first frame.
    void Launch(int completedGames) {
        // With 0 nothing is written, so a first launch runs without a value saved by this method.
        // Other counts are saved before the load, where the PlayerInfos built with the scene can
        // find them.
        if (completedGames > 0) {
            PlayerPrefs::SetInt("SavedLevelId", completedGames);
            PlayerPrefs::Save();
        }
        Engine::SceneManager::LoadSceneNow("Game");
        world.Step();
    }
    void Reload() {
        // Goes through the hub's own method, so pending delayed calls are cancelled as well. The
        // step then carries out the load, after which pointers to the old scene's objects are
        // stale.
        GameManager::Instance()->LoadNextLevel();
        world.Step();
    }
    GameManager* hub() { return GameManager::Instance(); }
    GameObject* Find(const char* name) { return GameObject::Find(name); }
    // Reads the object's own flag, so a hidden parent makes no difference. An unknown name gives
    // false, just like a hidden object, so a misspelt name would pass an EXPECT_FALSE.
    bool Active(const char* name) {
        for (auto* go : Engine::FindObjectsByType<Engine::Transform>(true))
            if (go->gameObject()->name == name) return go->gameObject()->activeSelf();
        return false;
    }
};

TEST_F(GameManagerTest, CreationSetsTheFrameRateShowsThePanelAndFillsRecordsFirst) {
    // Starts from values other than the hub's, so the checks below can't pass on settings that
    // were already right.
    Engine::Application::SetTargetFrameRate(30);
    Engine::QualitySettings::vSyncCount = 1;
    Launch(0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount, 0);
    EXPECT_TRUE(Active("StartPanel"));
    EXPECT_TRUE(Logged("ShowGameStartLoadingScreen: True"));
    EXPECT_EQ(RemoteConfig::config, nullptr);  // waiting for the SDK

    FinishSdkInit();
    const int monetization = LogIndex("MonetizationRemoteConfig: filled");
    // A negative index would satisfy the "less than" check that follows, so the first line's
    // presence is asserted. Each later index must then exceed one that is at least 0, which proves
    // those lines are present too.
    ASSERT_GE(monetization, 0);
    EXPECT_LT(monetization, LogIndex("RemoteConfig: filled"));
    EXPECT_LT(LogIndex("RemoteConfig: filled"), LogIndex("LeagueRemoteConfig: filled"));
    EXPECT_LT(LogIndex("LeagueRemoteConfig: filled"), LogIndex("PlayerConfig: filled"));
    EXPECT_LT(LogIndex("PlayerConfig: filled"), LogIndex("GameManager: init finished"));
    // The menu is shown before the start panel goes, so there is no gap between the two.
    EXPECT_LT(LogIndex("MainMenuUI: Show True"), LogIndex("ShowGameStartLoadingScreen: False"));
}

TEST_F(GameManagerTest, FirstLaunchOpensCharacterCreationHalfASecondAfterInitThenTheTutorial) {
    Launch(0);
    // Twice the 0.5 s delay passes with no init, which shows that the delay is counted from the
    // end of init and not from the launch.
    world.Advance(1.0f);  // the SDK takes its time: nothing happens before it finishes
    EXPECT_TRUE(Active("StartPanel"));
    EXPECT_FALSE(Active("CreationUI"));

    FinishSdkInit();
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active("StartPanel"));
    // 0.45 s falls just short of the delay; the next 0.1 s makes 0.55 s and passes it.
    world.Advance(0.45f);
    EXPECT_FALSE(Active("CreationUI"));
    world.Advance(0.1f);
    EXPECT_TRUE(Active("CreationUI"));
    EXPECT_FALSE(Active("Menu"));  // the menu root hides behind it

    // The hub's field has a base type without the button, so a cast is needed. Casting to a
    // reference throws if the object is of another type, which fails the test instead of using a
    // null pointer.
    dynamic_cast<CharacterCreation&>(*hub()->characterCreation).confirmButton->onClick.Invoke();
    EXPECT_FALSE(Active("CreationUI"));
    // A count of 1 shows that the hub's action took the place of the screen's default one, which
    // would only have hidden the screen.
    EXPECT_EQ(calls.tutorial, 1);
    EXPECT_TRUE(calls.round.empty());
}

TEST_F(GameManagerTest, AfterExactlyOneGameEveryLoadStartsALeagueMatchAtOnce) {
    Launch(1);
    FinishSdkInit();
    // The hub passes false for classic mode and -1 as the difficulty, which the recorder writes as
    // this text.
    EXPECT_EQ(calls.round, std::vector<std::string>{"league -1"});
    EXPECT_FALSE(Active("SkinCamera"));
    EXPECT_FALSE(Active("StartPanel"));
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_EQ(audio->musicAudioSource->clip, audio->ambientSound);

    // A reload: the SDK has finished, so the handler runs during the hub's first frame.
    Reload();
    // The second match is recorded within the reload's single step, with no further FinishSdkInit.
    EXPECT_EQ(calls.round.size(), 2u);
    EXPECT_FALSE(Active("StartPanel"));
    // Long enough for a 0.5 s creation call to have run if this path had scheduled one.
    world.Advance(1.0f);
    EXPECT_FALSE(Active("CreationUI"));
    EXPECT_EQ(calls.tutorial, 0);
}

TEST_F(GameManagerTest, WithMoreFinishedGamesTheMenuSimplyStays) {
    // Two is the smallest count that is neither a first launch nor the load after the tutorial
    // game.
    Launch(2);
    FinishSdkInit();
    world.Advance(1.0f);
    EXPECT_TRUE(Active("Home"));
    // Only the path that starts a league match switches this camera off.
    EXPECT_TRUE(Active("SkinCamera"));
    EXPECT_FALSE(Active("CreationUI"));
    EXPECT_TRUE(calls.round.empty());
    EXPECT_EQ(calls.tutorial, 0);
}

TEST_F(GameManagerTest, ThePlayButtonOpensTheLeaguesUnlessTheDuelTakesIt) {
    Launch(3);
    FinishSdkInit();
    // The scripted duel reads this flag at each press, so one hub can be tested both ways.
    calls.duelTakesPlay = true;
    hub()->PressPlayButton();
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active("LeagueSelect"));

    calls.duelTakesPlay = false;
    hub()->PressPlayButton();
    EXPECT_FALSE(Active("Home"));
    EXPECT_TRUE(Active("LeagueSelect"));
    AudioManager* audio = AudioManager::Instance();
    // The click has to arrive on the effects source, not on the music source.
    EXPECT_EQ(audio->audioSource->clip, audio->menuClicButtonSound);
    EXPECT_TRUE(audio->audioSource->isPlaying());
}

TEST_F(GameManagerTest, TheMenuSequenceCancelsEveryCallPlaysHalfTheWipeAndReloads) {
    Launch(2);
    FinishSdkInit();
    GameObject* kept = GameObject::Create("Kept");
    // The owner survives scene loads, so its destruction can't be what stops the call.
    Engine::DontDestroyOnLoad(kept);
    bool ran = false;
    ActionScheduler::DelayedCall(0.3f, kept, [&] { ran = true; });
    const int before = hub()->GetInstanceID();

    hub()->LoadMenuSequence();
    EXPECT_TRUE(Active("Wipe"));
    world.Advance(0.4f);
    // At 0.4 s the 0.3 s call is overdue and the scene has not been reloaded yet, so only
    // CancelAll can have stopped it.
    EXPECT_FALSE(ran);
    EXPECT_EQ(hub()->GetInstanceID(), before);  // the reload waits for the half wipe
    // 0.6 s in total, past the 0.5 s half wipe, so the reload has happened.
    world.Advance(0.2f);
    EXPECT_NE(hub()->GetInstanceID(), before);
    EXPECT_FALSE(ran);
}

TEST_F(GameManagerTest, RestartAndNextLevelReloadTheSceneAndTheSessionCountsEveryLoad) {
    Launch(0);
    FinishSdkInit();
    // This pointer is used across the reloads below, which works only because the session object
    // is kept.
    GameSession* session = GameSession::Instance();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->loadedLevels, std::vector<int>{0});

    // The saved level count goes from 0 to 1 before the restart and from 1 to 2 before the next
    // reload. The last reload comes without a finished game, so the session sees 0, 1, 2, 2.
    PlayerInfos::Instance()->SetLevelCompleted();
    // Ids are compared rather than pointers, since a new hub could be given the old one's address.
    const int first = hub()->GetInstanceID();
    hub()->RestartLevel();
    world.Step();
    EXPECT_NE(hub()->GetInstanceID(), first);
    PlayerInfos::Instance()->SetLevelCompleted();
    Reload();
    Reload();

    EXPECT_EQ(GameSession::Instance(), session);  // kept; the new scenes' copies gave way
    EXPECT_EQ(Engine::FindObjectsByType<GameSession>().size(), 1u);
    EXPECT_EQ(session->loadedLevels, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(session->LoadedLevelsCount(), 4);
    // Level 1 was loaded once, which counts as a first load. Level 2 was loaded twice and level 5
    // not at all, and both give false.
    EXPECT_TRUE(session->IsFirstLevelLoad(1));
    EXPECT_FALSE(session->IsFirstLevelLoad(2));
    EXPECT_FALSE(session->IsFirstLevelLoad(5));
}

TEST_F(GameManagerTest, WithASecondEventSystemTheHubRemovesItsOwn) {
    GameObject* kept = GameObject::Create("SdkEventSystem");
    kept->AddComponent<Engine::UI::EventSystem>();
    // Made before the launch and kept through it, so the hub's Start finds two event systems.
    Engine::DontDestroyOnLoad(kept);
    Launch(2);
    // Gives the hub's request to destroy its event system a further frame to take effect before
    // the lookup.
    world.Step();
    EXPECT_EQ(Find("EventSystem"), nullptr);
    EXPECT_NE(Find("SdkEventSystem"), nullptr);
}

class ReplayTest : public GameManagerTest {
protected:
    ReplayTest() {
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        // The lambdas read the fixture's fields on each call, so a test can change the consent
        // midway without installing them again.
        b.userRequestedToBeForgotten = [this] { return forgotten; };
        b.analyticsConsentGiven = [this] { return analyticsConsent; };
        // The session takes a configuration only on the Ios kind.
        Ostrim::Internal::SetPlatform(OstrimCore::OstrimPlatformKind::Ios);
        GameManager::replaySources().analyticsUserId = [] { return std::string("user-42"); };
    }
    // An empty optional means there is no record at all, which hands the decision to the analytics
    // consent.
    void SetConsents(std::optional<GameManager::ReplaySources::GdprConsents> consents) {
        GameManager::replaySources().gdprConsents = [consents] { return consents; };
    }
    // Passing no grants still makes a record, one without a grant map, and the hub treats that as
    // a refusal.
    static GameManager::ReplaySources::GdprConsents Grants(
        std::optional<GameManager::ReplaySources::VendorGrants> grants) {
        return {std::move(grants)};
    }
    // The names of the events the replay session holds.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        // The session has no buffer until it is configured, and the list is then empty.
        if (auto buffer = OstrimCore::OstrimSession::Shared().Buffer())
            for (const auto& e : buffer->Events()) names.push_back(e.Name);
        return names;
    }

    bool forgotten = false;
    bool analyticsConsent = false;
};

TEST_F(ReplayTest, TheConsentDecidesAsTheConsentPlatformAndTheSdkSay) {
    using VendorGrants = GameManager::ReplaySources::VendorGrants;
    const std::string vendor = GameManager::OstrimVendorId();
    // The rows below use this id as their map key, so the test stops if the build settings gave
    // none.
    ASSERT_FALSE(vendor.empty());
    struct Case {
        const char* name;
        bool forgotten;
        std::optional<GameManager::ReplaySources::GdprConsents> consents;
        bool analyticsConsent;
        bool want;
    };
    // The vendor rows set the analytics answer against the expected result, so a pass shows which
    // source decided: "vendor granted" expects true with analytics false, and "vendor refused"
    // expects false with analytics true.
    const std::vector<Case> cases = {
        {"forgotten wins", true, Grants(VendorGrants{{vendor, true}}), true, false},
        {"vendor granted", false, Grants(VendorGrants{{vendor, true}}), false, true},
        {"vendor refused", false, Grants(VendorGrants{{vendor, false}}), true, false},
        {"vendor missing", false, Grants(VendorGrants{{"other", true}}), true, false},
        {"empty entry", false, Grants(VendorGrants{{vendor, std::nullopt}}), true, false},
        {"no grant map", false, Grants(std::nullopt), true, false},
        {"no record, analytics yes", false, std::nullopt, true, true},
        {"no record, analytics no", false, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        forgotten = c.forgotten;
        analyticsConsent = c.analyticsConsent;
        SetConsents(c.consents);
        EXPECT_EQ(GameManager::HasOstrimConsent(), c.want) << c.name;
    }
}

TEST_F(ReplayTest, ReplayIsConfiguredOncePerProcessAndAWithdrawnConsentDisablesIt) {
    // This test installs no consent record, so the analytics answer decides throughout.
    analyticsConsent = true;
    Launch(2);
    FinishSdkInit();
    Reload();
    Reload();

    const auto& session = OstrimCore::OstrimSession::Shared();
    const std::string key = GameBuildSettings::Get().ostrimApiKey;
    ASSERT_TRUE(session.IsConfigured());
    EXPECT_TRUE(session.IsEnabled());
    EXPECT_EQ(session.ApiKey(), key);
    EXPECT_EQ(key.size(), 96u);
    EXPECT_TRUE(session.Options().SessionReplayEnabled);
    EXPECT_EQ(session.Options().Fps, 15);
    EXPECT_EQ(session.Options().ShortSide, 720);
    EXPECT_EQ(session.UserId(), "user-42");
    // Configured once: one launch event across the reloads.
    EXPECT_EQ(Events(), std::vector<std::string>{"game_launch"});
    EXPECT_EQ(session.Buffer()->Events()[0].UserId, "user-42");
    // The log is searched after the launch and both reloads, so a key written at any of those
    // points would be found.
    for (const auto& line : log->lines) EXPECT_EQ(line.find(key), std::string::npos) << line;

    Zantry::Moxel::ZantryMoxel::Internal::RaisePrivacyClosed();  // consent kept
    EXPECT_TRUE(session.IsEnabled());
    analyticsConsent = false;
    Zantry::Moxel::ZantryMoxel::Internal::RaisePrivacyClosed();
    // The second event arrives when replay is already off and the handler returns early.
    Zantry::Moxel::ZantryMoxel::Internal::RaisePrivacyClosed();
    EXPECT_FALSE(session.IsEnabled());
    EXPECT_TRUE(OstrimCore::OstrimStudies::IsDisabled());
    EXPECT_FALSE(GameManager::ostrimEnabled);

    analyticsConsent = true;  // nothing turns it on again in this process
    // The reload's init handler stops at the flag for a consent already checked, and the privacy
    // handler does nothing while replay is off, so neither path can enable it again.
    Reload();
    Zantry::Moxel::ZantryMoxel::Internal::RaisePrivacyClosed();
    EXPECT_FALSE(session.IsEnabled());
    EXPECT_EQ(Events(), std::vector<std::string>{"game_launch"});
    EXPECT_FALSE(GameManager::ostrimEnabled);
}

TEST_F(ReplayTest, WithoutConsentNothingIsConfigured) {
    // Analytics consent is set to true alongside, so the refusal can only come from the request to
    // be forgotten.
    forgotten = true;
    analyticsConsent = true;
    Launch(2);
    FinishSdkInit();
    EXPECT_FALSE(OstrimCore::OstrimSession::Shared().IsConfigured());
    EXPECT_TRUE(Events().empty());
    // The check counts as done even though it ended in a refusal.
    EXPECT_TRUE(GameManager::ostrimConsentChecked);
    EXPECT_FALSE(GameManager::ostrimEnabled);
}

// The build's own kind: the game configures and logs with consent, and the session keeps
// nothing of it.
TEST_F(ReplayTest, OnThisPlatformTheGamesCallsLeaveNoTrace) {
    // Takes back the platform kind that the fixture's constructor forced.
    Ostrim::Internal::SetPlatform(std::nullopt);
    analyticsConsent = true;
    Launch(2);
    FinishSdkInit();
    // The hub's flag records that it made its calls, not that the session accepted them.
    EXPECT_TRUE(GameManager::ostrimEnabled);
    const auto& session = OstrimCore::OstrimSession::Shared();
    EXPECT_FALSE(session.IsConfigured());
    EXPECT_EQ(session.Buffer(), nullptr);
    EXPECT_EQ(session.UserId(), std::nullopt);
    EXPECT_EQ(OstrimCore::OstrimStudies::RememberedUserId(), "user-42");
    // Walks the whole data folder, so a replay file in a subfolder would be noticed too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world.dataPath())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("replay"), std::string::npos) << name;
    }
}

}  // namespace

namespace {

// The chat-group button opens the link of the build settings; a build without one says so
// and opens nothing.
class GameManagerChatGroupTest : public ShellTesting::ShellTest {
protected:
    // The old root is saved in the initializer list, before the body points resources at the empty
    // temporary folder.
    GameManagerChatGroupTest() : oldRoot(Engine::Resources::root()) {
        Engine::Resources::SetRoot(dir.path());
    }
    ~GameManagerChatGroupTest() override {
        Engine::Resources::SetRoot(oldRoot);
        // The settings are cached for the whole process; without this, values read from the
        // temporary folder would carry over into later tests.
        GameBuildSettings::Reload();
    }
    bool LoggedStart(const std::string& prefix) const {
        for (const auto& line : log->lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    Engine::Testing::TempDir dir;
    std::string oldRoot;
};

TEST_F(GameManagerChatGroupTest, OpenDiscordOpensTheBuildSettingsLinkOrNothing) {
    struct Case {
        const char* json;
        const char* opened;  // nullptr: nothing opened
    };
    // An empty link and an absent field end the same way, because an absent field keeps its empty
    // default.
    const Case cases[] = {
        {R"({"discordInviteUrl": "https://chat.example.test/join"})",
         "Application.OpenURL: https://chat.example.test/join"},
        {R"({"discordInviteUrl": ""})", nullptr},
        {R"({})", nullptr},
    };
    auto* hub = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the settings are read.
        std::ofstream(std::filesystem::path(dir.path()) / "GameBuildSettings.json") << c.json;
        // Drops the cached values; otherwise the first row's link would be served for the other
        // rows too.
        GameBuildSettings::Reload();
        // Cleared for each row, so a line logged by an earlier one can't satisfy or spoil the
        // checks.
        log->lines.clear();
        hub->OpenDiscord();
        if (c.opened) {
            EXPECT_TRUE(Logged(c.opened));
        } else {
            // Only the prefix is tested, so opening any link at all would fail here.
            EXPECT_FALSE(LoggedStart("Application.OpenURL:"));
            EXPECT_TRUE(Logged("GameManager: no chat-group invite link in the build settings"));
        }
    }
}

}  // namespace
