/*
 * Replaces a real mediation adapter with one that calls no ad SDK. Commands are appended to calls
 * in the order they arrive, while queries answer preset values and leave no entry. A test finishes
 * initialisation itself by invoking sdkInitialized after Initialize has stored it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/contract/IMediationAdapter.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A mediation adapter for tests: records every call as text, keeps the SDK-initialised
// callback for the test to call.
class FakeMediationAdapter final : public IMediationAdapter {
public:
    explicit FakeMediationAdapter(MediationType type = MediationType::MaxAds) : type(type) {}

    MediationType GetMediationType() const override { return type; }
    void Initialize(std::shared_ptr<IAdsConfigurationProvider> provider,
                    std::function<void()> sdkInitialized) override {
        calls.push_back("Initialize");
        configurationProvider = std::move(provider);
        // The parameter hides the member of the same name, hence this->; before Initialize the
        // member is empty and must not be called.
        this->sdkInitialized = std::move(sdkInitialized);
    }
    void SetConsent(bool consent, bool ccpa) override {
        // Two digits, consent then ccpa: consent true and ccpa false gives SetConsent:10.
        calls.push_back(std::string("SetConsent:") + (consent ? "1" : "0") + (ccpa ? "1" : "0"));
    }
    void SetUserId(const std::string& userId) override { calls.push_back("SetUserId:" + userId); }
    // Answers that there are no keys, and the call is not recorded.
    std::optional<Keys> GetKeys() override { return std::nullopt; }
    std::string GetAdQualitySdkName() override { return ""; }
    std::string GetAdQualitySdkStatus() override { return ""; }
    bool HasDebugger() override { return false; }
    void ShowDebugger() override { calls.push_back("ShowDebugger"); }
    void OnApplicationPause(bool paused) override {
        calls.push_back(std::string("OnApplicationPause:") + (paused ? "1" : "0"));
    }
    void SetMuteAds(bool mute) override {
        calls.push_back(std::string("SetMuteAds:") + (mute ? "1" : "0"));
    }

    MediationType type;
    std::vector<std::string> calls;
    std::shared_ptr<IAdsConfigurationProvider> configurationProvider;
    std::function<void()> sdkInitialized;
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
