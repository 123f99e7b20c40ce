#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/startup/privacy/IPrivacyAPI.h"

namespace Zantry::Moxel::Privacy {

// The privacy service's client over the SDK's web-request service. The base address is
// fixed by Initialize from the selected environment, so a change applies at the next start.
// Every value put into a query is escaped (RFC 3986 query characters stay as they are).
class PrivacyAPI final : public IPrivacyAPI {
public:
    enum class Environment : int32_t { Prod = 0, Dev = 1 };
    static constexpr const char* kEnvironmentKey = "ZantryMoxel.GdprApi.Environment";
    // The SDK settings' fields that hold the two base addresses.
    static constexpr const char* kProdAddressSetting = "privacyServiceAddress";
    static constexpr const char* kDevAddressSetting = "privacyServiceDevAddress";

    void Initialize(std::shared_ptr<IRequest> request) override;
    Engine::Task<std::optional<NeedConsentAnswer>> NeedConsent(
        const NeedConsentParams& params) override;
    Engine::Task<bool> ConsentInsights(const ConsentInsightsParams& params) override;
    Engine::Task<std::optional<PrivacyRequest>> DeleteDataRequest(
        const DeleteDataParameters& params) override;
    Engine::Task<std::optional<PrivacyRequest>> AccessDataRequest(
        const AccessDataParameters& params) override;

    const std::string& baseAddress() const { return baseAddress_; }

    // The selected environment: the stored one when the key exists, else the one in
    // memory (Prod at first).
    static Environment CurrentEnvironment();
    // Selects and stores it (the debugger does).
    static void Set(Environment environment);
    // The base address of the current environment or of a given one.
    static std::string GetUrl();
    static std::string GetUrl(Environment environment);
    // The deployment's base addresses, each ending with "/" (one is added when missing).
    // An empty one stays empty: every request to it then fails at once, with a log line
    // naming its setting, and no host is looked up.
    static void SetBaseAddresses(std::string prod, std::string dev);
    static const char* SettingName(Environment environment);
    // Back to no addresses and Prod in memory (tests).
    static void ResetEnvironment();

private:
    bool HasAddress(const char* path) const;
    Engine::Task<std::optional<PrivacyRequest>> DataRequest(const DataRequestParameters& params,
                                                            const char* action);
    std::shared_ptr<IRequest> request_;
    std::string baseAddress_;
    Environment environment_ = Environment::Prod;
};

}  // namespace Zantry::Moxel::Privacy
