/*
 * Carries the ad operations to the plug-in's Java class as static calls by name, and brings its
 * events back through a Java proxy. The constructor fills the process-wide StaticHandles with the
 * class and the proxy, and the operations read the class from there, mostly through CallVoid and
 * CallBool. InitializeSdk, reached through QuavSdkBase::Initialize, gives the proxy to the
 * plug-in. Each onEvent call on that proxy then goes to HandleEventBackgroundCallback.
 */
#include "sdk/ads/quav/QuavSdkAndroid.h"

#include <exception>

#include "engine/android/JavaRuntime.h"
#include "sdk/ads/quav/QuavLogger.h"

namespace Zantry::QUAV::Internal {

using Engine::Android::AndroidJavaClass;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {
// The static set-up runs once per process (main thread only, like every bridge call).
struct StaticHandles {
    // Says that the set-up was attempted, not that it worked: a class or proxy that failed stays
    // null, and later bridges do not try again until ResetStaticHandles.
    bool setUp = false;
    std::unique_ptr<AndroidJavaClass> pluginClass;
    std::shared_ptr<QuavSdkAndroid::BackgroundEventCallbackProxy> callbackProxy;
};
StaticHandles& H() {
    static StaticHandles h;
    return h;
}
}  // namespace

QuavSdkAndroid::BackgroundEventCallbackProxy::BackgroundEventCallbackProxy()
    : AndroidJavaProxy(CallbackInterfaceName) {
    DefineMethod("onEvent", [](const JavaArgs& args) {
        args.Expect(1);
        // The argument is read as nullable because the plug-in may pass no text; ForwardEvent logs
        // that case as invalid event data.
        HandleEventBackgroundCallback(args.NullableString(0));
        return JavaValue();
    });
}

QuavSdkAndroid::QuavSdkAndroid() {
    StaticHandles& h = H();
    if (h.setUp) return;
    h.setUp = true;
    h.pluginClass = PluginClassInstance();
    h.callbackProxy = EventCallbackInstance();
}

std::unique_ptr<AndroidJavaClass> QuavSdkAndroid::PluginClassInstance() {
    try {
        // An exception from opening the class is turned into null, so the bridge is still built
        // and its operations take their fallbacks.
        return std::make_unique<AndroidJavaClass>(PluginClassName);
    } catch (const std::exception& e) {
        QuavLogger::LogError(e);
        return nullptr;
    }
}

std::shared_ptr<QuavSdkAndroid::BackgroundEventCallbackProxy>
QuavSdkAndroid::EventCallbackInstance() {
    try {
        // The bridge fails a proxy whose interface it cannot find, as the device does.
        Engine::Android::JavaRuntime::CheckScriptedFailure(CallbackInterfaceName, "<init>");
        return std::make_shared<BackgroundEventCallbackProxy>();
    } catch (const std::exception& e) {
        QuavLogger::LogError(e);
        return nullptr;
    }
}

const AndroidJavaClass* QuavSdkAndroid::PluginClass() {
    return H().pluginClass.get();
}

std::shared_ptr<QuavSdkAndroid::BackgroundEventCallbackProxy> QuavSdkAndroid::CallbackProxy() {
    return H().callbackProxy;
}

void QuavSdkAndroid::ResetStaticHandles() {
    // Assigning a fresh value clears setUp along with the handles, which is what makes the next
    // constructor open them again.
    H() = StaticHandles{};
}

void QuavSdkAndroid::InitializeSdk() {
    const AndroidJavaClass* plugin = PluginClass();
    std::shared_ptr<BackgroundEventCallbackProxy> proxy = CallbackProxy();
    // Both are needed here: with a class but no proxy the plug-in is not started, though the other
    // operations, which need the class alone, still reach it.
    if (!plugin || !proxy) return;
    // An exception from this call ends in the guard of QuavSdkBase::Initialize, which logs it.
    plugin->CallStatic("initialize", proxy);
}

void QuavSdkAndroid::CallVoid(const std::string& method, const JavaArgs& args) const {
    if (const AndroidJavaClass* plugin = PluginClass()) plugin->CallStaticRaw(method, args);
}

bool QuavSdkAndroid::CallBool(const std::string& method) const {
    const AndroidJavaClass* plugin = PluginClass();
    // False also stands for a missing class, so a caller cannot tell an absent plug-in from an ad
    // that is not ready yet.
    return plugin ? plugin->CallStatic<bool>(method) : false;
}

bool QuavSdkAndroid::IsInitialized() {
    return CallBool("isInitialized");
}

void QuavSdkAndroid::SetDebugModeEnabled(bool enabled) {
    if (!PluginClass()) return;
    CallVoid("setVerboseLogging", JavaArgs({JavaValue(enabled)}));
    // Switching off sends just setVerboseLogging(false); the sampling parameter is not written in
    // that case, so an earlier "100" is not taken back here.
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

void QuavSdkAndroid::SetSdkParameter(const std::string& key, const std::string& value) {
    CallVoid("setSdkParameter", JavaArgs({JavaValue(key), JavaValue(value)}));
}

void QuavSdkAndroid::SetPublisherSignal(const std::string& key, const std::string& value) {
    CallVoid("setPublisherSignal", JavaArgs({JavaValue(key), JavaValue(value)}));
}

void QuavSdkAndroid::SetPublisherSignals(const std::string& json) {
    CallVoid("setPublisherSignals", JavaArgs({JavaValue(json)}));
}

void QuavSdkAndroid::SetTestAdsEnabled(bool enabled) {
    CallVoid("setTestMode", JavaArgs({JavaValue(enabled)}));
}

std::optional<std::string> QuavSdkAndroid::LogSdkDebugInfo() {
    const AndroidJavaClass* plugin = PluginClass();
    if (!plugin) return std::nullopt;
    return plugin->CallStatic<std::optional<std::string>>("logSdkDebugInfo");
}

void QuavSdkAndroid::LoadInterstitial() {
    CallVoid("loadInterstitial", JavaArgs());
}

bool QuavSdkAndroid::IsInterstitialReady() {
    return CallBool("isInterstitialReady");
}

void QuavSdkAndroid::ShowInterstitial() {
    CallVoid("showInterstitial", JavaArgs());
}

void QuavSdkAndroid::LoadRewardedAd() {
    CallVoid("loadRewardedAd", JavaArgs());
}

bool QuavSdkAndroid::IsRewardedAdReady() {
    return CallBool("isRewardedAdReady");
}

void QuavSdkAndroid::ShowRewardedAd() {
    CallVoid("showRewardedAd", JavaArgs());
}

}  // namespace Zantry::QUAV::Internal
