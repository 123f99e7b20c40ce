#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsFactory;

// The mediation factories linked into the build, registered at load time, and the choice
// of the default one: the fake mediation, then the tester's override, then the mediation
// remote configuration asks for, then the build's pinned one, then the best production
// factory by the settings' default and the priorities. The remote request and the override
// are each read once per process. Main thread.
class AdsFactoryRegistry {
public:
    static constexpr const char* TAG = "AdsFactoryRegistry";

    static AdsFactoryRegistry& Instance();

    // Once per factory object, in registration order.
    void Register(std::shared_ptr<IAdsFactory> factory);
    std::shared_ptr<IAdsFactory> GetDefaultFactory();
    bool TryGetFactory(MediationType mediationType, std::shared_ptr<IAdsFactory>& factory) const;
    std::shared_ptr<IAdsFactory> GetFactory(MediationType mediationType) const;
    // The Quav factory.
    std::shared_ptr<IAdsFactory> GetOptOutAdsFactory() const;
    // What remote configuration asks for; none until it has been read.
    std::optional<MediationType> RemoteMediation();
    bool SupportsTestAdUnits(MediationType mediation) const;
    // The production mediations, preferred first (settings' default, then priority).
    std::vector<MediationType> GetSelectableMediations() const;
    std::vector<MediationType> GetSelectableMediations(
        std::optional<MediationType> settingsDefault) const;
    // "MaxAds > AdMob (ZantrySettings)"
    std::string DescribeDefaultOrder() const;

    static std::shared_ptr<IAdsFactory> SelectDefaultFactory(
        const std::vector<std::shared_ptr<IAdsFactory>>& factories,
        std::optional<MediationType> pinned, std::optional<MediationType> remote,
        std::optional<MediationType> debugOverride, std::optional<MediationType> settingsDefault);

    const std::vector<std::shared_ptr<IAdsFactory>>& Factories() const { return _factories; }

    struct Internal {
        // An empty registry (a new process, for tests).
        static void Reset();
    };

private:
    static bool IsProduction(MediationType type);
    static bool IsPreferred(const IAdsFactory& challenger, const IAdsFactory& best,
                            std::optional<MediationType> settingsDefault);
    static std::optional<MediationType> SettingsDefault();
    void WarnOnceOnDefaultMismatch(std::optional<MediationType> settingsDefault);

    std::vector<std::shared_ptr<IAdsFactory>> _factories;
    bool _remoteMediationResolved = false;
    std::optional<MediationType> _remoteMediation;
    bool _debugOverrideResolved = false;
    std::optional<MediationType> _debugOverride;
    bool _defaultChecked = false;
};

}  // namespace Zantry::Moxel::Internal::Ads
