#pragma once

#include <optional>

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// The developer switch of the fake mediation, kept in the engine's key-value store and read
// at the next start. It takes effect only in development builds, where it is on until a
// tester turns it off (the stored value 1 is on, any other stored value off). Main thread.
class FakeAdsManager {
public:
    static constexpr const char* TAG = "FakeAdsManager";
    static constexpr const char* ENABLE_FAKE_ADS_KEY = "Zantry_FakeAdsEnabled";

    static bool IsEnabled();
    // Stored (and saved at once) only where it can take effect.
    static void SetEnabled(bool isEnabled);
    static bool IsDevelopmentBuild();

    struct Internal {
        // Pins the build kind (tests); none goes back to the build's own.
        static void SetDevelopmentBuild(std::optional<bool> developmentBuild);
    };

private:
    static void Store(bool isEnabled);
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
