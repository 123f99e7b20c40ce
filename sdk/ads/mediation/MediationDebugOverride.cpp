/*
 * Keeps the tester's mediation choice as a name in PlayerPrefs. Set writes it whatever the build,
 * and Get applies the permission on reading, so a stored value can lie dormant in release.
 */
#include "sdk/ads/mediation/MediationDebugOverride.h"

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/mediation/AdsBuildKind.h"
#include "sdk/ads/mediation/MediationConfiguration.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

bool MediationDebugOverride::IsAllowed() {
    if (AdsBuildKind::IsDebugBuild()) return true;
    const auto settings = ZantrySettings::Get();
    // Without loaded settings a release build refuses the override.
    return settings && settings->EnableDebuggerMediationOverrideInRelease;
}

std::optional<MediationType> MediationDebugOverride::GetStored() {
    MediationType mediation{};
    // A missing key reads as empty text, which the parser rejects, so it gives none; so does a
    // stored Fake or Quav.
    if (!MediationConfiguration::TryParseMediation(Engine::PlayerPrefs::GetString(Key, ""),
                                                   mediation))
        return std::nullopt;
    return mediation;
}

std::optional<MediationType> MediationDebugOverride::Get() {
    if (!IsAllowed()) return std::nullopt;
    return GetStored();
}

void MediationDebugOverride::Set(std::optional<MediationType> mediation) {
    // A value without a name deletes the key, as none does.
    const char* name = mediation ? MediationTypeName(*mediation) : nullptr;
    if (name)
        Engine::PlayerPrefs::SetString(Key, name);
    else
        Engine::PlayerPrefs::DeleteKey(Key);
    Engine::PlayerPrefs::Save();
    AdsLogger::Main().InfoTag(TAG,
                              std::string("Mediation override set to: ") + (name ? name : "none"));
}

}  // namespace Zantry::Moxel::Internal::Ads
