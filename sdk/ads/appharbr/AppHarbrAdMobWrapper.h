#pragma once

#include <optional>
#include <string>

#include "sdk/ads/appharbr/AppHarbrWrapper.h"
#include "sdk/ads/config/AdMobKeys.h"

namespace Zantry::Moxel::Ads::Internal {

// The ad-quality SDK beside Google Mobile Ads: the units are watched once both SDKs are
// ready, whichever comes first. Main thread.
class AppHarbrAdMobWrapper final : public AppHarbrWrapper {
public:
    static AppHarbrAdMobWrapper& Instance();
    ~AppHarbrAdMobWrapper() override;

    bool Initialize();
    // Called when Google Mobile Ads is ready.
    void Watch(const std::optional<Moxel::Internal::Ads::AdMobKeys>& keys);

    struct Internal {
        static void Reset();
    };

protected:
    const char* SettingsResourceName() const override { return ADMOB_SETTINGS_RESOURCE_NAME; }

private:
    AppHarbrAdMobWrapper() = default;
    void OnInitializationComplete(const std::optional<std::string>& error);

    std::optional<Moxel::Internal::Ads::AdMobKeys> _pendingKeys;
};

}  // namespace Zantry::Moxel::Ads::Internal
