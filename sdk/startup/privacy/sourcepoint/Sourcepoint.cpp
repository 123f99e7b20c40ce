/*
 * Runs the consent platform behind the SDK's provider interface and turns its callbacks into one
 * awaited CmpConsent. GetConsent and OpenPrivacySettings initialise the platform on first use,
 * then hand ShowPrivacyScreen the call that opens their screen. Answers arrive through the five
 * events, on which Initialize puts lasting handlers and ShowPrivacyScreen puts handlers for a
 * single wait. The property ID in PlayerPrefs links runs: it is written after a screen was shown
 * and compared at the next initialisation. Instances must be owned by a shared_ptr.
 */
#include "sdk/startup/privacy/sourcepoint/Sourcepoint.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"
#include "sdk/startup/privacy/FrameWait.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyEnvironment.h"
#include "sdk/startup/privacy/PrivacyEventsManager.h"
#include "sdk/startup/privacy/PrivacyLogger.h"
#include "sdk/startup/privacy/PrivacyUtils.h"
#include "sdk/startup/privacy/sourcepoint/SourcepointBehaviour.h"
#include "vendor/consent/ConsentPlatform.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

namespace {
namespace VC = Vendor::Consent;
constexpr const char* kTag = "Sourcepoint";

VC::ConsentPlatform& Platform() {
    return VC::ConsentPlatform::Instance();
}

void Info(const std::string& text) {
    PrivacyLogger::Main().InfoTag(kTag, text);
}

// The device's language as the platform names its languages.
std::optional<VC::MessageLanguage> DeviceLanguage() {
    // Matching is exact, so a code outside the table gives no language and Initialize keeps the
    // current one, English at first. Both nb and no lead to Norwegian.
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},    {"fr", "French"},  {"de", "German"},   {"it", "Italian"},
        {"es", "Spanish"},    {"pl", "Polish"},  {"nl", "Dutch"},    {"sv", "Swedish"},
        {"pt", "Portuguese"}, {"da", "Danish"},  {"fi", "Finnish"},  {"nb", "Norwegian"},
        {"no", "Norwegian"},  {"cs", "Czech"},   {"el", "Greek"},    {"hu", "Hungarian"},
        {"ro", "Romanian"},   {"tr", "Turkish"}, {"ja", "Japanese"}, {"ru", "Russian"},
        {"zh", "Chinese"},    {"ko", "Korean"},  {"ar", "Arabic"},
    };
    const std::optional<std::string> code = PrivacyUtils::GetLanguage();
    if (!code) return std::nullopt;
    for (const auto& [iso, name] : kNames)
        if (*code == iso) return VC::ParseMessageLanguage(name);
    return std::nullopt;
}

std::string TriState(const std::optional<bool>& flag) {
    if (!flag) return "";
    return *flag ? "True" : "False";
}

// Shared by one ShowPrivacyScreen call and its handlers. An answer or error clears waiting; shown
// lifts the deadline and later decides consentUpdated; timedOut tells an elapsed deadline from an
// answer.
struct WaitState {
    bool waiting = true;
    bool shown = false;
    bool timedOut = false;
    CmpConsent consent;
};
}  // namespace

Sourcepoint::Sourcepoint(SettingsSource settings) : settings_(std::move(settings)) {
    if (!settings_) settings_ = [] { return ZantrySettings::Get(); };
}

std::string Sourcepoint::GetConfiguration() const {
    return Engine::JsonUtility::ToJson(configuration_, true);
}

SourcepointConfiguration Sourcepoint::ResolveConfiguration() const {
    SourcepointConfiguration fromSettings;
    std::shared_ptr<const ZantrySettings> settings = settings_ ? settings_() : nullptr;
    if (settings && settings->SourcepointConfiguration()) {
        if (auto read = SourcepointConfiguration::FromJson(*settings->SourcepointConfiguration()))
            fromSettings = *read;
        else
            PrivacyLogger::Main().ErrorTag(
                kTag, "The settings' sourcepointAndroidConfiguration is not a JSON object");
    }
    std::optional<SourcepointConfiguration> remote =
        PrivacyBindings::RemoteSourcepointConfiguration();
    if (!remote) return fromSettings;
    SourcepointConfiguration resolved = *remote;
    if (resolved.propertyName.empty()) resolved.propertyName = fromSettings.propertyName;
    return resolved;
}

void Sourcepoint::Initialize(int32_t environment, std::function<void(bool)> onPrivacyShown) {
    onConsentUIReady.Add(Engine::Delegate<void()>::Keyed(this, [] {
        PrivacyEventsManager::SendGdprPopupDisplayed("cmp");
        Info("Sourcepoint.OnConsentUIReady");
    }));
    onConsentAction.Add(Engine::Delegate<void(const VC::ConsentAction&)>::Keyed(
        this, [](const VC::ConsentAction& action) {
            Info(std::string("Sourcepoint.OnConsentAction: ") + VC::ActionTypeName(action.type));
        }));
    onConsentError.Add(Engine::Delegate<void(const VC::ConsentError&)>::Keyed(
        this, [](const VC::ConsentError& error) {
            Info(std::string("Sourcepoint.OnConsentError: ") + error.what());
        }));
    onConsentUIFinished.Add(
        Engine::Delegate<void()>::Keyed(this, [] { Info("Sourcepoint.OnConsentUIFinished"); }));
    onConsentReady.Add(Engine::Delegate<void(const VC::UserConsents&)>::Keyed(
        this, [](const VC::UserConsents& consents) {
            Info("Sourcepoint.OnConsentReady: " + consents.ToJson());
        }));

    onPrivacyShown_ = std::move(onPrivacyShown);
    if (Core::Diagnostics::DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs())
        Platform().SetDebugLogging(false);

    configuration_ = ResolveConfiguration();
    // The listener is registered before the platform starts, so callbacks raised during start-up
    // have a receiver. weak_from_this needs a shared_ptr owner; without one the listener would
    // hold nothing and drop every callback.
    SourcepointBehaviour::Create(weak_from_this());

    if (auto device = DeviceLanguage()) language_ = *device;
    std::vector<VC::Campaign> campaigns{{VC::CampaignType::Gdpr, {{"location", "EU"}}}};
    const VC::CampaignsEnv env = environment == static_cast<int32_t>(PrivacyEnvironment::Stage)
                                     ? VC::CampaignsEnv::Stage
                                     : VC::CampaignsEnv::Public;
    // A new property asks the player again: what the platform stored belongs to the old one.
    if (Engine::PlayerPrefs::GetInt(kPropertyIdKey, 0) != configuration_.propertyId)
        Platform().ClearAllData();
    // This follows the clearing above, so the platform starts without the old property's choices.
    // With 20 configured, a stored 5 clears and a stored 20 does not; an ID never stored reads as
    // 0 and clears too, unless the configured ID is 0.
    Platform().Initialize(configuration_.accountId, configuration_.propertyId,
                          configuration_.propertyName, language_, std::move(campaigns), env,
                          configuration_.messageTimeoutInSeconds);
    initialized_ = true;
}

Engine::Task<CmpConsent> Sourcepoint::GetConsent(int32_t environment,
                                                 std::function<void(bool)> onPrivacyShown,
                                                 std::optional<NeedConsent>) {
    // Later calls skip initialisation, so the environment and callback given first stay in use.
    if (!initialized_) Initialize(environment, std::move(onPrivacyShown));
    return ShowPrivacyScreen([] { Platform().LoadMessage(); });
}

Engine::Task<CmpConsent> Sourcepoint::OpenPrivacySettings() {
    // If the settings open before any GetConsent, the environment comes from PlayerPrefs, 0 when
    // none is stored, and no callback is set, so PrivacyShown does nothing.
    if (!initialized_) Initialize(Engine::PlayerPrefs::GetInt(kPrivacyEnvironmentKey, 0), {});
    const std::string privacyManagerId = std::to_string(configuration_.privacyManagerId);
    return ShowPrivacyScreen([privacyManagerId] {
        Platform().LoadPrivacyManager(VC::CampaignType::Gdpr, privacyManagerId,
                                      VC::PrivacyManagerTab::Default);
    });
}

void Sourcepoint::ClearCache() {
    // The wrapper stays initialised and the stored property ID is kept, so the next GetConsent
    // just loads the message again.
    Platform().ClearAllData();
}

// Standard exceptions from the app's callback stop here. One let through would skip setting
// state->shown in the UI-ready handler, leaving the deadline in force, or would end
// ShowPrivacyScreen before it returns its result.
void Sourcepoint::PrivacyShown(bool shown) const {
    if (!onPrivacyShown_) return;
    try {
        onPrivacyShown_(shown);
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag(kTag, std::string("onPrivacyShown threw: ") + e.what());
    }
}

Engine::Task<CmpConsent> Sourcepoint::ShowPrivacyScreen(std::function<void()> show) {
    // Kept in the coroutine frame so that the wrapper, which the handlers and the code after
    // co_await use, outlives the wait.
    auto self = shared_from_this();
    Info("Sourcepoint.ShowPrivacyScreen");
    auto state = std::make_shared<WaitState>();
    // The state's address marks this wait's handlers. They hold the state, so no other wait can
    // get the same address while they are subscribed.
    const void* key = state.get();

    onConsentReady.Add(Engine::Delegate<void(const VC::UserConsents&)>::Keyed(
        key, [state](const VC::UserConsents& consents) {
            state->waiting = false;
            if (!consents.gdpr || !consents.gdpr->status) {
                state->consent.HasError = true;
                PrivacyLogger::Main().ErrorTag(
                    kTag, "Sourcepoint.ShowPrivacyScreen.OnConsentReady: consent is null");
                return;
            }
            const VC::ConsentRecordStatus& status = *consents.gdpr->status;
            Info("Sourcepoint.ShowPrivacyScreen.OnConsentReady: consented: " +
                 TriState(status.consentedAll));
            // Consent is granted only when the platform states that nothing was rejected:
            // rejectedAny false gives {true, true}, while true or unset gives {false, false}.
            const bool granted = status.rejectedAny.has_value() && !*status.rejectedAny;
            state->consent.privacyConsent = PrivacyConsent{granted, granted};
        }));
    onConsentUIReady.Add(Engine::Delegate<void()>::Keyed(key, [this, state] {
        PrivacyShown(true);
        state->shown = true;
    }));
    onConsentError.Add(Engine::Delegate<void(const VC::ConsentError&)>::Keyed(
        key, [state](const VC::ConsentError& error) {
            state->waiting = false;
            state->consent.HasError = true;
            const std::string text = std::string("Consent Error: ") + error.what();
            PrivacyLogger::Main().ErrorTag(kTag, text);
            PrivacyBindings::LogCrashReportMessage(text);
        }));

    // The handlers are subscribed first, so an answer given during this call is not lost.
    show();

    const double limit =
        static_cast<double>(configuration_.messageTimeoutInSeconds) + kWaitMarginSeconds;
    // The count starts after show() returns; a message time-out of 2 s gives a limit of 7 s.
    const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + limit;
    auto wait = FrameWait::Until(
        [state, deadline] {
            if (!state->waiting) return true;
            if (!state->shown && Engine::Time::realtimeSinceStartupAsDouble() >= deadline) {
                state->timedOut = true;
                return true;
            }
            return false;
        },
        -1);
    co_await wait;

    // Removal goes by key, so empty bodies will do. Without it a late answer would still reach the
    // handlers of this finished wait.
    onConsentReady.Remove(Engine::Delegate<void(const VC::UserConsents&)>::Keyed(
        key, [](const VC::UserConsents&) {}));
    onConsentUIReady.Remove(Engine::Delegate<void()>::Keyed(key, [] {}));
    onConsentError.Remove(Engine::Delegate<void(const VC::ConsentError&)>::Keyed(
        key, [](const VC::ConsentError&) {}));

    if (state->timedOut) {
        state->consent.HasError = true;
        const std::string text = "Consent Error: the consent platform did not answer within " +
                                 std::to_string(static_cast<long long>(limit)) + " s";
        PrivacyLogger::Main().ErrorTag(kTag, text);
        PrivacyBindings::LogCrashReportMessage(text);
    }
    // The ID is stored only after a screen was up, even one that ended in an error; otherwise the
    // key keeps its old value.
    if (state->shown) {
        Engine::PlayerPrefs::SetInt(kPropertyIdKey, configuration_.propertyId);
        Engine::PlayerPrefs::Save();
        PrivacyShown(false);
    }
    state->consent.consentUpdated = state->shown;
    Info("Sourcepoint.ShowPrivacyScreen.OnConsentReady: privacyConsent: " +
         state->consent.ToJson());
    co_return state->consent;
}

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
