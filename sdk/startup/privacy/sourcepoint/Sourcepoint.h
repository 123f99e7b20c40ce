#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/startup/privacy/IConsentManagementProvider.h"
#include "sdk/startup/privacy/sourcepoint/SourcepointConfiguration.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/consent/ConsentAction.h"
#include "vendor/consent/ConsentError.h"
#include "vendor/consent/MessageLanguage.h"
#include "vendor/consent/UserConsents.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

// The consent platform behind the SDK's provider contract. Initialised once per process at
// the first GetConsent. A wait for the platform that sees nothing shown ends with an error
// after the message time-out plus kWaitMarginSeconds; once the platform's screen is up,
// the wait lasts as long as the player takes.
class Sourcepoint final : public IConsentManagementProvider,
                          public std::enable_shared_from_this<Sourcepoint> {
public:
    static constexpr const char* kName = "Sourcepoint";
    static constexpr const char* kPropertyIdKey = "Zantry.Moxel.Privacy.Sourcepoint.PropertyId";
    static constexpr double kWaitMarginSeconds = 5;

    using SettingsSource = std::function<std::shared_ptr<const ZantrySettings>()>;
    // The settings asset comes from ZantrySettings::Get unless another source is given.
    explicit Sourcepoint(SettingsSource settings = {});

    std::string GetName() const override { return kName; }
    std::string GetConfiguration() const override;
    Engine::Task<CmpConsent> GetConsent(int32_t environment,
                                        std::function<void(bool)> onPrivacyShown,
                                        std::optional<NeedConsent> serverConsent) override;
    Engine::Task<CmpConsent> OpenPrivacySettings() override;
    void ClearCache() override;

    bool IsInitialized() const { return initialized_; }
    const SourcepointConfiguration& configuration() const { return configuration_; }
    Vendor::Consent::MessageLanguage language() const { return language_; }

    // The platform's five callbacks, forwarded by the "SourcepointBehaviour" object.
    Engine::Event<> onConsentUIReady;
    Engine::Event<const Vendor::Consent::ConsentAction&> onConsentAction;
    Engine::Event<const Vendor::Consent::ConsentError&> onConsentError;
    Engine::Event<> onConsentUIFinished;
    Engine::Event<const Vendor::Consent::UserConsents&> onConsentReady;

private:
    void Initialize(int32_t environment, std::function<void(bool)> onPrivacyShown);
    SourcepointConfiguration ResolveConfiguration() const;
    Engine::Task<CmpConsent> ShowPrivacyScreen(std::function<void()> show);
    void PrivacyShown(bool shown) const;

    SettingsSource settings_;
    bool initialized_ = false;
    SourcepointConfiguration configuration_;
    Vendor::Consent::MessageLanguage language_ = Vendor::Consent::MessageLanguage::English;
    std::function<void(bool)> onPrivacyShown_;
};

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
