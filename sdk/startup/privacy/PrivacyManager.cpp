/*
 * Runs the consent flow. Instantiate reads the device identifiers and comes first, since the
 * reports and the check for a new question use them. Initialize then loads the stored choices and
 * starts a synchronisation, which asks the service which rules apply and takes the choice from the
 * store, a consent platform or the own screen; the host gets the result as a record. Work that
 * cannot run now waits on an internet or game-end event under a fixed key. Coroutines hold the
 * manager strongly, while the callbacks handed to screens and events hold it weakly.
 */
#include "sdk/startup/privacy/PrivacyManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/privacy/FrameWait.h"
#include "sdk/startup/privacy/PrivacyAPI.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyEventsManager.h"
#include "sdk/startup/privacy/PrivacyLogger.h"
#include "sdk/startup/privacy/PrivacyUtils.h"
#include "sdk/startup/privacy/VendorIdHelperAndroid.h"
#include "sdk/startup/privacy/ui/PrivacyUIManager.h"

namespace Zantry::Moxel::Privacy {

namespace {
using Engine::PlayerPrefs;
constexpr const char* kTag = "PrivacyManager";

// True only for a stored 1: a missing key reads as -1, so it counts as no, like a stored 0.
bool StoredFlag(const char* key) {
    return PlayerPrefs::GetInt(key, -1) == 1;
}

bool Online() {
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
}

int32_t NowAsTimeStamp() {
    using namespace std::chrono;
    return static_cast<int32_t>(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// Whole days, cut toward zero: 86399 seconds give 0 and 172900 give 2. A date in the future gives
// zero or less.
int32_t GetDaysFromSeconds(int64_t seconds) {
    return static_cast<int32_t>(seconds / 86400);
}

// Keeps empty parts: "a,b" gives "a" and "b", "a," gives "a" and "", and an empty text gives one
// empty part. The loop also runs with start equal to the size, for the part after a trailing
// separator.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // Without the break, npos plus one would wrap to 0 and the search would start over.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Runs a callback of the host: its exception is logged and goes no further, so a failing
// subscriber never leaves the gate half done.
template <class F, class... A>
void CallHost(const char* what, const F& callback, A&&... args) {
    // Only what converts to bool, such as a std::function, is tested for being empty. A capturing
    // lambda has no such conversion and is called directly.
    if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!callback) return;
    }
    try {
        callback(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag(kTag, std::string(what) + " threw: " + e.what());
    } catch (...) {
        PrivacyLogger::Main().ErrorTag(kTag, std::string(what) + " threw");
    }
}
}  // namespace

// ---- start ---------------------------------------------------------------------------------

Engine::Task<void> PrivacyManager::Instantiate(std::shared_ptr<const ZantrySettings> settings) {
    // Keeps the manager alive across the waits, since its members are written after them. The
    // other coroutines here hold self for the same reason.
    auto self = shared_from_this();
    settings_ = std::move(settings);

    // The bridge calls block; they run on the pool while the main thread checks each frame.
    auto vendorTask =
        Engine::Tasks::Run([] { return VendorIdHelperAndroid::GetIdfaAndroidPlayService(); });
    auto vendorWait = FrameWait::Until([vendorTask] { return vendorTask.IsCompleted(); },
                                       kIdentifierTimeoutSeconds);
    const bool vendorDone = co_await vendorWait;
    // The defaults are set before the result is looked at, so a timeout or a failed call leaves an
    // empty id with scope -1, a pair that the insights query leaves out.
    vendorId_.clear();
    vendorIdScope_ = -1;
    if (vendorDone && vendorTask.IsCompletedSuccessfully()) {
        vendorId_ = vendorTask.Result().id;
        vendorIdScope_ = vendorTask.Result().scope;
    } else if (!vendorDone) {
        PrivacyLogger::Main().ErrorTag(
            "VendorIdHelperAndroid",
            "[VendorIdHelperAndroid.GetIdfaAndroidPlayService] no answer within 10 s");
    }

    // The second lookup starts only when the first has ended or timed out, so start-up can spend
    // the full limit twice.
    auto adTask = Engine::Tasks::Run([] { return IdfaHelperAndroid::RequestAdvertisingId(); });
    auto adWait =
        FrameWait::Until([adTask] { return adTask.IsCompleted(); }, kIdentifierTimeoutSeconds);
    const bool adDone = co_await adWait;
    advertisingId_ = IdfaHelperAndroid::kZeroId;
    adTrackingEnabled_ = false;
    if (adDone && adTask.IsCompletedSuccessfully()) {
        const IdfaHelperAndroid::Result& r = adTask.Result();
        advertisingId_ = r.advertisingId;
        adTrackingEnabled_ = r.trackingEnabled;
        // The result can carry an error beside its values. Rethrowing is the way to get a
        // std::exception out of an exception_ptr for the crash report; other thrown types are
        // dropped.
        if (r.error) {
            try {
                std::rethrow_exception(r.error);
            } catch (const std::exception& e) {
                PrivacyBindings::LogCrashReportException(e);
            } catch (...) {
            }
        }
    } else if (!adDone) {
        PrivacyLogger::Main().ErrorTag("IdfaHelperAndroid",
                                       "[IdfaHelper.RequestAdvertisingId] no answer within 10 s "
                                       "trying to get advertising id and tracking");
    }
    authorizationStatus_ =
        adTrackingEnabled_ ? IdfaAuthorizationStatus::Authorized : IdfaAuthorizationStatus::Denied;
}

// Prepares what the first pass reads, then starts it. The host's events must be joined and the
// stored choices loaded before TrySynchronizeWithServer, because an offline start ends inside that
// call and reports those choices at once.
void PrivacyManager::Initialize(const PrivacyManagerParameters& parameters) {
    params_ = parameters;
    if (params_.zantrySettings) settings_ = params_.zantrySettings;

    std::weak_ptr<PrivacyManager> weak = weak_from_this();
    // Builds a handler that passes a host event on to the manager's own chain. It holds the
    // manager weakly, so it neither keeps it alive nor does anything once it is gone.
    auto forward = [this, weak](Engine::Event<> PrivacyManager::*chain) {
        return Engine::Delegate<void()>::Keyed(&forwarderKey_, [weak, chain] {
            if (auto self = weak.lock()) ((*self).*chain).Invoke();
        });
    };
    if (params_.onInternetAvailable)
        params_.onInternetAvailable->Add(forward(&PrivacyManager::onInternetAvailable_));
    if (params_.onGameStarted) params_.onGameStarted->Add(forward(&PrivacyManager::onGameStarted_));
    if (params_.onGameFinished)
        params_.onGameFinished->Add(forward(&PrivacyManager::onGameFinished_));
    if (!params_.gamingIdProvider) {
        const std::string gamingId = params_.gamingId;
        params_.gamingIdProvider = [gamingId] { return gamingId; };
    }

    // This key marks that a choice is stored at all. The flags are read only with it, so those
    // left behind after ClearCMPCache removed the key do not count.
    if (PlayerPrefs::HasKey(kIsOverSixteenKey)) {
        adsConsent_ = StoredFlag(kAdsConsentKey);
        analyticsConsent_ = StoredFlag(kAnalyticsConsentKey);
        // A stored version means that a consent under GDPR was recorded before; FailureRecord
        // relies on it when the service cannot be asked.
        alreadyAppliedGdpr_ = PlayerPrefs::HasKey(kPrivacyVersionKey);
    } else {
        adsConsent_ = false;
        analyticsConsent_ = false;
        alreadyAppliedGdpr_ = false;
    }

    InitializeScreens(std::nullopt);
    TrySynchronizeWithServer();
}

void PrivacyManager::AddAdsPrivacyPolicyUrls(const std::vector<PrivacyInfo>& privacyInfos) {
    PrivacyUtils::AddAdsPrivacyInfos(privacyInfos);
}

// ---- synchronisation -------------------------------------------------------------------------

void PrivacyManager::TrySynchronizeWithServer() {
    if (Online()) {
        Forget(SynchronizeWithServer(), "The synchronisation");
        return;
    }
    // Offline, the host gets its answer at once from the stored choices, and the pass runs again
    // when the internet is reported. onConsentGiven can therefore be called more than once in a
    // run.
    OnSynchronizeWithServerEnd(false);
    onInternetAvailable_.AddOnce(SyncHandler());
}

Engine::Task<void> PrivacyManager::SynchronizeWithServer() {
    auto self = shared_from_this();
    // This pass takes the place of one still waiting on the internet event, which would otherwise
    // repeat it.
    onInternetAvailable_.Remove(SyncHandler());
    bool handedOn = false;  // the pass has ended or an update took it over
    try {
        NeedConsentParams request{PrivacyUtils::GetLocale(), PrivacyUtils::GetSdkVersion()};
        auto asked = Api()->NeedConsent(request);
        std::optional<NeedConsent> answer = co_await asked;
        if (!answer) {
            handedOn = true;
            OnSynchronizeWithServerEnd(false);
            // Retried only once the internet was lost and is reported back.
            if (!Online()) onInternetAvailable_.AddOnce(SyncHandler());
            co_return;
        }
        serverConsent_ = answer;
        gdprApplicable_ = answer->is_gdpr;
        ccpaApplicable_ = answer->is_ccpa;
        InitializeScreens(answer->texts);

        std::shared_ptr<IConsentManagementProvider> provider;
        // The order of the cases matters. Under GDPR a registered platform is asked even when a
        // choice is stored. Next, a stored choice is kept or renewed. Then a player under GDPR
        // with nothing stored is asked. That leaves a player outside GDPR with nothing stored, who
        // gets both consents without a screen.
        if (answer->is_gdpr && Core::ZantryMoxelServices::TryGet(provider) && provider) {
            provider_ = provider;
            if (!sentCmpRegistered_) {
                PrivacyEventsManager::SendCmpRegistered(provider_->GetName());
                sentCmpRegistered_ = true;
            }
            // Set before the call, so an exception out of it does not make the catch below end the
            // pass a second time.
            handedOn = true;
            TryUpdateConsent();
        } else if (PlayerPrefs::HasKey(kIsOverSixteenKey)) {
            handedOn = true;
            if (NeedUpdateLocalConsent()) {
                TryUpdateConsent();
            } else {
                OnSynchronizeWithServerEnd(true);
                // The flag survives a restart, so a report that did not get through is sent in a
                // later pass.
                if (StoredFlag(kNeedSendConsentKey)) TrySendConsent();
            }
        } else if (answer->is_gdpr) {
            handedOn = true;
            TryUpdateConsent();
        } else {
            // Stored like an answered choice but without a privacy version. If GDPR applies later,
            // a service version of "4" differs from the default "0" and the player is asked.
            PlayerPrefs::SetInt(kUserRequestedToBeForgottenKey, 0);
            PlayerPrefs::SetInt(kIsOverSixteenKey, 1);
            PlayerPrefs::SetInt(kAdsConsentKey, 1);
            PlayerPrefs::SetInt(kAnalyticsConsentKey, 1);
            PlayerPrefs::Save();
            adsConsent_ = true;
            analyticsConsent_ = true;
            handedOn = true;
            OnSynchronizeWithServerEnd(true);
        }
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag(kTag, std::string("Synchronisation failed: ") + e.what());
        // Whatever went wrong, the pass still ends so start-up goes on.
        if (!handedOn) OnSynchronizeWithServerEnd(false);
    }
}

// Ends a pass and answers the host. isInitialized_ decides whether OpenPrivacySettings shows the
// settings or only a popup. The record is built before consent_ is replaced, as FailureRecord
// reads the last known enforcement from it, and consent_ is set before the callback, so a host
// asking the manager from inside it gets the new enforcement values.
void PrivacyManager::OnSynchronizeWithServerEnd(bool success) {
    isInitialized_ = success;
    const GdprConsent record = success && serverConsent_
                                   ? RecordFromAnswer(adsConsent_, analyticsConsent_)
                                   : FailureRecord();
    consent_ = record;
    CallHost("onConsentGiven", params_.onConsentGiven, record);
}

// The choices come from the caller, not from the members, because the fallback after a failed
// update passes a refusal that the members do not hold. With no service answer yet, the other
// fields come from FailureRecord.
GdprConsent PrivacyManager::RecordFromAnswer(bool ads, bool analytics) const {
    if (!serverConsent_) {
        GdprConsent record = FailureRecord();
        record.ExplicitConsentGivenForAds = ads;
        record.ExplicitConsentGivenForAnalytics = analytics;
        return record;
    }
    GdprConsent record;
    record.IsGdprApplicable = serverConsent_->is_gdpr;
    record.ExplicitConsentGivenForAds = ads;
    record.ExplicitConsentGivenForAnalytics = analytics;
    record.IsEmbargoedCountry = serverConsent_->embargoed_country;
    record.IsAdsEnforcement = serverConsent_->ads_enforcement;
    record.IsAdjustEnforcement = serverConsent_->adjust_enforcement;
    record.CountryCode = serverConsent_->country_code;
    return record;
}

GdprConsent PrivacyManager::FailureRecord() const {
    GdprConsent record;
    record.IsGdprApplicable = alreadyAppliedGdpr_;
    record.ExplicitConsentGivenForAds = adsConsent_;
    record.ExplicitConsentGivenForAnalytics = analyticsConsent_;
    record.IsEmbargoedCountry = false;
    // Enforcement nobody could ask about stays as last known, and on while never known:
    // switching it off here would let ads ignore a refusal after an offline start.
    record.IsAdsEnforcement = IsAdsEnforcementEnabled();
    record.IsAdjustEnforcement = IsAdjustEnforcementEnabled();
    record.CountryCode = std::nullopt;
    return record;
}

// ---- consent update --------------------------------------------------------------------------

void PrivacyManager::TryUpdateConsent() {
    // An unset or throwing hasGameStarted leaves this false, so the question is asked now instead
    // of waiting for a game end that may not come.
    bool gameRunning = false;
    CallHost("hasGameStarted",
             [&] { gameRunning = params_.hasGameStarted && params_.hasGameStarted(); });
    if (gameRunning) {
        onGameFinished_.AddOnce(UpdateHandler());
        return;
    }
    Forget(UpdateConsent(), "The consent update");
}

Engine::Task<void> PrivacyManager::UpdateConsent() {
    auto self = shared_from_this();
    // One update at a time: a second game end while a screen is up must not ask twice.
    if (updating_) co_return;
    // Each way out after this line has to clear the flag, or no later update would ask in this
    // run.
    updating_ = true;
    try {
        // Stays true for the own screen. A platform can return its choices with consentUpdated
        // false, and then no version, date or report is written for them.
        bool consentUpdated = true;
        PrivacyConsent consent;
        if (IsCmpActive()) {
            auto asked =
                provider_->GetConsent(GetEnvironment(), params_.onPrivacyShown, serverConsent_);
            CmpConsent answer;
            try {
                answer = co_await asked;
            } catch (const std::exception& e) {
                PrivacyLogger::Main().ErrorTag(kTag,
                                               std::string("Consent platform failed: ") + e.what());
                answer = CmpConsent();
                answer.HasError = true;
            }
            if (answer.HasError || !answer.privacyConsent) {
                consent = PrivacyConsent();
                PrivacyLogger::Main().ErrorTag(
                    kTag, "PrivacyConsent is in an error state. No consent has been granted.");
            } else {
                consent = *answer.privacyConsent;
                consentUpdated = answer.consentUpdated;
            }
        } else {
            auto asked = AskConsent();
            consent = co_await asked;
        }

        // A choice exists now, so the settings can open even if the last synchronisation failed.
        isInitialized_ = true;
        PlayerPrefs::SetInt(kUserRequestedToBeForgottenKey, 0);
        CacheConsent(consent);
        // The version, policy list, date and tracking state stored here are what
        // NeedUpdateLocalConsent compares in a later pass. That check applies only under GDPR, and
        // so does the storing.
        if (serverConsent_ && serverConsent_->is_gdpr) {
            alreadyAppliedGdpr_ = true;
            if (consentUpdated) {
                // Set before the report goes out and cleared by SendConsent on success, so a
                // report cut off by a lost connection or the end of the process is still due.
                PlayerPrefs::SetInt(kNeedSendConsentKey, 1);
                PlayerPrefs::SetString(kPrivacyVersionKey,
                                       serverConsent_->privacy_version.value_or(""));
                PlayerPrefs::SetString(kListKey, PrivacyUtils::GetPrivacyPolicyList());
                PlayerPrefs::SetInt(kLastConsentDateKey, NowAsTimeStamp());
                PlayerPrefs::SetInt(kAdTrackingEnabledKey, adTrackingEnabled_ ? 1 : 0);
                PlayerPrefs::Save();
                TrySendConsent();
            }
        }
        // A second request may have left a handler waiting for the game's end; without this line
        // the player would be asked again then.
        onGameFinished_.Remove(UpdateHandler());
        const GdprConsent record = RecordFromAnswer(consent.adsConsent, consent.analyticsConsent);
        consent_ = record;
        // Cleared before the callback, so a host that calls ShowPrivacyAuthorization from it is
        // not turned away.
        updating_ = false;
        CallHost("onConsentGiven", params_.onConsentGiven, record);
    } catch (const Engine::OperationCanceledException&) {
        updating_ = false;  // disposed while the player was asked
    } catch (const std::exception& e) {
        updating_ = false;
        PrivacyLogger::Main().ErrorTag(kTag, std::string("Consent update failed: ") + e.what() +
                                                 "; going on with consent refused");
        // Start-up waits for an answer: a failed update answers with consent refused (nothing
        // of it is stored, so the next start asks again).
        GdprConsent record = RecordFromAnswer(false, false);
        consent_ = record;
        CallHost("onConsentGiven", params_.onConsentGiven, record);
    }
}

Engine::Task<PrivacyConsent> PrivacyManager::AskConsent() {
    auto self = shared_from_this();
    PrivacyEventsManager::SendGdprPopupDisplayed("zantry");
    CallHost("onPrivacyShown", params_.onPrivacyShown, true);
    auto answer = Ui()->GetPrivacyConsent();
    std::optional<PrivacyConsent> answered;
    // Holding the exception lets one call announce the end of the screen on both paths. It is
    // rethrown before the accepted event, which is sent only for a real answer.
    std::exception_ptr failure;
    try {
        answered = co_await answer;
    } catch (...) {
        failure = std::current_exception();
    }
    // The screen is gone either way (or never came).
    CallHost("onPrivacyShown", params_.onPrivacyShown, false);
    if (failure) std::rethrow_exception(failure);
    const PrivacyConsent consent = *answered;
    PrivacyEventsManager::SendGdprPopupAccepted(consent.adsConsent, consent.analyticsConsent);
    co_return consent;
}

void PrivacyManager::CacheConsent(const PrivacyConsent& consent) {
    adsConsent_ = consent.adsConsent;
    analyticsConsent_ = consent.analyticsConsent;
    PlayerPrefs::SetInt(kIsOverSixteenKey, 1);
    PlayerPrefs::SetInt(kAdsConsentKey, consent.adsConsent ? 1 : 0);
    PlayerPrefs::SetInt(kAnalyticsConsentKey, consent.analyticsConsent ? 1 : 0);
    PlayerPrefs::Save();
}

// Asks again when one of four things changed since the stored consent: the service's privacy
// version, the policy addresses, the age of the consent or the tracking state. Outside GDPR the
// stored choice stands.
bool PrivacyManager::NeedUpdateLocalConsent() const {
    if (!serverConsent_ || !serverConsent_->is_gdpr) return false;
    // A missing stored version reads as "0" and a missing service version as "". A stored "4"
    // against "5" asks again, and so does nothing stored against "4".
    if (serverConsent_->privacy_version.value_or("") !=
        PlayerPrefs::GetString(kPrivacyVersionKey, "0"))
        return true;
    // Only an address missing from the stored list asks again; one that has since been dropped
    // does not.
    const std::vector<std::string> stored = Split(PlayerPrefs::GetString(kListKey, ""), ',');
    for (const auto& url : PrivacyUtils::GetPrivacyPolicyUrls())
        if (std::find(stored.begin(), stored.end(), url) == stored.end()) return true;
    // A missing date reads as 0 and skips the age check. The difference is taken in 64 bits, so
    // the subtraction cannot overflow.
    const int64_t date = PlayerPrefs::GetInt(kLastConsentDateKey, 0);
    if (date >= 1 && GetDaysFromSeconds(static_cast<int64_t>(NowAsTimeStamp()) - date) >=
                         CONSENT_VALIDITY_PERIOD_IN_DAY)
        return true;
    // Only a change from off to on counts: a stored 0 with tracking now on asks again, a stored 1
    // with tracking now off does not.
    if (PlayerPrefs::GetInt(kAdTrackingEnabledKey, 0) != 1 && adTrackingEnabled_) return true;
    return false;
}

// ---- consent report --------------------------------------------------------------------------

void PrivacyManager::TrySendConsent() {
    if (!Online()) {
        onInternetAvailable_.AddOnce(SendHandler());
        return;
    }
    Forget(SendConsent(), "The consent report");
}

// Sends the choices held at this moment, so a retry after a change reports the newer ones. On
// failure the stored flag stays 1 and the handler waits for the next internet event.
Engine::Task<void> PrivacyManager::SendConsent() {
    auto self = shared_from_this();
    onInternetAvailable_.Remove(SendHandler());
    auto sent = Api()->ConsentInsights(Insights(adsConsent_, analyticsConsent_));
    const bool ok = co_await sent;
    if (ok) {
        PlayerPrefs::SetInt(kNeedSendConsentKey, 0);
        PlayerPrefs::Save();
    } else {
        onInternetAvailable_.AddOnce(SendHandler());
    }
}

// Takes the choices as arguments because UpdateUserConsent reports a change before it is stored.
ConsentInsightsParams PrivacyManager::Insights(bool ads, bool analytics) const {
    ConsentInsightsParams p;
    p.bundle_id = Engine::Application::identifier();
    p.ads_consent = ads;
    p.analytics_consent = analytics;
    p.locale = PrivacyUtils::GetLocale();
    p.uuid = advertisingId_;
    p.user = PrivacyUtils::GetUserStatus();
    p.popup_version = PrivacyUtils::POPUP_VERSION;
    p.os_type = PrivacyUtils::OS_TYPE;
    p.app_version = PrivacyUtils::GetAppVersion();
    p.zm_version = PrivacyUtils::GetSdkVersion();
    p.studio_name = PrivacyUtils::STUDIO_NAME;
    p.vendor_id = vendorId_;
    p.android_scope = vendorIdScope_;
    p.zantry_user_id = PrivacyBindings::AnalyticsUserId();
    p.idfa_authorization_status = IdfaAuthorizationStatusName(authorizationStatus_);
    return p;
}

// ---- privacy settings ------------------------------------------------------------------------

void PrivacyManager::OpenPrivacySettings(std::function<void()> onClosed) {
    onSettingsClosed_ = std::move(onClosed);
    if (!isInitialized_) {
        std::weak_ptr<UI::IPrivacyUIManager> ui = Ui();
        Ui()->OpenPrivacyNotInitializedPopupScreen(
            [ui] {
                if (auto u = ui.lock()) u->ClosePopupScreen();
            },
            settings_, params_.canvas);
        return;
    }
    // Fixed at opening and carried into onClose, so the kind of screen that was opened is the kind
    // that gets closed, even if the platform's state changes meanwhile.
    const bool cmp = IsCmpActive();
    // The manager holds the screens and the screens get these callbacks; strong references in them
    // could form a cycle that is never freed.
    std::weak_ptr<PrivacyManager> weak = weak_from_this();
    UI::SettingsScreenRequest request;
    request.adsConsent = adsConsent_;
    request.analyticsConsent = analyticsConsent_;
    request.trackingLimited = authorizationStatus_ == IdfaAuthorizationStatus::Restricted ||
                              authorizationStatus_ == IdfaAuthorizationStatus::Denied;
    request.advertisingId = advertisingId_;
    request.vendorId = vendorId_;
    request.onDeleteData = [weak](const std::string& email) {
        if (auto s = weak.lock()) Forget(s->DeleteData(email), "The data deletion");
    };
    request.onAccessData = [weak](const std::string& email) {
        if (auto s = weak.lock()) Forget(s->RequestAccessToData(email), "The data access");
    };
    request.onOpenDebugger = [weak] {
        if (auto s = weak.lock()) CallHost("tryOpenDebugger", s->params_.tryOpenDebugger);
    };
    request.onClose = [weak, cmp] {
        if (auto s = weak.lock()) {
            s->CloseSettings(cmp);
            s->InvokeSettingsClosed();
        }
    };
    if (cmp) {
        request.onOpenCmpSettings = [weak] {
            if (auto s = weak.lock())
                Forget(s->OpenCmpPrivacySettings(), "The platform's settings");
        };
        Ui()->OpenCmpSettingsScreen(request);
    } else {
        request.onSave = [weak](const PrivacyUpdate& change) {
            if (auto s = weak.lock()) Forget(s->UpdatePrivacyConsent(change, false), "The save");
        };
        Ui()->OpenSettingsScreen(request);
    }
}

void PrivacyManager::CloseSettings(bool cmpScreen) {
    if (cmpScreen)
        Ui()->CloseCmpSettingsScreen();
    else
        Ui()->CloseSettingsScreen();
}

void PrivacyManager::InvokeSettingsClosed() {
    CallHost("onSettingsClosed", onSettingsClosed_);
}

// Applies a change from either settings screen. The change is taken by value, as the coroutine can
// outlive the callback that started it. Equal choices just close the screen; outside GDPR the
// change is stored without a report; under GDPR it is reported first, and a failed report leaves
// the old choice in force.
Engine::Task<void> PrivacyManager::UpdatePrivacyConsent(PrivacyUpdate change, bool cmpScreen) {
    auto self = shared_from_this();
    std::weak_ptr<PrivacyManager> weak = self;
    auto closeAll = [weak, cmpScreen] {
        if (auto s = weak.lock()) {
            s->Ui()->ClosePopupScreen();
            s->CloseSettings(cmpScreen);
            s->InvokeSettingsClosed();
        }
    };
    if (change.adsConsent == adsConsent_ && change.analyticsConsent == analyticsConsent_) {
        CloseSettings(cmpScreen);
        InvokeSettingsClosed();
        co_return;
    }
    if (!gdprApplicable_) {
        UpdateCachedConsent(change);
        Ui()->OpenUpdatePrivacySuccessPopupScreen(closeAll);
        co_return;
    }
    Ui()->OpenLoadingScreen();
    auto reported = UpdateUserConsent(change);
    const bool ok = co_await reported;
    Ui()->CloseLoadingScreen();
    if (ok)
        Ui()->OpenUpdatePrivacySuccessPopupScreen(closeAll);
    else
        Ui()->OpenUpdatePrivacyErrorPopupScreen(closeAll);
}

// Stores the change only after the service took the report; on false, memory and store keep the
// earlier choice.
Engine::Task<bool> PrivacyManager::UpdateUserConsent(PrivacyUpdate change) {
    auto self = shared_from_this();
    ConsentInsightsParams report = Insights(change.adsConsent, change.analyticsConsent);
    // The settings report carries no vendor id; its scope stays at the record's 0.
    report.vendor_id.clear();
    report.android_scope = 0;
    auto sent = Api()->ConsentInsights(report);
    const bool ok = co_await sent;
    if (ok) UpdateCachedConsent(change);
    co_return ok;
}

// Leaves the consent date, version and policy list as they are, so a change in the settings does
// not extend the validity period. The host hears of it through onConsentUpdate, not
// onConsentGiven.
void PrivacyManager::UpdateCachedConsent(const PrivacyUpdate& change) {
    adsConsent_ = change.adsConsent;
    analyticsConsent_ = change.analyticsConsent;
    PlayerPrefs::SetInt(kAdsConsentKey, change.adsConsent ? 1 : 0);
    PlayerPrefs::SetInt(kAnalyticsConsentKey, change.analyticsConsent ? 1 : 0);
    PlayerPrefs::Save();
    const GdprConsent record = RecordFromAnswer(change.adsConsent, change.analyticsConsent);
    consent_ = record;
    CallHost("onConsentUpdate", params_.onConsentUpdate, record);
}

// Opens the platform's settings and saves what comes back like a change from the own screen,
// including the report under GDPR. Without a provider it ends at once.
Engine::Task<void> PrivacyManager::OpenCmpPrivacySettings() {
    auto self = shared_from_this();
    std::shared_ptr<IConsentManagementProvider> provider = Provider();
    if (!provider) co_return;
    auto opened = provider->OpenPrivacySettings();
    const CmpConsent answer = co_await opened;
    PrivacyLogger::Main().InfoTag(
        kTag, "PrivacyManager.OpenCMPPrivacySettings: privacyConsent:" + answer.ToJson());
    // Without choices there is nothing to save; the settings stay open.
    if (answer.HasError || !answer.privacyConsent) {
        PrivacyLogger::Main().ErrorTag(
            kTag, "PrivacyConsent is in an error state. No consent has been granted.");
        co_return;
    }
    auto saved = UpdatePrivacyConsent(
        {answer.privacyConsent->adsConsent, answer.privacyConsent->analyticsConsent}, true);
    co_await saved;
}

// ---- data requests ---------------------------------------------------------------------------

DataRequestParameters PrivacyManager::DataRequest(const std::string& email,
                                                  const std::string& vendorId) const {
    DataRequestParameters p;
    p.uuid = advertisingId_;
    p.appVersion = PrivacyUtils::GetAppVersion();
    p.zmVersion = PrivacyUtils::GetSdkVersion();
    p.bundleId = Engine::Application::identifier();
    p.platform = PrivacyUtils::OS_TYPE;
    p.locale = PrivacyUtils::GetLocale().value_or("");
    p.email = email;
    p.studioName = PrivacyUtils::STUDIO_NAME;
    p.gdprType = 0;
    p.vendor_id = vendorId;
    p.zantry_user_id = PrivacyBindings::AnalyticsUserId();
    // Stays empty when the provider is unset or throws, so the request still goes out.
    std::string gamingId;
    CallHost("gamingIdProvider", [&] {
        if (params_.gamingIdProvider) gamingId = params_.gamingIdProvider();
    });
    p.gaming_id = gamingId;
    return p;
}

// Sends a deletion request and turns the outcome into a popup. A 400 reply with success "false"
// and errorMessage "x" shows x, while no readable reply shows the connection popup. Success also
// marks the player as forgotten and tells the host.
Engine::Task<void> PrivacyManager::DeleteData(std::string email) {
    auto self = shared_from_this();
    std::weak_ptr<UI::IPrivacyUIManager> ui = Ui();
    auto closePopup = [ui] {
        if (auto u = ui.lock()) u->ClosePopupScreen();
    };
    // A bad address ends here, before the loading screen opens, so there is none to close.
    if (!PrivacyUtils::IsValidEmail(email)) {
        Ui()->OpenEmailErrorPopupScreen(closePopup);
        co_return;
    }
    Ui()->OpenLoadingScreen();
    DeleteDataParameters request;
    // Fills only the shared base part; the rest of the request keeps its defaults. The vendor id
    // is empty here, whereas an access request sends the real one.
    static_cast<DataRequestParameters&>(request) = DataRequest(email, "");
    auto sent = Api()->DeleteDataRequest(request);
    const std::optional<PrivacyRequest> reply = co_await sent;
    Ui()->CloseLoadingScreen();
    if (reply && reply->Succeeded()) {
        // Stays 1 until a consent update, or the grant without a screen outside GDPR, sets it back
        // to 0.
        PlayerPrefs::SetInt(kUserRequestedToBeForgottenKey, 1);
        PlayerPrefs::Save();
        CallHost("onDeleteDataRequest", params_.onDeleteDataRequest);
        std::weak_ptr<PrivacyManager> weak = self;
        Ui()->OpenSuccessPopupScreen([weak] {
            if (auto s = weak.lock()) {
                s->Ui()->ClosePopupScreen();
                s->Ui()->CloseDeleteScreen();
                s->InvokeSettingsClosed();
            }
        });
    } else if (reply) {
        Ui()->OpenErrorPopupScreen(reply->errorMessage.value_or(""), closePopup);
    } else {
        Ui()->OpenConnexionErrorPopupScreen(closePopup);
    }
}

// Takes the same course as DeleteData with the vendor id included, but success stores nothing and
// has no host callback of its own.
Engine::Task<void> PrivacyManager::RequestAccessToData(std::string email) {
    auto self = shared_from_this();
    std::weak_ptr<UI::IPrivacyUIManager> ui = Ui();
    auto closePopup = [ui] {
        if (auto u = ui.lock()) u->ClosePopupScreen();
    };
    if (!PrivacyUtils::IsValidEmail(email)) {
        Ui()->OpenEmailErrorPopupScreen(closePopup);
        co_return;
    }
    Ui()->OpenLoadingScreen();
    AccessDataParameters request;
    static_cast<DataRequestParameters&>(request) = DataRequest(email, vendorId_);
    auto sent = Api()->AccessDataRequest(request);
    const std::optional<PrivacyRequest> reply = co_await sent;
    Ui()->CloseLoadingScreen();
    if (reply && reply->Succeeded()) {
        std::weak_ptr<PrivacyManager> weak = self;
        Ui()->OpenSuccessPopupScreen([weak] {
            if (auto s = weak.lock()) {
                s->Ui()->ClosePopupScreen();
                s->Ui()->CloseAccessDataScreen();
                s->InvokeSettingsClosed();
            }
        });
    } else if (reply) {
        Ui()->OpenErrorPopupScreen(reply->errorMessage.value_or(""), closePopup);
    } else {
        Ui()->OpenConnexionErrorPopupScreen(closePopup);
    }
}

// ---- small answers ---------------------------------------------------------------------------

std::string PrivacyManager::GetAdvertisingId(bool zeroWhenTrackingDisabled) const {
    if (zeroWhenTrackingDisabled && !adTrackingEnabled_) return IdfaHelperAndroid::kZeroId;
    return advertisingId_;
}

bool PrivacyManager::UserRequestedToBeForgotten() const {
    return StoredFlag(kUserRequestedToBeForgottenKey);
}

void PrivacyManager::ShowPrivacyAuthorization() {
    if (IsCmpActive())
        Forget(OpenCmpPrivacySettings(), "The platform's settings");
    else
        TryUpdateConsent();
}

// Prefers the provider taken during synchronisation. Until there is one, it looks in the services
// each time and does not keep the result, which can be null, so callers have to check it.
std::shared_ptr<IConsentManagementProvider> PrivacyManager::Provider() const {
    if (provider_) return provider_;
    std::shared_ptr<IConsentManagementProvider> registered;
    Core::ZantryMoxelServices::TryGet(registered);
    return registered;
}

std::string PrivacyManager::GetCmpName() const {
    auto provider = Provider();
    return provider ? provider->GetName() : "None";
}

std::string PrivacyManager::GetCmpConfiguration() const {
    auto provider = Provider();
    return provider ? provider->GetConfiguration() : "";
}

// Without a platform only the marker key goes. The two flags stay stored, but Initialize no longer
// reads them, so the next start can ask again; the choices in memory do not change.
void PrivacyManager::ClearCMPCache() {
    if (auto provider = Provider()) {
        provider->ClearCache();
        return;
    }
    PlayerPrefs::DeleteKey(kIsOverSixteenKey);
    PlayerPrefs::Save();
}

// An unset key gives 0, which is Public. UpdateConsent reads this for each platform request, so a
// change by CacheEnvironment reaches the next one.
int32_t PrivacyManager::GetEnvironment() const {
    return PlayerPrefs::GetInt(kPrivacyEnvironmentKey, 0);
}

void PrivacyManager::CacheEnvironment(int32_t environment) {
    PlayerPrefs::SetInt(kPrivacyEnvironmentKey, environment);
    PlayerPrefs::Save();
}

// Clears the manager's own chains. The forwarders on the host's events stay there, but then have
// no handlers to call.
void PrivacyManager::Dispose() {
    onInternetAvailable_.Clear();
    onGameStarted_.Clear();
    onGameFinished_.Clear();
    // Looks at params_ directly, because Ui() would create a screen manager only to dispose of it.
    if (auto disposable = std::dynamic_pointer_cast<Core::IDisposable>(params_.privacyUIManager))
        disposable->Dispose();
}

// ---- plumbing --------------------------------------------------------------------------------

void PrivacyManager::InitializeScreens(std::optional<std::string> texts) {
    UI::IPrivacyUIManagerParameters parameters{params_.canvas, settings_, std::move(texts)};
    try {
        Ui()->Initialize(parameters);
    } catch (const std::exception& e) {
        // Outside input must not stall start-up: the screens keep empty texts and the pass
        // goes on with the service's answer.
        PrivacyLogger::Main().ErrorTag(
            kTag, std::string("The privacy texts could not be read; the screens show no "
                              "texts: ") +
                      e.what());
        parameters.texts.reset();
        try {
            Ui()->Initialize(parameters);
        } catch (const std::exception&) {
        }
    }
}

// Builds the client on first use when the host gave none, then keeps it. Initialize fixes the base
// address, so an environment chosen after this call does not reach this client.
std::shared_ptr<IPrivacyAPI> PrivacyManager::Api() {
    if (!params_.privacyAPI) {
        auto api = std::make_shared<PrivacyAPI>();
        api->Initialize(params_.request);
        params_.privacyAPI = api;
    }
    return params_.privacyAPI;
}

std::shared_ptr<UI::IPrivacyUIManager> PrivacyManager::Ui() {
    if (!params_.privacyUIManager)
        params_.privacyUIManager = std::make_shared<UI::PrivacyUIManager>();
    return params_.privacyUIManager;
}

// Each call builds a new delegate under the same key, the address of syncKey_, so Remove can name
// a handler that an earlier call handed to AddOnce. SendHandler and UpdateHandler work alike with
// keys of their own, which keeps the synchronisation and the report apart on the internet event.
Engine::Delegate<void()> PrivacyManager::SyncHandler() {
    std::weak_ptr<PrivacyManager> weak = weak_from_this();
    return Engine::Delegate<void()>::Keyed(&syncKey_, [weak] {
        if (auto s = weak.lock()) Forget(s->SynchronizeWithServer(), "The synchronisation");
    });
}

Engine::Delegate<void()> PrivacyManager::SendHandler() {
    std::weak_ptr<PrivacyManager> weak = weak_from_this();
    return Engine::Delegate<void()>::Keyed(&sendKey_, [weak] {
        if (auto s = weak.lock()) Forget(s->SendConsent(), "The consent report");
    });
}

Engine::Delegate<void()> PrivacyManager::UpdateHandler() {
    std::weak_ptr<PrivacyManager> weak = weak_from_this();
    return Engine::Delegate<void()>::Keyed(&updateKey_, [weak] {
        if (auto s = weak.lock()) Forget(s->UpdateConsent(), "The consent update");
    });
}

// Lets a task run with nobody waiting for it and logs its failure under the given name. The
// continuation holds its own copy of the task because callers pass temporaries.
void PrivacyManager::Forget(const Engine::Task<void>& task, const char* what) {
    const std::string name = what;
    task.OnCompleted(
        [task, name] {
            if (task.IsFaulted()) {
                try {
                    task.ThrowIfFailed();
                } catch (const std::exception& e) {
                    PrivacyLogger::Main().ErrorTag(kTag, name + " failed: " + e.what());
                } catch (...) {
                    PrivacyLogger::Main().ErrorTag(kTag, name + " failed");
                }
            }
        },
        Engine::ContinueOn::Inline);
}

}  // namespace Zantry::Moxel::Privacy
