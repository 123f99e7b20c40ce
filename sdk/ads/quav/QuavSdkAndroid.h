#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaProxy.h"
#include "sdk/ads/quav/IQuavSdk.h"
#include "sdk/ads/quav/QuavSdkBase.h"

namespace Zantry::QUAV::Internal {

// The bridge to the plug-in's Android class: each operation is one static call by name.
// While the class could not be opened every operation is skipped with its fallback; the
// plug-in's exceptions from calls other than initialize reach the caller.
class QuavSdkAndroid : public QuavSdkBase, public IQuavSdk {
public:
    static constexpr const char* QUAV_PLUGIN_PACKAGE = "io.quav.engineplugin.publisher";
    static constexpr const char* PluginClassName =
        "io.quav.engineplugin.publisher.QuavEnginePlugin";
    static constexpr const char* CallbackInterfaceName =
        "io.quav.engineplugin.publisher.QuavEngineCallback";

    // The plug-in's callback interface: onEvent(String) hands the text to the dispatcher on
    // whatever thread the plug-in calls from.
    class BackgroundEventCallbackProxy : public Engine::Android::AndroidJavaProxy {
    public:
        BackgroundEventCallbackProxy();
    };

    // Opens the class and builds the proxy (the static set-up), logging what fails.
    QuavSdkAndroid();

    void Initialize() override { QuavSdkBase::Initialize(); }
    bool IsInitialized() override;
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override;
    void SetPublisherSignal(const std::string& key, const std::string& value) override;
    void SetPublisherSignals(const std::string& json) override;
    void SetTestAdsEnabled(bool enabled) override;
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;

    // Null when the class could not be opened / the proxy could not be made.
    static const Engine::Android::AndroidJavaClass* PluginClass();
    static std::shared_ptr<BackgroundEventCallbackProxy> CallbackProxy();
    // Forgets both, so the next bridge opens them again (tests).
    static void ResetStaticHandles();

protected:
    void InitializeSdk() override;

private:
    static std::unique_ptr<Engine::Android::AndroidJavaClass> PluginClassInstance();
    static std::shared_ptr<BackgroundEventCallbackProxy> EventCallbackInstance();
    void CallVoid(const std::string& method, const Engine::Android::JavaArgs& args) const;
    bool CallBool(const std::string& method) const;
};

}  // namespace Zantry::QUAV::Internal
