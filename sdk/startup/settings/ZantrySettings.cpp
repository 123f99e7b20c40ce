/*
 * Loads the SDK settings from their JSON resource and keeps the outcome in a process-wide cache.
 * Get answers from the cache or passes the resource's text to FromJson, which starts from an
 * object with new-asset values and lets a FieldReader overwrite the fields whose members are
 * present and of the right kind. The reader collects what it refuses, and FromJson logs that list
 * after the last read. The cache is guarded by a mutex, and callers share the loaded object as
 * const.
 */
#include "sdk/startup/settings/ZantrySettings.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/startup/settings/SettingsLogger.h"

namespace Zantry::Moxel {

using Core::Diagnostics::LogVerbosity;
using Internal::Ads::MediationType;
using Json = nlohmann::json;

namespace {

// The prefix list a newly created asset starts with.
std::vector<std::string> NewAssetPrefixes() {
    return {"[LevelPlay]",           "[Adjust]",    "[Audiomob]",
            "<b>[Audiomob]</b>",     "[QuavSdk]",   "QUAV Update",
            "GameAnalytics: ",       "[AppHarbr]",  "[AFPSCounter]",
            "<b>[AFPSCounter]:</b>", "Blackboard/", "[ZantryOrvel"};
}

// Reads members into fields. A member of the wrong kind is reported by its name and what
// was expected, never by its value: several members are keys of outside services.
class FieldReader {
public:
    // Only a reference is kept, so the JSON object must outlive the reader and the pointers Find
    // returns.
    explicit FieldReader(const Json& object) : object_(object) {}

    // An absent member and an explicit null look the same to the readers below: both give nullptr,
    // and the field keeps its value without a report.
    const Json* Find(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }

    // Nothing is coerced: 1 or "true" is refused as a boolean, and the field keeps what it held.
    void Bool(const char* name, bool& field) {
        if (const Json* v = Find(name)) {
            if (v->is_boolean())
                field = v->get<bool>();
            else
                Reject(name, "a boolean");
        }
    }
    void Int(const char* name, int32_t& field) {
        if (const Json* v = Find(name)) {
            // is_number_integer also covers the parser's unsigned numbers. 3000 is taken; 3000.0
            // is a float and is refused, as is 2147483648, one above the 32-bit range.
            if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN &&
                v->get<int64_t>() <= INT32_MAX)
                field = static_cast<int32_t>(v->get<int64_t>());
            else
                Reject(name, "a 32-bit integer");
        }
    }
    void Text(const char* name, std::string& field) {
        if (const Json* v = Find(name)) {
            if (v->is_string())
                field = v->get<std::string>();
            else
                Reject(name, "a text");
        }
    }
    void Texts(const char* name, std::vector<std::string>& field) {
        if (const Json* v = Find(name)) {
            // The list is taken whole or not at all: ["a", 1] is refused and the old list stays.
            // An empty array is valid and clears the field, so a list in the file replaces the
            // default entries and does not add to them.
            bool ok = v->is_array();
            if (ok)
                for (const auto& e : *v) ok = ok && e.is_string();
            if (ok)
                field = v->get<std::vector<std::string>>();
            else
                Reject(name, "a list of texts");
        }
    }
    // The member's JSON text, for the record's owner to read.
    void Record(const char* name, std::optional<std::string>& field) {
        if (const Json* v = Find(name)) {
            // Only the outer kind is checked. The text is written anew from the parsed tree,
            // compact and with its members in key order, so it need not match the file byte for
            // byte. An empty object gives "{}", which differs from none.
            if (v->is_object())
                field = v->dump();
            else
                Reject(name, "a JSON object");
        }
    }
    void Color(const char* name, Engine::Color& field) {
        if (const Json* v = Find(name)) {
            // The parts are read into a copy, so a colour with one bad part changes nothing. Parts
            // left out keep their current value: {"a": 0.5} turns 0.254, 0.509, 0.894, 1 into
            // 0.254, 0.509, 0.894, 0.5. The numbers are not clamped.
            Engine::Color c = field;
            bool ok = v->is_object();
            auto part = [&](const char* key, float& out) {
                // This also guards the lookup when the member is not an object, as ok is then
                // false from the start.
                if (!ok) return;
                auto it = v->find(key);
                if (it == v->end()) return;
                if (it->is_number())
                    out = it->get<float>();
                else
                    ok = false;
            };
            part("r", c.r);
            part("g", c.g);
            part("b", c.b);
            part("a", c.a);
            if (ok)
                field = c;
            else
                Reject(name, "a colour {\"r\", \"g\", \"b\", \"a\"}");
        }
    }
    // Accepts whole numbers from 0 to `last`, so E must number its values from 0 without gaps and
    // `last` must be its highest one. With `last` 4, a 5 is refused and the value the field
    // already had is written back.
    template <class E>
    void Enum(const char* name, E& field, int32_t last, const char* expected) {
        int32_t value = static_cast<int32_t>(field);
        if (const Json* v = Find(name)) {
            if (v->is_number_integer() && v->get<int64_t>() >= 0 && v->get<int64_t>() <= last)
                value = static_cast<int32_t>(v->get<int64_t>());
            else
                Reject(name, expected);
        }
        field = static_cast<E>(value);
    }
    void Verbosity(const char* name, LogVerbosity& field) {
        // The bound and the message are both fixed at 3; a higher verbosity would be refused until
        // both are changed.
        Enum(name, field, 3, "a log verbosity (0 to 3)");
    }
    void Filtering(const char* name, Core::Diagnostics::LogFilteringSettings& field) {
        const Json* v = Find(name);
        if (!v) return;
        if (!v->is_object()) {
            Reject(name, "a JSON object");
            return;
        }
        // A second reader handles the nested object, so one wrong member there does not discard
        // its neighbours.
        FieldReader inner(*v);
        inner.Bool("FilterEngineLogsWithVerbosity", field.FilterEngineLogsWithVerbosity);
        inner.Bool("Enable3rdPartyLogsFiltering", field.Enable3rdPartyLogsFiltering);
        inner.Bool("EnablePrefixLogFiltering", field.EnablePrefixLogFiltering);
        inner.Texts("LogFilteringPrefixes", field.LogFilteringPrefixes);
        // The outer name is put in front, giving for example
        // "logFilteringSettings.EnablePrefixLogFiltering (expected a boolean)".
        for (const auto& r : inner.rejected_) rejected_.push_back(std::string(name) + "." + r);
    }

    const std::vector<std::string>& Rejected() const { return rejected_; }

private:
    void Reject(const char* name, const char* expected) {
        rejected_.push_back(std::string(name) + " (expected " + expected + ")");
    }

    const Json& object_;
    std::vector<std::string> rejected_;
};

// `loaded` is separate from `instance` because a null instance is a valid cached answer: the load
// was tried and gave no settings. Both are read and written under the mutex.
struct Cache {
    std::mutex mutex;
    bool loaded = false;
    std::shared_ptr<const ZantrySettings> instance;
};
// A local static is built on first use, so the cache also works when called during the start-up of
// other static objects.
Cache& C() {
    static Cache c;
    return c;
}

}  // namespace

const char* Internal::Ads::MediationTypeName(MediationType type) {
    switch (type) {
        case MediationType::Fake:
            return "Fake";
        case MediationType::MaxAds:
            return "MaxAds";
        case MediationType::IronSource:
            return "IronSource";
        case MediationType::Quav:
            return "Quav";
        case MediationType::AdMob:
            return "AdMob";
    }
    // Reached only by a number cast to the enum, such as 7. Callers must test for null before
    // making a std::string of the result.
    return nullptr;
}

// The other defaults are the initialisers in the header; only the prefix list is filled in here.
ZantrySettings::ZantrySettings() {
    logFilteringSettings.LogFilteringPrefixes = NewAssetPrefixes();
}

std::shared_ptr<ZantrySettings> ZantrySettings::FromJson(std::string_view text) {
    Json j;
    try {
        j = ::Engine::JsonUtility::ParseOrThrow<Json>(text);
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text around the fault, which may be a key.
        SettingsLogger::Main().Error(std::string(NAME) +
                                     " could not be read: malformed JSON near byte " +
                                     std::to_string(e.byte));
        return nullptr;
    }
    // Valid JSON such as [1] or "x" gets this far, but the member lookups need an object.
    if (!j.is_object()) {
        SettingsLogger::Main().Error(std::string(NAME) +
                                     " could not be read: the file is not a JSON object");
        return nullptr;
    }

    // Every field already holds its default here, so the reads below only ever overwrite. Names
    // are matched exactly, including case, and a member of the file that no line asks for is
    // ignored without a log line. A new field needs its own read here, or the file cannot set it.
    auto s = std::make_shared<ZantrySettings>();
    FieldReader r(j);
    r.Text("Store", s->Store);
    r.Text("LastUpdateDate", s->LastUpdateDate);
    r.Bool("UseAndroidRemoteConfig", s->UseAndroidRemoteConfig);
    r.Int("zantryOrvelInitTimeoutInMillisecondsWithoutCache",
          s->zantryOrvelInitTimeoutInMillisecondsWithoutCache);
    r.Text("zantryOrvelServiceAddress", s->zantryOrvelServiceAddress);
    r.Text("zantryOrvelStagingServiceAddress", s->zantryOrvelStagingServiceAddress);
    r.Text("zantryOrvelDevServiceAddress", s->zantryOrvelDevServiceAddress);
    r.Text("privacyServiceAddress", s->privacyServiceAddress);
    r.Text("privacyServiceDevAddress", s->privacyServiceDevAddress);
    r.Text("qelGatewayUrlPattern", s->qelGatewayUrlPattern);
    r.Text("qelTrackingKey", s->qelTrackingKey);

    r.Text("AppleStoreId", s->AppleStoreId);
    r.Bool("AndroidAppRaterEnabled", s->AndroidAppRaterEnabled);
    r.Int("AppRaterDelayAfterLaunchInSeconds", s->AppRaterDelayAfterLaunchInSeconds);
    r.Int("AppRaterPostponeCooldownInSeconds", s->AppRaterPostponeCooldownInSeconds);
    r.Int("AppRaterMinimumNumberOfGamesPlayed", s->AppRaterMinimumNumberOfGamesPlayed);

    // Int checks the 32-bit range and nothing more, so negative values pass; -1 is the default of
    // two of these fields.
    r.Int("cumulativeDelayInSecondsBeforeFirstInterstitialAd",
          s->cumulativeDelayInSecondsBeforeFirstInterstitialAd);
    r.Int("delayInSecondsBeforeFirstInterstitialAd", s->delayInSecondsBeforeFirstInterstitialAd);
    r.Int("delayInSecondsBeforeSessionFirstInterstitialAd",
          s->delayInSecondsBeforeSessionFirstInterstitialAd);
    r.Int("delayInSecondsBetweenInterstitialAds", s->delayInSecondsBetweenInterstitialAds);
    r.Int("maxGamesBetweenInterstitialAds", s->maxGamesBetweenInterstitialAds);
    r.Int("delayInSecondsBetweenRewardedVideoAndInterstitial",
          s->delayInSecondsBetweenRewardedVideoAndInterstitial);

    r.Bool("EnableAndroidReplaceRewardedOnCpm", s->EnableAndroidReplaceRewardedOnCpm);
    r.Bool("EnableAndroidReplaceRewardedIfNotLoaded", s->EnableAndroidReplaceRewardedIfNotLoaded);
    // The bound follows the AdMob enumerator, but the "0 to 4" in the message does not. A
    // mediation added after AdMob needs both changed, and a case in MediationTypeName.
    r.Enum("AndroidDefaultMediation", s->AndroidDefaultMediation,
           static_cast<int32_t>(MediationType::AdMob), "a mediation type (0 to 4)");
    r.Bool("EnableDebuggerMediationOverrideInRelease", s->EnableDebuggerMediationOverrideInRelease);
    r.Bool("TamselEnabled", s->TamselEnabled);
    r.Bool("AlmediaLinkEnabled", s->AlmediaLinkEnabled);
    r.Text("MaxAndroidSdkKey", s->MaxAndroidSdkKey);
    r.Record("MaxAdsAndroidAdsKeys", s->MaxAdsAndroidAdsKeys);
    r.Bool("DisableMaxAdsQualityServiceSDK", s->DisableMaxAdsQualityServiceSDK);
    r.Record("IronSourceAndroidKeys", s->IronSourceAndroidKeys);
    r.Record("AdMobAndroidKeys", s->AdMobAndroidKeys);
    r.Text("AdMobAndroidAppId", s->AdMobAndroidAppId);
    r.Bool("AndroidBannerCloseButtonEnabled", s->AndroidBannerCloseButtonEnabled);
    r.Color("BannerBackgroundColor", s->BannerBackgroundColor);
    r.Text("BannerCloseButtonSprite", s->BannerCloseButtonSprite);
    r.Enum("BannerCloseButtonPosition", s->BannerCloseButtonPosition, 1,
           "a side (0 right, 1 left)");
    r.Bool("EnableAutomaticBannerHeightAdjustment", s->EnableAutomaticBannerHeightAdjustment);
    r.Record("AndroidAudioAdConfig", s->AndroidAudioAdConfig);
    r.Record("AndroidAudioMobConfig", s->AndroidAudioMobConfig);
    r.Bool("EnableInEditorEngineAds", s->EnableInEditorEngineAds);
    r.Bool("EnableInEditorRVAds", s->EnableInEditorRVAds);
    r.Bool("EnableInEditorFSAds", s->EnableInEditorFSAds);
    r.Bool("EnableInEditorAOAds", s->EnableInEditorAOAds);

    r.Bool("UseAndroidZantryAnalytics", s->UseAndroidZantryAnalytics);
    r.Bool("UseAndroidFirebaseAnalytics", s->UseAndroidFirebaseAnalytics);
    r.Text("GameAnalyticsAndroidGameKey", s->GameAnalyticsAndroidGameKey);
    r.Text("GameAnalyticsAndroidSecretKey", s->GameAnalyticsAndroidSecretKey);
    r.Text("AdjustAndroidAppToken", s->AdjustAndroidAppToken);
    r.Texts("AdjustDeepLinkDomains", s->AdjustDeepLinkDomains);
    r.Text("AdjustDeepLinkAndroidUriScheme", s->AdjustDeepLinkAndroidUriScheme);
    r.Text("adjustTestingDashboardAddress", s->adjustTestingDashboardAddress);
    r.Record("ConversionAndroidEvents", s->ConversionAndroidEvents);
    r.Text("TikTokAndroidAppId", s->TikTokAndroidAppId);
    r.Text("TikTokAndroidAccessToken", s->TikTokAndroidAccessToken);
    r.Bool("EnableZantryAnalyticsLocalTimestamp", s->EnableZantryAnalyticsLocalTimestamp);
    r.Bool("SendFirebaseInstallEvent", s->SendFirebaseInstallEvent);
    r.Record("ZantryFunnels", s->ZantryFunnels);
    r.Text("googleChromePromotionAdjustToken", s->googleChromePromotionAdjustToken);

    r.Color("GdprPrimaryColor", s->GdprPrimaryColor);
    r.Record("sourcepointAndroidConfiguration", s->sourcepointAndroidConfiguration);

    r.Bool("zantryLogAddTimestamp", s->zantryLogAddTimestamp);
    r.Bool("captureEngineLogs", s->captureEngineLogs);
    r.Bool("compileOutLogsAtBuildTime", s->compileOutLogsAtBuildTime);
    r.Filtering("logFilteringSettings", s->logFilteringSettings);
    r.Verbosity("logVerbosityPlayInEditor", s->logVerbosityPlayInEditor);
    r.Verbosity("logVerbosityDebug", s->logVerbosityDebug);
    r.Verbosity("logVerbosityDevelopment", s->logVerbosityDevelopment);
    r.Verbosity("logVerbosityRelease", s->logVerbosityRelease);

    // A refused member does not fail the load: each gets one line, in reading order, and the
    // settings are still returned.
    for (const auto& rejected : r.Rejected())
        SettingsLogger::Main().Error(std::string(NAME) + ": the member " + rejected +
                                     " was ignored; its default applies");
    return s;
}

// The resource is read and parsed outside the lock, so other callers are not held up by it.
// Threads that find the cache empty together may each load; the last to finish sets the cached
// instance, and each returns the one it loaded.
std::shared_ptr<const ZantrySettings> ZantrySettings::Get(bool forceReload) {
    Cache& c = C();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (c.loaded && !forceReload) return c.instance;
    }
    std::shared_ptr<const ZantrySettings> loaded;
    // A missing resource leaves `loaded` null without a log line; an unreadable one has been
    // logged by FromJson.
    if (const auto text = Engine::Resources::LoadText(NAME)) loaded = FromJson(*text);
    std::lock_guard<std::mutex> lock(c.mutex);
    // The result is stored even when null, so a missing asset is not looked up again on each call.
    // A forced reload that fails therefore replaces the earlier settings with none, while holders
    // of the old pointer keep a valid object.
    c.instance = loaded;
    c.loaded = true;
    return loaded;
}

void ZantrySettings::ResetCache() {
    std::lock_guard<std::mutex> lock(C().mutex);
    C().instance.reset();
    // With only the instance cleared, the next Get would return null as a cached answer instead of
    // loading again.
    C().loaded = false;
}

// The match is case-sensitive and may be anywhere in the name: "MaxAdsAndroidAdsKeys" passes,
// "MaxAndroidSdkKey" does not.
bool ZantrySettings::IsAdUnitFieldName(std::string_view fieldName) {
    return fieldName.find("AdsKeys") != std::string_view::npos;
}

}  // namespace Zantry::Moxel
