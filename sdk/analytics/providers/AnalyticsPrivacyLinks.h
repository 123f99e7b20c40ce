#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/startup/privacy/IPrivacyLink.h"

namespace Zantry::Moxel::Internal::Analytics {

// An outside analytics destination's entry in the privacy module's list: its name, kind
// Analytics, and its firm's privacy-policy address from the analytics settings (empty without
// settings, so the entry is left out).
class SettingsPrivacyLink : public Privacy::IPrivacyLink {
public:
    using Field = std::string AnalyticsSettings::*;
    SettingsPrivacyLink(std::string name, std::shared_ptr<const AnalyticsSettings> settings,
                        Field field);

    std::string GetSdkName() const override { return name_; }
    std::string GetPrivacyPolicyUrl() const override;
    Privacy::PrivacySDKType GetSdkType() const override {
        return Privacy::PrivacySDKType::Analytics;
    }

protected:
    std::shared_ptr<const AnalyticsSettings> settings_;

private:
    std::string name_;
    Field field_;
};

// Left out with the SDK when the settings exclude GameAnalytics from the build.
class GameAnalyticsPrivacy final : public SettingsPrivacyLink {
public:
    explicit GameAnalyticsPrivacy(std::shared_ptr<const AnalyticsSettings> settings);
    std::string GetPrivacyPolicyUrl() const override;
};

// Also the crash reporter's entry: both are the same firm's services under one policy.
class FirebasePrivacy final : public SettingsPrivacyLink {
public:
    explicit FirebasePrivacy(std::shared_ptr<const AnalyticsSettings> settings);
};

class AdjustPrivacy final : public SettingsPrivacyLink {
public:
    explicit AdjustPrivacy(std::shared_ptr<const AnalyticsSettings> settings);
};

class TikTokPrivacy final : public SettingsPrivacyLink {
public:
    explicit TikTokPrivacy(std::shared_ptr<const AnalyticsSettings> settings);
};

// Registers the four entries with the privacy module, in the order the hub builds the
// destinations; each reads the loaded analytics settings when the lists are first used.
void RegisterProviderPrivacyLinks();

}  // namespace Zantry::Moxel::Internal::Analytics
