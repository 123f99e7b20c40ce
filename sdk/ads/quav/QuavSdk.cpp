/*
 * Turns static calls into virtual calls on one Internal::IQuavSdk, so callers hold no object and
 * see no Java types. Singleton() owns the pointer, Instance() fills it when it is empty, and
 * ResetForTests() empties it again. Settings and queries do not wait for Initialize(): whichever
 * forwarding call comes first builds the bridge.
 */
#include "sdk/ads/quav/QuavSdk.h"

#include "sdk/ads/quav/QuavSdkAndroid.h"
#include "sdk/ads/quav/QuavVersion.h"

namespace Zantry::QUAV {

namespace {
// Not locked: every caller is on the main thread.
std::unique_ptr<QuavSdk>& Singleton() {
    // Built at first use, so a call from another file's static initialiser still finds the pointer
    // constructed.
    static std::unique_ptr<QuavSdk> instance;
    return instance;
}
}  // namespace

QuavSdk::QuavSdk() : platformSdk_(std::make_unique<Internal::QuavSdkAndroid>()) {}

QuavSdk& QuavSdk::Instance() {
    std::unique_ptr<QuavSdk>& instance = Singleton();
    // new instead of make_unique, which cannot reach the private constructor.
    if (!instance) instance.reset(new QuavSdk());
    return *instance;
}

std::string QuavSdk::PluginVersion() {
    // Read straight from QuavVersion, so asking for the version does not build the bridge.
    return QuavVersion::EnginePluginVersion;
}

void QuavSdk::Initialize() {
    Internal::IQuavSdk& sdk = Instance().platformSdk();
    // Sent ahead of the start, so the plug-in has the parameter before its initialize call
    // arrives.
    sdk.SetSdkParameter("enable_self_attribution_tracking", "true");
    sdk.Initialize();
}

bool QuavSdk::IsSdkInitialized() {
    return Instance().platformSdk().IsInitialized();
}

void QuavSdk::SetTestAdsEnabled(bool enabled) {
    Instance().platformSdk().SetTestAdsEnabled(enabled);
}

void QuavSdk::SetDebugModeEnabled(bool enabled) {
    Instance().platformSdk().SetDebugModeEnabled(enabled);
}

void QuavSdk::SetSdkParameter(const std::string& key, const std::string& value) {
    Instance().platformSdk().SetSdkParameter(key, value);
}

void QuavSdk::SetPublisherSignal(const std::string& key, const std::string& value) {
    Instance().platformSdk().SetPublisherSignal(key, value);
}

void QuavSdk::SetPublisherSignals(const std::string& json) {
    Instance().platformSdk().SetPublisherSignals(json);
}

std::optional<std::string> QuavSdk::LogSdkStateSnapshot() {
    return Instance().platformSdk().LogSdkDebugInfo();
}

void QuavSdk::LoadInterstitial() {
    Instance().platformSdk().LoadInterstitial();
}

bool QuavSdk::IsInterstitialReady() {
    return Instance().platformSdk().IsInterstitialReady();
}

void QuavSdk::ShowInterstitial() {
    Instance().platformSdk().ShowInterstitial();
}

void QuavSdk::LoadRewardedAd() {
    Instance().platformSdk().LoadRewardedAd();
}

bool QuavSdk::IsRewardedAdReady() {
    return Instance().platformSdk().IsRewardedAdReady();
}

void QuavSdk::ShowRewardedAd() {
    Instance().platformSdk().ShowRewardedAd();
}

void QuavSdk::ResetForTests() {
    // Both resets are needed: a new bridge opens the class and the proxy only while the static
    // setUp flag is false, so dropping the singleton alone would leave the next bridge on the old
    // handles.
    Singleton().reset();
    Internal::QuavSdkAndroid::ResetStaticHandles();
}

}  // namespace Zantry::QUAV
