/*
 * Decides when a player is asked for a rating and leaves the asking to the rate-prompt library.
 * Awake copies the settings switch into static state, Start subscribes to the game-played event,
 * and an event passes through OnGamePlayed to TryToShow. Initialize has to follow Awake, since it
 * returns early while the switch is off; it also stores the minimum without which no game count
 * triggers the prompt.
 */
#include "sdk/startup/apprater/AppRater.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/diagnostics/AppRaterLogger.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/rate-prompt/RateBox.h"

namespace Zantry::Moxel {

namespace {
using Core::Diagnostics::AppRaterLogger;
using Internal::Analytics::AnalyticsManager;
using Vendor::RatePrompt::RateBox;
constexpr const char* kTag = "AppRater.cs";
}  // namespace

// The static state starts as off, so calls made before Awake have no effect.
bool AppRater::_isEnabled = false;
int32_t AppRater::_minimumGamesPlayed = 0;

// Absent settings count as disabled. An enabled rater survives scene changes and so keeps its
// subscription.
void AppRater::Awake() {
    const auto settings = ZantrySettings::Get();
    _isEnabled = settings && settings->AndroidAppRaterEnabled;
    if (_isEnabled)
        Engine::World::DontDestroyOnLoad(gameObject());
    else
        gameObject()->SetActive(false);
}

void AppRater::Start() {
    if (!_isEnabled || subscribed_) return;
    subscribed_ = AnalyticsManager::OnGamePlayed().AddOnce(
        Engine::Event<int32_t, bool>::Handler::Bind(this, &AppRater::GamePlayed));
}

// The event outlives this object and its handler is bound to this, so it has to go now; an equal
// handler is bound again for Remove to match.
void AppRater::OnDestroy() {
    if (subscribed_)
        AnalyticsManager::OnGamePlayed().Remove(
            Engine::Event<int32_t, bool>::Handler::Bind(this, &AppRater::GamePlayed));
    subscribed_ = false;
}

void AppRater::GamePlayed(int32_t gameCount, bool isHighscore) {
    OnGamePlayed(gameCount, isHighscore);
}

void AppRater::Initialize(const std::string& appstoreAppId, const std::string& playstoreAppId,
                          int32_t delayAfterLaunchInSeconds, int32_t postponeCooldownInSeconds,
                          int32_t minimumGamesPlayed) {
    if (!_isEnabled) return;
    AppRaterLogger::Main().InfoTag(kTag, "Initializing AppRater-RateBox");
    _minimumGamesPlayed = minimumGamesPlayed;
    auto& box = RateBox::Instance();
    const std::string url = box.GetStoreUrl(appstoreAppId, playstoreAppId);

    Vendor::RatePrompt::RateBoxConditions conditions;
    conditions.requireInternetConnection = true;
    // Sessions and custom events set no minimum here, because the game count is judged in
    // OnGamePlayed.
    conditions.minSessionCount = 0;
    conditions.minCustomEventsCount = 0;
    // One delay serves both waits: with 60, the prompt needs 60 seconds since install and 60 since
    // launch.
    conditions.delayAfterInstallInSeconds = delayAfterLaunchInSeconds;
    conditions.delayAfterLaunchInSeconds = delayAfterLaunchInSeconds;
    conditions.postponeCooldownInSeconds = postponeCooldownInSeconds;

    Vendor::RatePrompt::RateBoxTexts texts;
    texts.title = "Like the game?";
    texts.message = "Please take a moment to rate us.";
    texts.rateButton = "Rate";
    texts.postponeButton = "Later";
    texts.rejectButton = "";

    Vendor::RatePrompt::RateBoxSettings settings;
    settings.useNativeReview = true;
    box.Init(url, conditions, texts, settings);
}

// With a minimum of 5, game 4 does not ask, game 5 does, and game 6 asks only on a high score. A
// minimum below 1 turns this trigger off.
void AppRater::OnGamePlayed(int32_t gameCount, bool isHighscore) {
    const int32_t m = _minimumGamesPlayed;
    if (m >= 1 && gameCount >= m && (gameCount == m || isHighscore)) TryToShow();
}

// The library still checks its own conditions, so this call may show nothing.
void AppRater::TryToShow() {
    if (!_isEnabled) return;
    RateBox::Instance().Show();
}

void AppRater::ForceShow() {
    if (!_isEnabled) return;
    RateBox::Instance().ForceShow();
}

void AppRater::SetCustomAlert(Vendor::RatePrompt::IAlertAdapter* adapter) {
    if (!_isEnabled) return;
    RateBox::Instance().SetCustomAlert(adapter);
}

// Resets only the static values; a living object keeps its subscription.
void AppRater::ResetForTests() {
    _isEnabled = false;
    _minimumGamesPlayed = 0;
}

}  // namespace Zantry::Moxel
