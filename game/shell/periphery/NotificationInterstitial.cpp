/*
 * Chooses a side-mode invitation from the number of completed games and opens the panel of the
 * matching mode. The SDK's init event leads to OnInitFinished, which applies the remote period and
 * the tutorial rule before it reaches ShowNotification, directly or through Show. ShowNotification
 * hides this component's own frame and leaves the display to the mode's manager.
 */
#include "game/shell/periphery/NotificationInterstitial.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/modes/side/PinSurvivalManager.h"
#include "game/shell/GameSession.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

namespace {

// levelId serves as the count of completed games. Without a PlayerInfos the count is 0, which
// matches no invitation.
int CompletedGames() {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos ? infos->levelId : 0;
}

template <class T>
bool TutorialRuns() {
    // A scene without a T counts as one where that tutorial is not running.
    T* tutorial = Engine::FindFirstObjectByType<T>();
    return tutorial && tutorial->IsTutorialActive();
}

void SetActive(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

const char* ToString(InterstitialType type) {
    return type == InterstitialType::OneHunderdPin ? "OneHunderdPin" : "PinSurvival";
}

void NotificationInterstitial::Start() {
    subscribed_ = true;
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &NotificationInterstitial::OnInitFinished));
}

void NotificationInterstitial::OnDestroy() {
    if (!subscribed_) return;
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &NotificationInterstitial::OnInitFinished));
}

void NotificationInterstitial::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const int games = CompletedGames();
    const auto config = RemoteConfig::config;
    // Without a config, the default of a fresh RemoteConfig decides.
    const int period = config ? config->interstitialNotificationPeriod
                              : RemoteConfig{}.interstitialNotificationPeriod;
    // Only the sign of the period matters here. A negative one skips the tutorial test: after 7
    // games, period -1 invites even while a tutorial runs, and period 3 does not.
    if (period < 0) {
        if (games == kOneHundredPinGames) ShowNotification(InterstitialType::OneHunderdPin);
        if (games == kPinSurvivalGames) ShowNotification(InterstitialType::PinSurvival);
        return;
    }
    if (TutorialRuns<TutoUpgrade>() || TutorialRuns<TutoSkills>()) return;
    // Keeps the log line below to the counts that have an invitation; Show would ignore the others
    // by itself.
    if (games != kOneHundredPinGames && games != kPinSurvivalGames) return;
    Show(true);
    GameSession* session = GameSession::Instance();
    Engine::Debug::Log("Show interstitial notification at level " + std::to_string(games) + " : " +
                       std::to_string(session ? session->LoadedLevelsCount() : 0));
}

void NotificationInterstitial::ShowNotification(InterstitialType interstitialType) {
    Engine::Debug::Log(std::string("Show interstitial notification: ") +
                       ToString(interstitialType));
    // The frame is hidden even when the chosen mode's manager is unset, in which case no panel
    // opens.
    SetActive(interstitialWrap.Get(), false);
    SetActive(background.Get(), false);
    if (interstitialType == InterstitialType::OneHunderdPin) {
        if (OneHundredPinManager* mode = oneHunderdPinManager.Get()) mode->ShowInterstitial(true);
    } else if (PinSurvivalManager* mode = pinSurvivalManager.Get()) {
        mode->ShowInterstitial(true);
    }
}

void NotificationInterstitial::Show(bool value) {
    if (value) {
        // The two counts differ, so at most one invitation opens; any other count changes nothing.
        const int games = CompletedGames();
        if (games == kOneHundredPinGames) ShowNotification(InterstitialType::OneHunderdPin);
        if (games == kPinSurvivalGames) ShowNotification(InterstitialType::PinSurvival);
        return;
    }
    SetActive(interstitialWrap.Get(), false);
    if (OneHundredPinManager* mode = oneHunderdPinManager.Get()) mode->ShowInterstitial(false);
    if (PinSurvivalManager* mode = pinSurvivalManager.Get()) mode->ShowInterstitial(false);
    SetActive(background.Get(), false);
}
