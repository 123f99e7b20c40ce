/*
 * Stands in for the privacy core in tests: calls that would start work finish at once or do
 * nothing. The answers a test can vary sit in fields inherited from PrivacyCore, which SetConsents
 * and SetIds write directly. A test calls those setters before the code under test reads the
 * values.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sys/Tasks.h"
#include "sdk/startup/privacy/PrivacyCore.h"

namespace Zantry::Moxel::Privacy::Testing {

// A privacy core that does nothing and answers from the shared state, which a test sets
// through the setters; fakes override what they need.
class StubPrivacyCore : public PrivacyCore {
public:
    // The task is already complete when returned, so awaiting it needs no further work.
    Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings>) override {
        return Engine::Tasks::CompletedTask();
    }
    void Initialize(const PrivacyManagerParameters&) override {}
    void AddAdsPrivacyPolicyUrls(const std::vector<PrivacyInfo>&) override {}
    std::string GetAdvertisingId(bool) const override { return advertisingId_; }
    bool UserRequestedToBeForgotten() const override { return false; }
    // Runs the callback before returning, so code that waits for the closing goes on at once.
    // Calling an empty std::function would throw, hence the check.
    void OpenPrivacySettings(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void ShowPrivacyAuthorization() override {}
    std::string GetCmpName() const override { return {}; }
    std::string GetCmpConfiguration() const override { return {}; }
    void ClearCMPCache() override {}
    int32_t GetEnvironment() const override { return 0; }
    void CacheEnvironment(int32_t) override {}

    void SetConsents(bool ads, bool analytics) {
        adsConsent_ = ads;
        analyticsConsent_ = analytics;
    }
    // The tracking flag does not gate the id: after SetIds("v", 1, "a", false), GetAdvertisingId
    // still returns "a".
    void SetIds(std::string vendorId, int32_t scope, std::string advertisingId,
                bool adTrackingEnabled) {
        vendorId_ = std::move(vendorId);
        vendorIdScope_ = scope;
        advertisingId_ = std::move(advertisingId);
        adTrackingEnabled_ = adTrackingEnabled;
    }
};

}  // namespace Zantry::Moxel::Privacy::Testing
