/*
 * Decides from stored statistics and the conditions given to Init whether the prompt may appear,
 * then hands it to the caller's alert or logs it. Init must come first. An answer is written to
 * the store at once, and a rating or rejection blocks Show from then on, while a postponement
 * blocks it only for the cooldown. One flag keeps a second prompt from opening over the first.
 */
#include "vendor/rate-prompt/RateBox.h"

#include <chrono>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vendor::RatePrompt {

namespace {
using Engine::PlayerPrefs;

// An empty function means no override, so the real clock is used. The object is never deleted and
// stays valid during shutdown.
std::function<int64_t()>& ClockOverride() {
    static auto* clock = new std::function<int64_t()>();
    return *clock;
}
std::function<bool()>& InternetOverride() {
    static auto* check = new std::function<bool()>();
    return *check;
}

bool InternetReachable() {
    if (const auto& check = InternetOverride()) return check();
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
}

// 64-bit times as text: the store's integers are 32-bit.
int64_t GetTime(const char* key) {
    const std::string text = PlayerPrefs::GetString(key);
    // 0 stands for "never recorded"; missing, unparsable and out-of-range texts all give it.
    if (text.empty()) return 0;
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}
void SetTime(const char* key, int64_t value) {
    PlayerPrefs::SetString(key, std::to_string(value));
}
}  // namespace

RateBox& RateBox::Instance() {
    static auto* box = new RateBox();
    return *box;
}

int64_t RateBox::Now() {
    if (const auto& now = ClockOverride()) return now();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RateBox::SetClock(std::function<int64_t()> now) {
    ClockOverride() = std::move(now);
}

void RateBox::SetInternetCheck(std::function<bool()> reachable) {
    InternetOverride() = std::move(reachable);
}

std::string RateBox::GetStoreUrl(const std::string& appstoreAppId,
                                 const std::string& playstoreAppId) const {
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer)
        return "https://apps.apple.com/app/id" + appstoreAppId;
    return "https://play.google.com/store/apps/details?id=" + playstoreAppId;
}

void RateBox::Init(const std::string& storeUrl, const RateBoxConditions& conditions,
                   const RateBoxTexts& texts, const RateBoxSettings& settings) {
    storeUrl_ = storeUrl;
    conditions_ = conditions;
    texts_ = texts;
    settings_ = settings;
    // A repeated Init replaces the texts and conditions but does not count another session; after
    // Reset it counts again.
    if (!initialized_) {
        if (GetTime(kInstallTimeKey) == 0) SetTime(kInstallTimeKey, Now());
        PlayerPrefs::SetInt(kSessionCountKey, PlayerPrefs::GetInt(kSessionCountKey) + 1);
    }
    initialized_ = true;
}

void RateBox::IncrementCustomCounter() {
    PlayerPrefs::SetInt(kCustomEventCountKey, PlayerPrefs::GetInt(kCustomEventCountKey) + 1);
}

bool RateBox::CheckConditionsAreMet() const {
    if (!initialized_ || showing_) return false;
    if (PlayerPrefs::GetInt(kAnsweredKey) != 0) return false;
    if (conditions_.requireInternetConnection && !InternetReachable()) return false;
    if (PlayerPrefs::GetInt(kSessionCountKey) < conditions_.minSessionCount) return false;
    if (PlayerPrefs::GetInt(kCustomEventCountKey) < conditions_.minCustomEventsCount) return false;
    const int64_t now = Now();
    if (now - GetTime(kInstallTimeKey) < conditions_.delayAfterInstallInSeconds) return false;
    // Measured on the engine's clock since launch, so SetClock does not affect it.
    if (Engine::Time::realtimeSinceStartupAsDouble() < conditions_.delayAfterLaunchInSeconds)
        return false;
    const int64_t postponed = GetTime(kPostponeTimeKey);
    // Postponed at 1000 with a cooldown of 60, the prompt is refused at 1059 and allowed at 1060.
    if (postponed != 0 && now - postponed < conditions_.postponeCooldownInSeconds) return false;
    return true;
}

bool RateBox::Show() {
    if (!CheckConditionsAreMet()) return false;
    Present();
    return true;
}

bool RateBox::ForceShow() {
    // Skips the stored answer too, so a player who has already rated can see the prompt again.
    if (!initialized_ || showing_) return false;
    Present();
    return true;
}

void RateBox::SetCustomAlert(IAlertAdapter* alert) {
    alert_ = alert;
}

void RateBox::Present() {
    // Set before the alert is shown, and the dismiss handler is registered before it too, so an
    // alert that closes within Show still leaves the flag false.
    showing_ = true;
    ++shownCount_;
    if (alert_) {
        alert_->SetOnDismiss([this] { Dismissed(); });
        alert_->Show(texts_);
        return;
    }
    // The default alert has no screen of its own on this machine: it says what it shows.
    Engine::Debug::Log("RateBox: " + texts_.title + " / " + texts_.message + " [" +
                       texts_.rateButton + "] [" + texts_.postponeButton + "]");
}

void RateBox::Dismissed() {
    showing_ = false;
}

void RateBox::RatePositive() {
    PlayerPrefs::SetInt(kAnsweredKey, 1);
    // Saved before the store opens, since the player leaves the app at that point.
    PlayerPrefs::Save();
    Engine::Application::OpenURL(storeUrl_);
    // A custom alert stays on screen until it reports its dismissal, which clears the flag; the
    // default one has nothing to close.
    if (!alert_) showing_ = false;
}

void RateBox::RateNegative() {
    PlayerPrefs::SetInt(kAnsweredKey, 1);
    PlayerPrefs::Save();
    if (!alert_) showing_ = false;
}

void RateBox::RateNeutral() {
    // Leaves the answered key alone, so the prompt may return after the cooldown.
    SetTime(kPostponeTimeKey, Now());
    PlayerPrefs::Save();
    if (!alert_) showing_ = false;
}

void RateBox::Reset() {
    // Clears members only: the clock and internet overrides stay, and the next Init counts a new
    // session.
    initialized_ = false;
    showing_ = false;
    shownCount_ = 0;
    storeUrl_.clear();
    conditions_ = {};
    texts_ = {};
    settings_ = {};
    alert_ = nullptr;
}

}  // namespace Vendor::RatePrompt
