/*
 * Steers a scene load from start-up to the first screen, and handles the later reloads. Awake sets
 * up the frame settings and remote records, Start subscribes to the SDK's init event, and
 * OnInitFinished picks character creation, an immediate league match or the plain menu by the
 * number of finished games. Replay consent and the play button's take-over live in static state,
 * so they outlast the hub, which is rebuilt with each scene load.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/match/modes/LeagueSelectUI.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CharacterCreation.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/IInputTrail.h"
#include "game/shell/LeagueRemoteConfig.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MainMenuUI.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

namespace {
Engine::Ref<GameManager> instance;
constexpr int kGameScene = 0;
constexpr float kCharacterCreationDelay = 0.5f;
constexpr float kMenuWipe = 0.5f;

}  // namespace

GameManager* GameManager::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<GameManager>();
    return instance.Get();
}

std::string GameManager::OstrimApiKey() {
    return GameBuildSettings::Get().ostrimApiKey;
}
std::string GameManager::OstrimVendorId() {
    return GameBuildSettings::Get().ostrimVendorId;
}

GameManager::ReplaySources& GameManager::replaySources() {
    // Created on first use and kept for the whole process; callers assign its functions through
    // the returned reference.
    static ReplaySources sources;
    return sources;
}

PlayerInfos* GameManager::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

void GameManager::Awake() {
    if (!instance) instance = this;
    Engine::QualitySettings::vSyncCount = 0;
    Engine::Application::SetTargetFrameRate(60);
    if (loadingScreen) loadingScreen->ShowGameStartLoadingScreen(true);
    // Every other game handler reads these records, and handlers run in subscription order.
    MonetizationRemoteConfig::Init();
    RemoteConfig::Init();
    LeagueRemoteConfig::Init();
    PlayerConfig::Init();
}

void GameManager::Start() {
    // The scene's own event system counts as one, so a second means another is present, for
    // example one kept across loads, and the scene's own gives way.
    if (Engine::FindObjectsByType<Engine::UI::EventSystem>().size() > 1 && eventSystem)
        Engine::Destroy(eventSystem.Get());
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &GameManager::OnInitFinished));
}

void GameManager::OnDestroy() {
    // Binding the same object and method again gives the delegate to remove; left in place, it
    // would still point at this destroyed hub.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &GameManager::OnInitFinished));
    if (instance.Get() == this) instance = nullptr;
}

void GameManager::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    Engine::Debug::Log("GameManager: init finished");
    if (mainMenuUI) mainMenuUI->Show(true);

    PlayerInfos* infos = Infos();
    // Without a PlayerInfos the count is 0, which is treated like a first launch.
    const int completedGames = infos ? infos->levelId : 0;
    if (completedGames == 0 && Engine::SceneManager::GetActiveScene().buildIndex == kGameScene) {
        Engine::Ref<GameManager> self = this;
        ActionScheduler::DelayedCall(kCharacterCreationDelay, gameObject(), [self] {
            // The hub or the screen may be gone when the delay ends, so both are tested again.
            if (!self || !self->characterCreation) return;
            Engine::Ref<CharacterCreation> creation = self->characterCreation;
            creation->Show(true);
            // This replaces the screen's default action, which did the hiding, so the new one has
            // to hide the screen itself before the tutorial starts.
            creation->SetConfirmAction([self, creation] {
                if (creation) creation->Show(false);
                if (self && self->tutorialManager) self->tutorialManager->TransitionToGame();
            });
        });
    } else if (completedGames == 1) {
        // Right after the tutorial game, and on every load until that league game is
        // finished, the league match starts at once.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbiantSound();
        if (SkinCamera) SkinCamera->SetActive(false);
        GameManager* hub = Instance();
        if (hub && hub->roundManager) {
            hub->roundManager->TransitionToGame(false, -1);
            // The start panel still hides the menu: the wipe is already over it when the
            // panel goes, so the menu never shows before the match.
            if (uiManager) uiManager->PlaceLoadingScreen();
        } else
            Engine::Debug::LogWarning("GameManager: no round manager to start the match");
    }

    // The panel goes last, when the menu or the match is already set up beneath it.
    if (loadingScreen) loadingScreen->ShowGameStartLoadingScreen(false);
    ConfigureReplayOnce();
}

void GameManager::ConfigureReplayOnce() {
    if (ostrimConsentChecked) return;
    // Set before consent is known, so a refusal at this point also stands for the rest of the
    // process. Later loads return above and don't subscribe to the privacy event a second time.
    ostrimConsentChecked = true;
    ZantryMoxel::SubscribeToOnPrivacyClosed(&GameManager::OnOstrimPrivacyClosed);
    if (!HasOstrimConsent()) return;
    ostrimEnabled = true;
    OstrimCore::OstrimOptions options;
    options.SessionReplayEnabled = true;
    Ostrim::Configure(OstrimApiKey(), options);
    auto& userId = replaySources().analyticsUserId;
    Ostrim::SetUserId(userId ? userId() : std::string());
    Ostrim::Log("game_launch", nullptr);
}

bool GameManager::HasOstrimConsent() {
    // A request to be forgotten outranks everything else. After it, a GDPR record decides alone if
    // there is one: a vendor entry of false gives false even when analytics consent is true. The
    // analytics answer counts only when there is no record.
    if (ZantryMoxel::UserRequestedToBeForgotten()) return false;
    auto& source = replaySources().gdprConsents;
    if (auto consents = source ? source() : std::nullopt) {
        if (!consents->vendorGrants) return false;
        auto it = consents->vendorGrants->find(OstrimVendorId());
        // An absent vendor and an entry without a value both count as refusal.
        if (it == consents->vendorGrants->end() || !it->second) return false;
        return *it->second;
    }
    return ZantryMoxel::AnalyticsConsentGiven();
}

void GameManager::OnOstrimPrivacyClosed() {
    // Acts only on the change from enabled to withdrawn, so closing the screen with consent kept,
    // or closing it again after a withdrawal, changes nothing.
    if (!ostrimEnabled || HasOstrimConsent()) return;
    ostrimEnabled = false;
    Ostrim::Disable();
}

void GameManager::LoadScene() {
    Engine::SceneManager::LoadSceneAsync(kGameScene, Engine::LoadSceneMode::Single);
}

void GameManager::LoadNextLevel() {
    ActionScheduler::CancelAll();
    LoadScene();
}

void GameManager::RestartLevel() {
    LoadScene();
}

void GameManager::LoadMenuSequence() {
    // Has to come before the reload is scheduled below, or it would cancel that call as well.
    ActionScheduler::CancelAll();
    if (uiManager) uiManager->TriggerLoadingScreen(true, false, kMenuWipe);
    ActionScheduler::DelayedCall(kMenuWipe, gameObject(), [] { LoadScene(); });
}

void GameManager::LoadTutorial() {
    if (tutorialManager) tutorialManager->TransitionToGame();
}

std::function<bool()>& GameManager::playButtonTakeOver() {
    static std::function<bool()> takeOver;
    return takeOver;
}

void GameManager::PressPlayButton() {
    // When the duel takes the press, the menu stays as it is and this method plays no click.
    if (const auto& takeOver = playButtonTakeOver(); takeOver && takeOver()) return;
    if (mainMenuUI) mainMenuUI->Show(false);
    if (leagueSelectUI) leagueSelectUI->Show(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

void GameManager::OpenDiscord() {
    const std::string& link = GameBuildSettings::Get().discordInviteUrl;
    if (link.empty()) {
        Engine::Debug::LogWarning("GameManager: no chat-group invite link in the build settings");
        return;
    }
    Engine::Application::OpenURL(link);
}

void GameManager::SetPlayerInstances(Ball* ball) {
    IInputTrail* trail =
        inputTrail ? inputTrail.Get() : Engine::FindFirstObjectByType<IInputTrail>(true);
    if (trail)
        trail->SetPlayerBall(ball);
    else
        Engine::Debug::LogWarning("GameManager: no finger trail to follow the player's ball");
}

// Nothing in the game pauses through the hub; both keep the game running.
void GameManager::PauseGame() {
    Engine::Time::SetTimeScale(1);
}
void GameManager::ResumeGame() {
    Engine::Time::SetTimeScale(1);
}
