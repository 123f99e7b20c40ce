/*
 * Turns the settings asset into the records that the ads module reads. The MAX record is parsed in
 * the constructor and then shared, so changes made through one pointer are seen by every holder;
 * the other records are built anew at each call. With null settings the getters still work and
 * give null, false or an empty string, apart from the MAX record, which is held separately.
 */
#include "sdk/ads/config/AdsSettingsProvider.h"

#include "engine/storage/JsonUtility.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/AdMobKeys.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IronSourceKeys.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// The member's text is not logged: it holds the outside service's keys.
template <class T>
std::shared_ptr<T> ReadRecord(const std::optional<std::string>& text, const char* member) {
    // An absent text is normal and gives null without a log entry; only text that is present but
    // cannot be parsed is logged. Callers get null in both cases and cannot tell them apart.
    if (!text) return nullptr;
    auto record = Engine::JsonUtility::FromJson<T>(*text);
    if (!record) {
        AdsLogger::Main().ErrorTag(
            AdsSettingsProvider::TAG,
            std::string("The settings' ") + member + " could not be read; it is taken as absent.");
        return nullptr;
    }
    // Moves the parsed value into a new shared object, so the caller may change it without
    // touching the settings' text.
    return std::make_shared<T>(std::move(*record));
}
}  // namespace

// The settings are stored first and may be null; the body then reads from the member, because the
// parameter has been moved from.
AdsSettingsProvider::AdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings)
    : _settings(std::move(settings)) {
    if (_settings)
        _adsKeys = ReadRecord<AdsKeys>(_settings->GetMaxAdsKeys(), "MaxAdsAndroidAdsKeys");
    // Covers null settings, an absent text and an unreadable one, so after this constructor
    // GetMaxAdsKeys does not return null.
    if (!_adsKeys) _adsKeys = std::make_shared<AdsKeys>();
}

// Uses the given record in place of the settings' MAX text, which is not read here. A null record
// is kept, and GetMaxAdsKeys then returns null.
AdsSettingsProvider::AdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings,
                                         std::shared_ptr<AdsKeys> adsKeys)
    : _settings(std::move(settings)), _adsKeys(std::move(adsKeys)) {}

std::shared_ptr<AdsKeys> AdsSettingsProvider::GetMaxAdsKeys() const {
    return _adsKeys;
}

// Parses the text at every call, so an unreadable one is logged each time, and changes to a
// returned record are lost unless the caller keeps it.
std::shared_ptr<IronSourceKeys> AdsSettingsProvider::GetIronSourceKeys() const {
    if (!_settings) return nullptr;
    return ReadRecord<IronSourceKeys>(_settings->GetIronSourceKeys(), "IronSourceAndroidKeys");
}

std::shared_ptr<AdMobKeys> AdsSettingsProvider::GetAdMobKeys() const {
    if (!_settings) return nullptr;
    return ReadRecord<AdMobKeys>(_settings->GetAdMobKeys(), "AdMobAndroidKeys");
}

// Copies the pacing values field by field, so a new field in AdFrequencyConfiguration must be
// added here too or it keeps its default.
std::shared_ptr<AdFrequencyConfiguration> AdsSettingsProvider::GetAdFrequencyConfiguration() const {
    if (!_settings) return nullptr;
    auto record = std::make_shared<AdFrequencyConfiguration>();
    record->cumulativeDelayInSecondsBeforeFirstInterstitialAd =
        _settings->cumulativeDelayInSecondsBeforeFirstInterstitialAd;
    record->delayInSecondsBeforeFirstInterstitialAd =
        _settings->delayInSecondsBeforeFirstInterstitialAd;
    record->delayInSecondsBeforeSessionFirstInterstitialAd =
        _settings->delayInSecondsBeforeSessionFirstInterstitialAd;
    record->delayInSecondsBetweenInterstitialAds = _settings->delayInSecondsBetweenInterstitialAds;
    record->maxGamesBetweenInterstitialAds = _settings->maxGamesBetweenInterstitialAds;
    record->delayInSecondsBetweenRewardedVideoAndInterstitial =
        _settings->delayInSecondsBetweenRewardedVideoAndInterstitial;
    // These two values come from methods of the settings, not from plain fields as above.
    record->enableReplaceRewardedIfInterstitialCpmHigher = _settings->EnableReplaceRewardedOnCpm();
    record->enableReplaceRewardedIfNotLoaded = _settings->EnableReplaceRewardedIfNotLoaded();
    return record;
}

bool AdsSettingsProvider::EnableInEditorEngineAds() const {
    return _settings && _settings->EnableInEditorEngineAds;
}
bool AdsSettingsProvider::EnableInEditorFSAds() const {
    return _settings && _settings->EnableInEditorFSAds;
}
bool AdsSettingsProvider::EnableInEditorRVAds() const {
    return _settings && _settings->EnableInEditorRVAds;
}
bool AdsSettingsProvider::EnableInEditorAOAds() const {
    return _settings && _settings->EnableInEditorAOAds;
}
// This is the settings' separate SDK key, not the maxSdkKey inside the MAX record;
// AdUnitsManager::Initialize copies it into that record.
std::string AdsSettingsProvider::MaxSdkKey() const {
    return _settings ? _settings->MaxSdkKey() : std::string();
}
bool AdsSettingsProvider::UseRemoteConfig() const {
    return _settings && _settings->UseRemoteConfig();
}

}  // namespace Zantry::Moxel::Internal::Ads
