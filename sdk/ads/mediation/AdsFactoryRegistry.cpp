/*
 * Keeps the registered mediation factories and picks the one that runs. GetDefaultFactory gathers
 * the settings default, the pin, the remote request and the debug override, then hands them to the
 * static SelectDefaultFactory, which works on its arguments alone and so can be tested without a
 * registry. IsPreferred is the ranking behind both that choice and the selectable list, so the two
 * agree on order. The override is remembered from the first call and the remote request from the
 * first reading of a live configuration, which keeps the choice steady afterwards.
 */
#include "sdk/ads/mediation/AdsFactoryRegistry.h"

#include <algorithm>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/contract/ISupportsTestAdUnits.h"
#include "sdk/ads/mediation/MediationBuildSelection.h"
#include "sdk/ads/mediation/MediationConfiguration.h"
#include "sdk/ads/mediation/MediationDebugOverride.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// A function-local static exists by the first call, so factories that register during static
// initialisation of other files find it ready. Holding a pointer lets Reset drop the registry and
// Instance build a new one.
std::unique_ptr<AdsFactoryRegistry>& Current() {
    static std::unique_ptr<AdsFactoryRegistry> instance;
    return instance;
}

std::string Name(MediationType type) {
    const char* name = MediationTypeName(type);
    // Building a string from a null pointer is undefined, so a value without a name is shown as
    // its number.
    return name ? name : std::to_string(static_cast<int32_t>(type));
}
}  // namespace

AdsFactoryRegistry& AdsFactoryRegistry::Instance() {
    auto& instance = Current();
    if (!instance) instance = std::make_unique<AdsFactoryRegistry>();
    return *instance;
}

void AdsFactoryRegistry::Internal::Reset() {
    // Drops the factories together with the remembered remote request, override and mismatch
    // check. References obtained from Instance before this dangle.
    Current().reset();
}

void AdsFactoryRegistry::Register(std::shared_ptr<IAdsFactory> factory) {
    if (!factory) return;
    // Compares pointers, not mediation types: two factories of one type both stay, and GetFactory
    // returns the earlier one.
    if (std::find(_factories.begin(), _factories.end(), factory) != _factories.end()) return;
    _factories.push_back(std::move(factory));
}

bool AdsFactoryRegistry::IsProduction(MediationType type) {
    return type != MediationType::Fake && type != MediationType::Quav;
}

std::optional<MediationType> AdsFactoryRegistry::SettingsDefault() {
    const auto settings = ZantrySettings::Get();
    if (!settings) return std::nullopt;
    return settings->DefaultMediation();
}

std::shared_ptr<IAdsFactory> AdsFactoryRegistry::GetDefaultFactory() {
    const std::optional<MediationType> settingsDefault = SettingsDefault();
    WarnOnceOnDefaultMismatch(settingsDefault);
    const std::optional<MediationType> pinned = MediationBuildSelection::Pinned();
    const std::optional<MediationType> remote = RemoteMediation();
    // The flag is separate from the value because having no override is also an answer to keep. A
    // later change in the store waits for the next process.
    if (!_debugOverrideResolved) {
        _debugOverrideResolved = true;
        _debugOverride = MediationDebugOverride::Get();
    }
    return SelectDefaultFactory(_factories, pinned, remote, _debugOverride, settingsDefault);
}

void AdsFactoryRegistry::WarnOnceOnDefaultMismatch(std::optional<MediationType> settingsDefault) {
    // An empty registry leaves the check unspent, so a call made before registration does not use
    // up the one warning.
    if (_defaultChecked || _factories.empty()) return;
    _defaultChecked = true;
    if (!settingsDefault) return;
    int production = 0;
    bool defaultRegistered = false;
    for (const auto& factory : _factories) {
        if (!IsProduction(factory->GetMediationType())) continue;
        ++production;
        if (factory->GetMediationType() == *settingsDefault) defaultRegistered = true;
    }
    // With fewer than two production factories the settings have nothing to decide, so a mismatch
    // is not reported.
    if (production < 2 || defaultRegistered) return;
    const std::string format =
        IsProduction(*settingsDefault)
            ? "ZantrySettings default mediation '{0}' is not in this build. "
              "The highest-priority mediation in this build runs."
            : "ZantrySettings default mediation '{0}' is not a production mediation. "
              "The highest-priority mediation in this build runs.";
    AdsLogger::Main().WarnTagFormat(TAG, format, {Name(*settingsDefault)});
}

std::shared_ptr<IAdsFactory> AdsFactoryRegistry::SelectDefaultFactory(
    const std::vector<std::shared_ptr<IAdsFactory>>& factories, std::optional<MediationType> pinned,
    std::optional<MediationType> remote, std::optional<MediationType> debugOverride,
    std::optional<MediationType> settingsDefault) {
    if (factories.empty()) return nullptr;
    auto find = [&](MediationType type) -> std::shared_ptr<IAdsFactory> {
        for (const auto& factory : factories)
            if (factory->GetMediationType() == type) return factory;
        return nullptr;
    };
    if (auto fake = find(MediationType::Fake)) return fake;
    // A request the build cannot meet is logged and falls through to the next rule, rather than
    // ending the choice.
    if (debugOverride) {
        if (auto factory = find(*debugOverride)) return factory;
        AdsLogger::Main().WarnTagFormat(
            TAG,
            "The debugger override asks for mediation '{0}', which this build does not "
            "contain. Ignoring it.",
            {Name(*debugOverride)});
    }
    if (remote) {
        if (auto factory = find(*remote)) return factory;
        AdsLogger::Main().WarnTagFormat(
            TAG,
            "ZantryOrvel asks for mediation '{0}', which this build does not contain. "
            "Falling back to the build's own default.",
            {Name(*remote)});
    }
    if (pinned)
        if (auto factory = find(*pinned)) return factory;
    std::shared_ptr<IAdsFactory> best;
    for (const auto& factory : factories) {
        if (!IsProduction(factory->GetMediationType())) continue;
        // IsPreferred is strict, so on equal rank the earlier registered factory stays. If just
        // Quav is registered and nothing above picked it, best stays null.
        if (!best || IsPreferred(*factory, *best, settingsDefault)) best = factory;
    }
    return best;
}

// Ranks the settings' default above priority: with AdMob as default, AdMob at priority 0 beats
// MaxAds at 2. If both or neither match the default, the higher priority wins, and equal ones give
// false, as std::stable_sort requires of its comparison.
bool AdsFactoryRegistry::IsPreferred(const IAdsFactory& challenger, const IAdsFactory& best,
                                     std::optional<MediationType> settingsDefault) {
    if (settingsDefault) {
        const bool challengerIsDefault = challenger.GetMediationType() == *settingsDefault;
        const bool bestIsDefault = best.GetMediationType() == *settingsDefault;
        if (challengerIsDefault != bestIsDefault) return challengerIsDefault;
    }
    return challenger.Priority() > best.Priority();
}

bool AdsFactoryRegistry::TryGetFactory(MediationType mediationType,
                                       std::shared_ptr<IAdsFactory>& factory) const {
    factory = GetFactory(mediationType);
    return factory != nullptr;
}

std::shared_ptr<IAdsFactory> AdsFactoryRegistry::GetFactory(MediationType mediationType) const {
    for (const auto& factory : _factories)
        if (factory->GetMediationType() == mediationType) return factory;
    return nullptr;
}

std::shared_ptr<IAdsFactory> AdsFactoryRegistry::GetOptOutAdsFactory() const {
    return GetFactory(MediationType::Quav);
}

std::optional<MediationType> AdsFactoryRegistry::RemoteMediation() {
    if (_remoteMediationResolved) return _remoteMediation;
    // Until the configuration is live nothing is remembered, so a later call reads it.
    if (!ZantryMoxel::IsZantryOrvelReady()) return std::nullopt;
    // Set before the record is read, so a missing or unparseable record also settles the answer as
    // none for the process.
    _remoteMediationResolved = true;
    MediationType mediation{};
    if (const auto record = ZantryMoxel::EarlyZantryOrvel.GetItem<MediationConfiguration>())
        if (record->TryGetMediationType(mediation)) _remoteMediation = mediation;
    return _remoteMediation;
}

bool AdsFactoryRegistry::SupportsTestAdUnits(MediationType mediation) const {
    for (const auto& factory : _factories)
        if (factory->GetMediationType() == mediation &&
            dynamic_cast<const ISupportsTestAdUnits*>(factory.get()))
            return true;
    return false;
}

std::vector<MediationType> AdsFactoryRegistry::GetSelectableMediations() const {
    return GetSelectableMediations(SettingsDefault());
}

std::vector<MediationType> AdsFactoryRegistry::GetSelectableMediations(
    std::optional<MediationType> settingsDefault) const {
    std::vector<std::shared_ptr<IAdsFactory>> sorted;
    for (const auto& factory : _factories)
        if (IsProduction(factory->GetMediationType())) sorted.push_back(factory);
    // Stable, so factories of equal rank keep registration order, matching the tie rule of
    // SelectDefaultFactory.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return IsPreferred(*a, *b, settingsDefault);
    });
    std::vector<MediationType> out;
    for (const auto& factory : sorted) out.push_back(factory->GetMediationType());
    return out;
}

std::string AdsFactoryRegistry::DescribeDefaultOrder() const {
    const std::optional<MediationType> settingsDefault = SettingsDefault();
    std::string text;
    for (MediationType type : GetSelectableMediations(settingsDefault)) {
        if (!text.empty()) text += " > ";
        text += Name(type);
    }
    // Credits the settings when their default is a production mediation with a factory here. With
    // IronSource as default and just MaxAds and AdMob registered, priority alone made the order.
    const bool fromSettings =
        settingsDefault && IsProduction(*settingsDefault) && GetFactory(*settingsDefault);
    return text + " (" + (fromSettings ? "ZantrySettings" : "factory priority") + ")";
}

}  // namespace Zantry::Moxel::Internal::Ads
