/*
 * Turns analytics events into AppLovin MAX TrackEvent calls. Handlers subscribe to hub and ad
 * events and pass a name, sometimes with properties, to a static wrapper that skips, queues or
 * sends it. Events raised before MAX is ready wait in a bounded queue until the SDK's
 * initialization callback flushes it, and the remote settings are read again at each send. While
 * debugging is on, outcomes go to a ring of recent records. The provider subscribes or detaches
 * the handlers according to mediation, consent and settings. Wrapper and ring state are
 * process-wide, so providers share them.
 */
#include "sdk/analytics/providers/AppLovinEventsProvider.h"

#include <array>
#include <chrono>
#include <deque>
#include <strings.h>

#include "engine/core/Application.h"
#include "engine/storage/RegisterType.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderInfo.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/EnumValueName.h"
#include "sdk/analytics/providers/ContextValueText.h"
#include "sdk/analytics/providers/EventSubscriptions.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using M = AnalyticsManager;
using Max = Vendor::AppLovinMax::MaxSdk;
using Status = AppLovinEventStatus;
using TextMap = std::map<std::string, std::string>;

auto& Log() {
    return AnalyticsLogger::Main();
}

std::string Flag(bool v) {
    return v ? "True" : "False";
}

// ---- Debug ring ----

struct Ring {
    // Held while ring, head and count are read or changed, since the three must agree with one
    // another.
    std::mutex gate;
    std::array<AppLovinEventRecord, AppLovinEventsDebugStore::Capacity> ring;
    // Slot the next record goes into; the newest record sits just before it, wrapping round at 0.
    size_t head = 0;
    // Stops growing at Capacity; from then on each new record overwrites the oldest.
    size_t count = 0;
    Engine::Event<const AppLovinEventRecord&> added;
    std::function<bool()> enabledOverride;
};
Ring& R() {
    // Allocated once and never freed, so code running during static destruction can still reach
    // it.
    static auto* ring = new Ring;
    return *ring;
}

// Counts in steps of 100 nanoseconds: one second past the system clock's epoch gives epochTicks +
// 10,000,000.
int64_t UtcTicks() {
    constexpr int64_t epochTicks = 621355968000000000LL;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return epochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// ---- Wrapper ----

struct Queued {
    std::string name;
    // Already converted to text, so nothing here points at the caller's properties, which may be
    // gone or overwritten by the time of the flush.
    AppLovinParameters parameters;
};

struct WrapperState {
    AppLovinEventsSources sources;
    std::deque<Queued> queue;
    // True while OnMaxSdkInitialized is attached to the SDK event, so queuing many events adds the
    // listener once.
    bool listenerSubscribed = false;
};
WrapperState& W() {
    static auto* state = new WrapperState;
    return *state;
}

// The address of the static is the identity; its value does not matter. Removal passes this key
// with a null callable, so adding and removing must use the same key.
const void* ListenerKey() {
    static const int key = 0;
    return &key;
}

// A missing callback counts as "not MAX", so events are skipped until SetSources supplies one.
bool SelectedIsMax() {
    const auto& is = W().sources.isSelectedMediationMax;
    return is && is();
}

// Null or empty properties give nullopt. Values without a text are left out, so properties holding
// only such values give an empty map instead; HasEntries treats both alike.
AppLovinParameters Convert(const EventContextProperties* parameters) {
    if (!parameters || parameters->size() == 0) return std::nullopt;
    TextMap out;
    for (const auto& [key, value] : *parameters)
        if (auto text = ContextValueText(value)) out[key] = *text;
    return out;
}

bool HasEntries(const AppLovinParameters& p) {
    return p && !p->empty();
}

// Shared by direct tracking and the flush. Settings are read here, not when the event was raised,
// so a queued event obeys the blocklist in force when it leaves.
void SendNow(const std::string& name, const AppLovinParameters& parameters) {
    const auto settings = AppLovinEventsWrapper::Sources().readSettings
                              ? AppLovinEventsWrapper::Sources().readSettings()
                              : std::nullopt;
    // A missing settings record blocks the event just as enabled = false does. Settings() differs:
    // it substitutes defaults, where enabled is true.
    if (!settings || !settings->enabled) {
        Log().InfoTag(AppLovinEventsWrapper::TAG,
                      "Skipping event '" + name +
                          "': AppLovinEventsSettings.enabled is false (ZantryOrvel).");
        AppLovinEventsDebugStore::Record(name, Status::BlockedByZantryOrvel, parameters);
        return;
    }
    const auto& blocked = settings->blocklistedEvents;
    // Names are compared whole and with case, so an entry "login" stops "login" but not "Login".
    if (std::find(blocked.begin(), blocked.end(), name) != blocked.end()) {
        Log().InfoTag(AppLovinEventsWrapper::TAG,
                      "Skipping event '" + name +
                          "': blocklisted by AppLovinEventsSettings (ZantryOrvel).");
        AppLovinEventsDebugStore::Record(name, Status::BlockedByBlocklist, parameters);
        return;
    }
    // An empty map takes this path too: the SDK is called without a parameter argument and the
    // record stores none.
    if (!HasEntries(parameters)) {
        Log().InfoTag(AppLovinEventsWrapper::TAG,
                      "Sending event '" + name + "' to AppLovin (no params)");
        Max::TrackEvent(name);
        AppLovinEventsDebugStore::Record(name, Status::Sent, std::nullopt);
        return;
    }
    Log().InfoTag(AppLovinEventsWrapper::TAG, "Sending event '" + name + "' to AppLovin with " +
                                                  std::to_string(parameters->size()) + " params");
    std::string pairs;
    for (const auto& [k, v] : *parameters) pairs += (pairs.empty() ? "" : ", ") + k + "=" + v;
    Log().DebugTag(AppLovinEventsWrapper::TAG,
                   "TrackEvent '" + name + "' parameters: " + pairs);
    Max::TrackEvent(name, *parameters);
    AppLovinEventsDebugStore::Record(name, Status::Sent, parameters);
}

// EnsureListener both attaches this function and may call it directly, so it has to be declared
// first.
void OnMaxSdkInitialized(const Vendor::AppLovinMax::SdkConfiguration&);

// TrackEvent calls this after Enqueue, so the event just queued is part of an immediate flush.
void EnsureListener() {
    if (W().listenerSubscribed) return;
    using Handler = Engine::Event<const Vendor::AppLovinMax::SdkConfiguration&>::Handler;
    Vendor::AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Add(
        Handler::Keyed(ListenerKey(), OnMaxSdkInitialized));
    // Set before the check below because OnMaxSdkInitialized clears it; set afterwards, it would
    // claim a listener that had already been removed.
    W().listenerSubscribed = true;
    // MAX may have become ready between TrackEvent's check and the subscription. Its event would
    // then have passed unheard and the queue would stay where it is.
    if (Max::IsInitialized()) {
        Log().InfoTag(AppLovinEventsWrapper::TAG,
                      "MaxSdk became initialized during subscription; flushing queue immediately.");
        OnMaxSdkInitialized({});
    }
}

void OnMaxSdkInitialized(const Vendor::AppLovinMax::SdkConfiguration&) {
    // Returning here leaves the listener attached and the queue intact, so a later callback can
    // still flush.
    if (!Max::IsInitialized()) {
        Log().WarnTag(AppLovinEventsWrapper::TAG,
                      "OnSdkInitializedEvent fired but MaxSdk.IsInitialized() is false; keeping "
                      "queue and waiting for the next callback.");
        return;
    }
    using Handler = Engine::Event<const Vendor::AppLovinMax::SdkConfiguration&>::Handler;
    Vendor::AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Remove(
        Handler::Keyed(ListenerKey(), nullptr));
    // Cleared together with the removal so that a later EnsureListener can subscribe again.
    W().listenerSubscribed = false;
    AppLovinEventsWrapper::FlushQueue();
}

void Enqueue(const std::string& name, const AppLovinParameters& parameters) {
    const size_t max = AppLovinEventsWrapper::MaxQueueSize;
    // When the queue is full the newest event is lost and the earlier ones keep their places. With
    // 1024 waiting, the 1025th gets a warning but no debug record.
    if (W().queue.size() >= max) {
        Log().WarnTag(AppLovinEventsWrapper::TAG,
                      "Dropping event '" + name + "': queue is full (" +
                          std::to_string(W().queue.size()) + "/" + std::to_string(max) +
                          "). MaxSdk has not initialized yet.");
        return;
    }
    W().queue.push_back({name, parameters});
    Log().InfoTag(AppLovinEventsWrapper::TAG,
                  "Queuing event '" + name + "': MaxSdk not initialized yet (queue size: " +
                      std::to_string(W().queue.size()) + "/" + std::to_string(max) + ")");
    AppLovinEventsDebugStore::Record(name, Status::Queued, parameters);
}

// ---- Handlers ----

// One handler: its subscriptions made at Register and removed at Unregister.
class SubscriptionHandler : public IAppLovinEventsEventHandler, public EventSubscriptions {
public:
    using Subscribe = std::function<void(SubscriptionHandler&)>;
    explicit SubscriptionHandler(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}
    // Each call runs the whole subscribe function again. The provider's _handlersRegistered flag
    // keeps a second Register from coming without an Unregister in between.
    void Register() override { subscribe_(*this); }
    void Unregister() override { Clear(); }

private:
    Subscribe subscribe_;
};

void Track(const std::string& name, const EventContextProperties* p = nullptr) {
    AppLovinEventsWrapper::TrackEvent(name, p);
}

class AppLifecycleHandler final : public SubscriptionHandler {
public:
    // The lambda captures this while the base is still being constructed. It is only stored then
    // and runs at Register, when _hasEmittedAppOpen has been initialized.
    AppLifecycleHandler()
        : SubscriptionHandler([this](SubscriptionHandler& h) {
              h.On(M::OnApplicationLaunchEvent(), [this] { EmitAppOpen(); });
              // Catches up on a launch that happened before this handler was registered. The flag
              // outlives Unregister, so switching mediation away and back does not send app_open
              // again.
              if (M::HasApplicationLaunched() && !_hasEmittedAppOpen) EmitAppOpen();
          }) {}

private:
    void EmitAppOpen() {
        // Marks the event as raised, not as delivered: the wrapper may still queue, skip or block
        // it.
        _hasEmittedAppOpen = true;
        Track("app_open");
    }
    bool _hasEmittedAppOpen = false;
};

std::unique_ptr<IAppLovinEventsEventHandler> GameHandler() {
    return std::make_unique<SubscriptionHandler>([](SubscriptionHandler& h) {
        h.On(M::OnLevelStartEvent(), [](int32_t level) {
            // The static object is overwritten at each call. TrackEvent converts it to its own
            // text map before returning, so a queued event keeps the level it was raised with.
            static EventContextProperties p;
            p = {{"value", level}};
            Track("level_start", &p);
        });
        h.On(M::OnLevelCompleteEvent(), [](int32_t level) {
            static EventContextProperties p;
            p = {{"value", level}};
            Track("level_complete", &p);
        });
    });
}

// Interstitial, rewarded and banner ads share the names ad_view and ad_clicked, and no payload is
// passed on, so the sent event does not tell the ad format.
std::unique_ptr<IAppLovinEventsEventHandler> AdHandler() {
    return std::make_unique<SubscriptionHandler>([](SubscriptionHandler& h) {
        const auto fs = InterstitialEvents::Instance();
        const auto rv = RewardedEvents::Instance();
        const auto banner = BannerEvents::Instance();
        h.On(rv->OnButtonShown,
             [](const RewardButtonShownEventAnalyticsInfo&) { Track("rewarded_ad_opportunity"); }, rv);
        h.On(fs->OnShowSuccess, [](const AdShownEventAnalyticsInfo&) { Track("ad_view"); }, fs);
        h.On(rv->OnShowSuccess, [](const AdShownEventAnalyticsInfo&) { Track("ad_view"); }, rv);
        h.On(banner->OnShowSuccess, [](const AdEventAnalyticsInfo&) { Track("ad_view"); }, banner);
        h.On(fs->OnClicked, [](const AdClickEventAnalyticsInfo&) { Track("ad_clicked"); }, fs);
        h.On(rv->OnClicked, [](const AdClickEventAnalyticsInfo&) { Track("ad_clicked"); }, rv);
        h.On(banner->OnClicked, [](const AdEventAnalyticsInfo&) { Track("ad_clicked"); }, banner);
    });
}

std::unique_ptr<IAppLovinEventsEventHandler> ClientTriggeredHandler() {
    return std::make_unique<SubscriptionHandler>([](SubscriptionHandler& h) {
        // The reference to h is fine because this helper is used only during the call. The inner
        // lambda lives on with just the name pointer, so names must be literals or last as long as
        // the subscription.
        const auto on = [&h](M::NoArgsEvent& event, const char* name) {
            h.On(event, [name] { Track(name); });
        };
        on(M::OnStartTrialEvent(), "start_trial");
        on(M::OnPageViewEvent(), "page_view");
        on(M::OnViewItemEvent(), "view_item");
        on(M::OnAddToCartEvent(), "add_to_cart");
        on(M::OnRemoveFromCartEvent(), "remove_from_cart");
        on(M::OnViewCartEvent(), "view_cart");
        on(M::OnWishlistUpdatedEvent(), "wishlist_updated");
        on(M::OnAddPaymentInfoEvent(), "add_payment_info");
        on(M::OnTutorialCompleteEvent(), "tutorial_complete");
        on(M::OnEnergyDepletedEvent(), "energy_depleted");
        on(M::OnUsePropEvent(), "use_prop");
        on(M::OnGameShopEnterEvent(), "game_shop_enter");
        on(M::OnGenerateLeadEvent(), "generate_lead");
        on(M::OnLoginEvent(), "login");
        on(M::OnSignUpEvent(), "sign_up");
        on(M::OnSearchEvent(), "search");
        on(M::OnProductReviewEvent(), "product_review");
        on(M::OnAccountVerificationStartEvent(), "account_verification_start");
        on(M::OnAccountVerificationCompleteEvent(), "account_verification_complete");
        on(M::OnAccountLinkedEvent(), "account_linked");
        on(M::OnFriendInviteEvent(), "friend_invite");
        on(M::OnGiftTransactionEvent(), "gift_transaction");
        on(M::OnGroupJoinedEvent(), "group_joined");
        on(M::OnChatSentEvent(), "chat_sent");
        on(M::OnPostViewEvent(), "post_view");
        on(M::OnPostCreatedEvent(), "post_created");
        on(M::OnRefundRequestedEvent(), "refund_requested");
        on(M::OnFinancialDepositEvent(), "financial_deposit");
        on(M::OnFinancialWithdrawEvent(), "financial_withdraw");
        on(M::OnFinancialTransactionEvent(), "financial_transaction");
        on(M::OnOrderEvent(), "order");
    });
}

std::unique_ptr<IAppLovinEventsEventHandler> ItemTransactionHandler() {
    return std::make_unique<SubscriptionHandler>([](SubscriptionHandler& h) {
        h.On(M::OnTrackItemTransactionEvent(), [](const ItemTransactionParameters& t) {
            static EventContextProperties p;
            // Emptied first because resource_type is set only when present; otherwise a GEMS
            // transaction would leave its type on a following one that has none.
            p = {};
            // Outgoing amounts become negative: 3 units out give -3, while 2.5 units in stay 2.5.
            const double units = t.transactionType == TransactionType::Out ? -t.nbUnits : t.nbUnits;
            p.Set("value", units);
            if (t.resourceType) p.Set("resource_type", EnumValueName(*t.resourceType));
            Track("virtual_resource_transaction", &p);
        });
    });
}
}  // namespace

// ---- Settings ----

std::string AppLovinEventsSettings::ToString() const {
    std::string names;
    // The separator is added once names holds text: {"a", "b"} gives "a, b", and an empty list
    // prints as [].
    for (const auto& n : blocklistedEvents) names += (names.empty() ? "" : ", ") + n;
    return "- enabled: " + Flag(enabled) + "; " + "blocklistedEvents: [" + names + "]; " +
           "debuggerEnabled: " + Flag(debuggerEnabled) + "; ";
}

// ---- Debug store ----

void AppLovinEventsDebugStore::Record(const std::string& eventName, AppLovinEventStatus status,
                                      const AppLovinParameters& parameters) {
    // With recording off, nothing is built or stored and no listener is called.
    if (!IsEnabled()) return;
    AppLovinEventRecord record;
    record.EventName = eventName;
    record.Status = status;
    if (HasEntries(parameters)) record.Parameters = parameters;
    record.TimestampUtcTicks = UtcTicks();
    // If the session callback throws a std::exception, the record is still kept, with an empty id.
    try {
        const auto& id = AppLovinEventsWrapper::Sources().sessionId;
        record.SessionId = id ? id() : "";
    } catch (const std::exception&) {
        record.SessionId.clear();
    }
    {
        // The lock ends before listeners run. A listener that calls Snapshot or Count would
        // otherwise lock the same non-recursive mutex twice.
        std::lock_guard lock(R().gate);
        R().ring[R().head] = record;
        R().head = (R().head + 1) % Capacity;
        if (R().count < Capacity) ++R().count;
    }
    // Swallows whatever a listener throws, so it cannot interrupt the send or the flush loop that
    // called Record.
    try {
        R().added.Invoke(record);
    } catch (...) {
    }
}

bool AppLovinEventsDebugStore::IsEnabled() {
    // A set override decides alone, whether it returns true or false; the settings are not
    // consulted.
    if (R().enabledOverride) return R().enabledOverride();
    return AppLovinEventsWrapper::IsDebuggerEnabled();
}

size_t AppLovinEventsDebugStore::Count() {
    std::lock_guard lock(R().gate);
    return R().count;
}

void AppLovinEventsDebugStore::Snapshot(std::vector<AppLovinEventRecord>& destination) {
    destination.clear();
    std::lock_guard lock(R().gate);
    // Walks backwards from head. After 257 records head is 1 and count 256: slot 0 (the 257th)
    // comes first, then slot 255, and slot 1 (the 2nd) last.
    size_t index = R().head;
    for (size_t i = 0; i < R().count; ++i) {
        index = index == 0 ? Capacity - 1 : index - 1;
        destination.push_back(R().ring[index]);
    }
}

void AppLovinEventsDebugStore::Clear() {
    std::lock_guard lock(R().gate);
    // Overwriting the slots also lets go of the old strings. Listeners and the override stay in
    // place.
    R().ring.fill({});
    R().head = 0;
    R().count = 0;
}

Engine::Event<const AppLovinEventRecord&>& AppLovinEventsDebugStore::OnRecordAdded() {
    return R().added;
}

std::function<bool()>& AppLovinEventsDebugStore::IsEnabledOverrideForTests() {
    return R().enabledOverride;
}

// ---- Wrapper ----

void AppLovinEventsWrapper::SetSources(AppLovinEventsSources sources) {
    W().sources = std::move(sources);
}

const AppLovinEventsSources& AppLovinEventsWrapper::Sources() {
    return W().sources;
}

AppLovinEventsSettings AppLovinEventsWrapper::Settings() {
    const auto& read = W().sources.readSettings;
    const auto settings = read ? read() : std::nullopt;
    // Gives a usable value even without a callback or record: enabled, nothing blocklisted,
    // debugger off.
    return settings.value_or(AppLovinEventsSettings{});
}

bool AppLovinEventsWrapper::IsDebuggerEnabled() {
    return Settings().debuggerEnabled;
}

void AppLovinEventsWrapper::TrackEvent(const std::string& name,
                                       const EventContextProperties* parameters) {
    // Converted before the checks so that a skipped event can be recorded with its parameters.
    const auto converted = Convert(parameters);
    // Mediation is judged when the event is raised, so skipped events take no queue space. SendNow
    // later looks only at the settings.
    if (Engine::Application::isEditor() || !SelectedIsMax()) {
        const bool editor = Engine::Application::isEditor();
        Log().InfoTag(TAG, "Skipping event '" + name +
                               (editor ? "': in Editor." : "': active mediation is not Max."));
        if (IsDebuggerEnabled())
            AppLovinEventsDebugStore::Record(
                name, editor ? Status::SkippedEditor : Status::SkippedNonMax, converted);
        return;
    }
    if (Max::IsInitialized()) {
        SendNow(name, converted);
        return;
    }
    Enqueue(name, converted);
    // Runs even when Enqueue dropped the event, and returns at once if the listener is already
    // attached.
    EnsureListener();
}

void AppLovinEventsWrapper::FlushQueue() {
    Log().InfoTag(TAG, "MaxSdk initialized; flushing " + std::to_string(W().queue.size()) +
                           " queued event(s) to AppLovin.");
    while (!W().queue.empty()) {
        const Queued e = std::move(W().queue.front());
        // Taken out before the send, so each event is handed on once even if something the send
        // triggers clears the queue.
        W().queue.pop_front();
        SendNow(e.name, e.parameters);
    }
}

size_t AppLovinEventsWrapper::QueueLength() {
    return W().queue.size();
}

void AppLovinEventsWrapper::DiscardQueue() {
    W().queue.clear();
}

void AppLovinEventsWrapper::Internal::Reset() {
    using Handler = Engine::Event<const Vendor::AppLovinMax::SdkConfiguration&>::Handler;
    // Must come before the state is replaced: the flag would be lost and the listener would stay
    // on the SDK event.
    if (W().listenerSubscribed)
        Vendor::AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Remove(
            Handler::Keyed(ListenerKey(), nullptr));
    W() = WrapperState{};
    AppLovinEventsDebugStore::Clear();
    R().added.Clear();
    R().enabledOverride = nullptr;
}

// ---- Provider ----

AppLovinEventsAnalyticsProvider::AppLovinEventsAnalyticsProvider(AppLovinEventsSources sources) {
    // The wrapper holds one set of sources, so building another provider makes all events use the
    // newer callbacks.
    AppLovinEventsWrapper::SetSources(std::move(sources));
    _eventHandlers.push_back(std::make_unique<AppLifecycleHandler>());
    _eventHandlers.push_back(GameHandler());
    _eventHandlers.push_back(AdHandler());
    _eventHandlers.push_back(ClientTriggeredHandler());
    _eventHandlers.push_back(ItemTransactionHandler());
    Log().InfoTag(TAG, "Constructor called. Feature flag enabled: True");
}

AppLovinEventsAnalyticsProvider::~AppLovinEventsAnalyticsProvider() = default;

void AppLovinEventsAnalyticsProvider::Register(AppLovinEventsSources sources) {
    Engine::RegisterType<AppLovinEventsSettings>();
    // The factory holds its own copy of sources, so it can run long after this call and serve
    // several providers.
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::AppLovinEvents,
        [sources](const AnalyticsSettings&) -> std::shared_ptr<IAnalyticsProvider> {
            return std::make_shared<AppLovinEventsAnalyticsProvider>(sources);
        });
}

// Case is ignored but the whole word must match: "maxads" and "MAXADS" pass, "Max" does not.
bool AppLovinEventsAnalyticsProvider::IsMaxMediation(const std::string& mediation) {
    return !mediation.empty() && strcasecmp(mediation.c_str(), "MaxAds") == 0;
}

void AppLovinEventsAnalyticsProvider::Instantiate(const std::string& mediation) {
    Log().InfoTag(TAG, "Instantiate called with mediation: " + mediation);
    if (Engine::Application::isEditor()) {
        Log().InfoTag(TAG, "In Editor: skipping handler registration.");
        return;
    }
    if (IsMaxMediation(mediation))
        RegisterHandlers();
    else
        Log().InfoTag(TAG, "Skipping handler registration: mediation '" + mediation +
                               "' is not Max.");
}

void AppLovinEventsAnalyticsProvider::Initialize(const AnalyticsProviderInfo& info) {
    // A missing consent object is logged as no consent, yet it does not trip the French rule
    // below, which needs a consent object with a country code.
    const bool analytics = info.Consent && info.Consent->ExplicitConsentGivenForAnalytics;
    const bool ads = info.Consent && info.Consent->ExplicitConsentGivenForAds;
    Log().InfoTag(TAG, "Initialize called. AnalyticsConsent: " + Flag(analytics) +
                           ", AdsConsent: " + Flag(ads) + ", IsChinaBuild: " +
                           Flag(info.IsChinaBuild));
    // An empty reason leaves the gate open. The first matching rule supplies the text, so a China
    // build is reported as such even if the remote switch is off too. The country comparison is
    // exact: "fr" does not match "FR".
    std::string reason;
    if (info.IsChinaBuild)
        reason = "Unregistering handlers: China build.";
    else if (info.Consent && info.Consent->CountryCode == "FR" && !analytics)
        reason = "Unregistering handlers: in France, no analytics consent.";
    else if (!AppLovinEventsWrapper::Settings().enabled)
        reason = "Unregistering handlers: AppLovinEventsSettings.enabled is false (ZantryOrvel).";
    if (reason.empty()) return;
    Log().InfoTag(TAG, reason);
    // Handlers are detached before the queue is discarded, so they cannot add to it again. What
    // was queued earlier, such as app_open, goes with it.
    UnregisterHandlers();
    // Nothing sets this back to false, so a later UpdateMediation cannot register the handlers of
    // this provider again.
    _gateClosed = true;
    AppLovinEventsWrapper::DiscardQueue();
}

void AppLovinEventsAnalyticsProvider::UpdateMediation(const std::string& mediation) {
    Log().InfoTag(TAG, "UpdateMediation called with mediation: " + mediation);
    if (IsMaxMediation(mediation)) {
        if (!_gateClosed) RegisterHandlers();
    } else {
        UnregisterHandlers();
    }
}

void AppLovinEventsAnalyticsProvider::RegisterHandlers() {
    if (_handlersRegistered) return;
    Log().InfoTag(TAG, "Registering " + std::to_string(_eventHandlers.size()) +
                           " AppLovin event handlers.");
    // The lifecycle handler may raise app_open right here, before the remaining handlers are
    // subscribed, so the wrapper's sources must already be set.
    for (auto& h : _eventHandlers) h->Register();
    _handlersRegistered = true;
}

void AppLovinEventsAnalyticsProvider::UnregisterHandlers() {
    if (!_handlersRegistered) return;
    Log().InfoTag(TAG, "Unregistering AppLovin event handlers.");
    for (auto& h : _eventHandlers) h->Unregister();
    _handlersRegistered = false;
}

}  // namespace Zantry::Moxel::Internal::Analytics
