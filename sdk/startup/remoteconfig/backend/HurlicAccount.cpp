/*
 * Holds the connection and account side of the config backend: which endpoint and key to use,
 * which earlier device id to send, and what happens on sign-in and sign-out. State lives in three
 * process-wide objects (connection, id flags, refresh flags) and in the persistent store. A
 * sign-out advances the account epoch, forgets stored entries in a fixed order, then either
 * schedules a refresh, owes one until initialization, or does neither because the first request is
 * not built yet. A sign-in stores the id it is given, ends the wait the sign-out began, and asks
 * for its own refresh in place of a pending account one. The refreshes themselves run through
 * hooks in the seam object, so an unset hook turns that step into nothing.
 */
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/PlayerProfileCache.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Utils::EngineThreadExecutor;
using PD = ZantryOrvelPersistentData;

Core::Diagnostics::LogCategory& Log() {
    return ZantryOrvelLogger::Main();
}

// A load-time hook that runs before the executor exists counts as the main thread.
bool OffMainThread() {
    return EngineThreadExecutor::IsInitialized() && !EngineThreadExecutor::IsMainThread();
}

// Runs the action inline when already on the main thread or when the executor does not exist yet;
// otherwise it is queued and may run after this function returns. Actions passed here should
// therefore not capture references to the caller's locals.
void OnMainThread(std::function<void()> action) {
    if (OffMainThread())
        EngineThreadExecutor::Execute(std::move(action));
    else
        action();
}

constexpr const char* kLoadTimeHookAdvice =
    " Call it from a load-time hook that runs before the first scene loads, before "
    "ZantryMoxel starts.";

// The mutex guards every other field. `settingsLoaded` is separate from `settings` so that a load
// that produced null is remembered too and not repeated on each call.
struct ConnectionState {
    std::mutex mutex;
    HurlicConnection gameSupplied;
    std::shared_ptr<const HurlicTransportSettings> settings;
    bool settingsLoaded = false;
    bool discarded = false;
};
ConnectionState& Connection() {
    // Allocated once and not deleted, so the mutex stays valid for code that still runs while
    // other statics are being destroyed. The other accessors here follow the same pattern.
    static auto* s = new ConnectionState;
    return *s;
}

// Diagnostic flags about the previous device id. They are atomics, not mutex-guarded fields,
// because each is read and written on its own and the setters may be called off the main thread.
struct PreviousIdFlags {
    std::atomic<bool> refusedZeroed{false};
    std::atomic<bool> refusedUnusable{false};
    std::atomic<bool> droppingOwn{false};
};
PreviousIdFlags& Flags() {
    static auto* s = new PreviousIdFlags;
    return *s;
}

struct RefreshState {
    // Used as 0 or 1: 1 means a callback is queued and still wanted. The two owed flags below are
    // paid when initialization finishes.
    std::atomic<int> refreshScheduled{0};
    std::atomic<bool> accountRefreshOwed{false};
    std::atomic<bool> signInRefreshOwed{false};
};
RefreshState& Refresh() {
    static auto* s = new RefreshState;
    return *s;
}

// Borrows the trimming done by the `HurlicConnection` constructor, so ids and endpoints are
// trimmed by the same rule. The result can be nullopt or empty, and callers check for both.
std::optional<std::string> Trim(const std::optional<std::string>& value) {
    return HurlicConnection(value, std::nullopt).Endpoint;
}

void RefreshAfterAccountChange() {
    if (const auto& refresh = ZantryOrvelRefreshSeam::Get().refreshAfterAccountChange) refresh();
}
void PromoteIdentityOnNextRefresh(bool promote) {
    if (const auto& seam = ZantryOrvelRefreshSeam::Get().promoteIdentityOnNextRefresh)
        seam(promote);
}
std::optional<RefreshTask> RefreshAfterSignIn() {
    const auto& refresh = ZantryOrvelRefreshSeam::Get().refreshAfterSignIn;
    return refresh ? refresh() : std::nullopt;
}

}  // namespace

// Returns a mutable object; the hooks are installed by assigning its members, and they are looked
// up again at every call, so a replaced hook takes effect from the next refresh.
ZantryOrvelRefreshSeam& ZantryOrvelRefreshSeam::Get() {
    static auto* seam = new ZantryOrvelRefreshSeam;
    return *seam;
}

// --- Settings asset and connection --------------------------------------------------------------

HurlicConnection HurlicTransportSettings::For(HurlicEnvironment environment) const {
    // Any value other than Sandbox selects the production deployment.
    const auto& deployment = environment == HurlicEnvironment::Sandbox ? _sandbox : _production;
    if (!deployment) return {};
    return HurlicConnection(deployment->endpoint, deployment->serverKey);
}

bool HurlicTransportSettings::TryFindProblem(HurlicEnvironment environment,
                                             HurlicTransportDecision& decision) const {
    // Preset so that the false return for a missing or blank deployment still leaves a defined
    // value in `decision`; `TryResolve` receives the same variable to report its reason.
    decision = HurlicTransportDecision::Selected;
    const auto& deployment = environment == HurlicEnvironment::Sandbox ? _sandbox : _production;
    // Blank means both fields are empty. A deployment with only an endpoint or only a key goes on
    // to be checked.
    if (!deployment || deployment->IsBlank()) return false;
    HurlicConfigEndpoint endpoint;
    return !HurlicConfigEndpoint::TryResolve(true, For(environment), endpoint, decision);
}

std::shared_ptr<HurlicTransportSettings> HurlicTransportSettings::FromJson(
    const std::string& text) {
    // Throws on malformed JSON, before any settings object exists, so a caller gets either a fully
    // read object or an exception.
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the settings file is not a JSON object");
    auto settings = std::make_shared<HurlicTransportSettings>();
    // A key that is absent or null gives nullopt, while one of another kind throws. For example,
    // {"_production": {"endpoint": "x"}} yields no sandbox deployment and a production one whose
    // server key is an empty string. A non-string endpoint or key throws from
    // `get<std::string>()`.
    const auto read = [&j](const char* key) -> std::optional<Deployment> {
        const auto it = j.find(key);
        if (it == j.end() || it->is_null()) return std::nullopt;
        if (!it->is_object()) throw std::runtime_error(std::string(key) + " is not an object");
        Deployment d;
        if (auto e = it->find("endpoint"); e != it->end() && !e->is_null())
            d.endpoint = e->get<std::string>();
        if (auto k = it->find("serverKey"); k != it->end() && !k->is_null())
            d.serverKey = k->get<std::string>();
        return d;
    };
    settings->_sandbox = read("_sandbox");
    settings->_production = read("_production");
    return settings;
}

void HurlicConnectionSource::SetGameSupplied(const std::optional<std::string>& endpoint,
                                             const std::optional<std::string>& serverKey) {
    const HurlicConnection connection(endpoint, serverKey);
    ConnectionState& s = Connection();
    // An incomplete pair is only recorded as discarded. A complete connection supplied earlier
    // stays in `gameSupplied` and continues to be used by `Resolve`.
    if (!connection.IsComplete()) {
        {
            // The lock covers just the flag, so logging happens with the mutex free.
            std::lock_guard lock(s.mutex);
            s.discarded = true;
        }
        const bool hasEndpoint = connection.Endpoint && !connection.Endpoint->empty();
        const bool hasKey = connection.ServerKey && !connection.ServerKey->empty();
        // The key itself never reaches a log line.
        Log().WarnTag(Tag,
                      "SetHurlicConnection was given an incomplete Hurlic HTTP connection "
                      "(endpoint '" +
                          (hasEndpoint ? *connection.Endpoint : std::string("missing")) +
                          "', server key " + (hasKey ? "set" : "missing") +
                          "). It will be ignored.");
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        // A later complete connection clears the mark left by an earlier incomplete one, so the
        // flag describes the latest call.
        s.discarded = false;
        s.gameSupplied = connection;
    }
    // Any decision other than Undecided means the connection was already read for this session.
    // The value is stored regardless; only the warning depends on this.
    if (ZantryOrvelManager::LastTransportDecision() != HurlicTransportDecision::Undecided)
        Log().WarnTag(Tag, std::string("SetHurlicConnection was called after the config "
                                       "transport was already resolved, so it does not affect "
                                       "this session.") +
                               kLoadTimeHookAdvice);
}

// Loads the asset with the mutex released, then checks `settingsLoaded` again. Two threads may
// both load, but the first to retake the lock stores its result and both return that one, so
// callers see a single settings object until `Reset`.
std::shared_ptr<const HurlicTransportSettings> HurlicConnectionSource::Settings() {
    ConnectionState& s = Connection();
    {
        std::lock_guard lock(s.mutex);
        if (s.settingsLoaded) return s.settings;
    }
    auto loaded = Core::Settings::SettingsAsset<HurlicTransportSettings>::Load();
    std::lock_guard lock(s.mutex);
    if (!s.settingsLoaded) {
        s.settings = loaded;
        s.settingsLoaded = true;
    }
    return s.settings;
}

HurlicConnection HurlicConnectionSource::Resolve(HurlicConnectionOrigin& origin) {
    {
        ConnectionState& s = Connection();
        // The inner scope must end before `Settings()` is called below: that function locks the
        // same non-recursive mutex, and holding it here would deadlock.
        std::lock_guard lock(s.mutex);
        if (s.gameSupplied.IsComplete()) {
            origin = HurlicConnectionOrigin::GameSupplied;
            return s.gameSupplied;
        }
    }
    const auto settings = Settings();
    if (!settings) {
        origin = HurlicConnectionOrigin::None;
        return {};
    }
    // The sandbox deployment never serves requests.
    HurlicConnection connection = settings->For(HurlicEnvironment::Production);
    // An incomplete asset connection is still returned as it is, but with origin None. Callers
    // should judge usability by the origin or by `IsComplete()`, not by whether a field is filled.
    origin = connection.IsComplete() ? HurlicConnectionOrigin::Asset : HurlicConnectionOrigin::None;
    return connection;
}

HurlicConnection HurlicConnectionSource::Resolve() {
    HurlicConnectionOrigin origin;
    return Resolve(origin);
}

bool HurlicConnectionSource::HasDiscardedGameSuppliedConnection() {
    std::lock_guard lock(Connection().mutex);
    return Connection().discarded;
}

// Clears the cached asset pointer as well as the asset loader's own state; dropping just one of
// the two could leave the next `Settings()` call with the old result.
void HurlicConnectionSource::Internal::Reset() {
    ConnectionState& s = Connection();
    std::lock_guard lock(s.mutex);
    s.gameSupplied = {};
    s.settings.reset();
    s.settingsLoaded = false;
    s.discarded = false;
    Core::Settings::SettingsAsset<HurlicTransportSettings>::Reset();
}

// --- Previous device id -------------------------------------------------------------------------

void PreviousDeviceIdSource::SetGameSupplied(const std::optional<std::string>& previousDeviceId) {
    if (OffMainThread())
        Log().WarnTag(Tag,
                      "SetPreviousHurlicDeviceId was called off the Engine main thread. The value "
                      "is still stored \xE2\x80\x94 losing a migration would be worse \xE2\x80\x94 "
                      "but call it from the main thread, where a load-time hook runs, so the last "
                      "value supplied is the one kept.");
    const auto trimmed = Trim(previousDeviceId);
    // Returns before the sign-out hold is touched, so a blank value neither erases the stored id
    // nor ends the wait for a credential.
    if (!trimmed || trimmed->empty()) {
        Log().WarnTag(Tag,
                      "SetPreviousHurlicDeviceId was given no value, so nothing changes: an id "
                      "stored on an earlier launch is still sent. A game with no Hurlic "
                      "integration of its own should not call it at all; one whose read of its "
                      "credential failed should pass it next launch.");
        return;
    }
    // Any non-blank value ends the hold, before `Store` decides whether to keep it. No refresh is
    // asked for here, unlike in `HurlicSignIn::Notify`.
    PD::ClearAwaitingCredentialAfterSignOut();
    Store(*trimmed, SetterName);
}

// Expects a trimmed, non-empty value. The checks run from strongest to weakest: an all-zeros id is
// refused outright, an unusable one is refused only if it would replace a usable one, and whatever
// remains is written if it differs from what is stored. `apiName` only names the public call in
// the warnings.
void PreviousDeviceIdSource::Store(const std::string& trimmed, const std::string& apiName) {
    using Core::Diagnostics::CompositeFormat;
    if (IsZeroed(trimmed)) {
        Flags().refusedZeroed.store(true);
        Log().WarnTag(Tag, apiName +
                               " was given the all-zeros advertising id, which is what an "
                               "ATT-denied or ads-opted-out device reports. Every such device on "
                               "the previous stack authenticated with that same value, so "
                               "migrating from it would link this player onto an account shared "
                               "with strangers. It is not stored, and any id already held is "
                               "kept.");
        return;
    }
    // Read before the write below and kept, because the late-call warning must tell what the
    // session's request carried, which is the old value.
    const std::optional<std::string> stored = Stored();
    const bool storedUsable = stored && !stored->empty() && !LooksUnusable(*stored);
    const bool unusable = LooksUnusable(trimmed);
    // With "abcdefghij12" (12 bytes) stored, a new value "abc" (3 bytes) is refused. With nothing
    // stored, or with another unusable id stored, "abc" falls through, is warned about, and is
    // stored.
    if (unusable && storedUsable) {
        Flags().refusedUnusable.store(true);
        Log().WarnTag(Tag, apiName +
                               " was given a value the server will not accept as a device id " +
                               CompositeFormat::Format("(it requires {0} to {1} bytes, no spaces ",
                                                       {static_cast<int>(MinServerDeviceIdBytes),
                                                        static_cast<int>(MaxServerDeviceIdBytes)}) +
                               "and no control characters), while a usable one is already "
                               "stored. The stored one is kept. Check the value this game reads "
                               "its previous credential from.");
        return;
    }
    if (unusable)
        Log().WarnTag(
            Tag,
            CompositeFormat::Format("{0} was given a value of {1} bytes that the server will ",
                                    {apiName, static_cast<int>(trimmed.size())}) +
                CompositeFormat::Format("not accept as a device id (it requires {0} to ",
                                        {static_cast<int>(MinServerDeviceIdBytes)}) +
                CompositeFormat::Format("{0} bytes, no spaces and no control characters). It is "
                                        "sent ",
                                        {static_cast<int>(MaxServerDeviceIdBytes)}) +
                "anyway, but the server ignores an id that fails that check and reports no "
                "error, so expect returning players to resolve into new accounts rather than "
                "their existing ones. Check the value this game kept its previous credential "
                "under.");
    // A game that passes the same id on every launch ends here, which avoids both a needless write
    // and a misleading late-call warning.
    if (stored && *stored == trimmed) return;
    PD::SetPreviousDeviceId(trimmed);
    if (IsLateForThisSessionsRequest(ZantryOrvelManager::LastTransportDecision(),
                                     ZantryOrvelManager::EpochAtInitRequest()))
        Log().WarnTag(Tag, apiName +
                               " changed the id after this session's config request was built, "
                               "so that request carried " +
                               (stored && !stored->empty() ? "the id held before" : "none") +
                               ". The new one is sent from the next session. Call "
                               "SetPreviousHurlicDeviceId from a load-time hook that runs before "
                               "the first scene loads, before ZantryMoxel starts.");
}

std::optional<std::string> PreviousDeviceIdSource::ForRequest(
    const std::optional<std::string>& deviceId) {
    // Compares the stored id with the device id of the request being built. If they are equal
    // there is nothing to migrate from, so nothing is sent; the stored value itself is left in
    // place.
    const std::optional<std::string> stored = Stored();
    const bool own =
        stored && !stored->empty() && deviceId && !deviceId->empty() && *stored == *deviceId;
    // Written on every call, true or false, so the flag reflects the most recent request.
    // `StateFor` reads it, so `ForRequest` has to run first for the same request.
    Flags().droppingOwn.store(own);
    if (own || !stored || stored->empty()) return std::nullopt;
    return stored;
}

HurlicLegacyIdState PreviousDeviceIdSource::StateFor(const std::optional<std::string>& sent) {
    // What was actually sent takes priority. The flags explain only an absent id, and the dropped
    // own id is reported ahead of a refused all-zeros value because it concerns this request,
    // whereas a refusal may date from any earlier call.
    if (sent && !sent->empty())
        return LooksUnusable(*sent) ? HurlicLegacyIdState::SentUnusable : HurlicLegacyIdState::Sent;
    if (IsDroppingOurOwnStickyId()) return HurlicLegacyIdState::DroppedOwnId;
    if (HasRefusedZeroedValue()) return HurlicLegacyIdState::RefusedZeroed;
    return HurlicLegacyIdState::None;
}

// True when the value holds only '0' and '-' with at least one '0', whatever its length.
// "00000000-0000" and "0" match; "----" and the empty string do not, and neither does "0000-0001".
bool PreviousDeviceIdSource::IsZeroed(const std::string& value) {
    if (value.empty()) return false;
    bool anyZero = false;
    for (const char c : value) {
        if (c != '0' && c != '-') return false;
        anyZero = anyZero || c == '0';
    }
    return anyZero;
}

bool PreviousDeviceIdSource::HasSpaceOrControlCharacter(const std::string& value) {
    for (size_t i = 0; i < value.size(); ++i) {
        // The cast matters: where plain char is signed, bytes from 0x80 up would be negative, pass
        // the `c < 0x20` test, and make every non-ASCII id look unusable.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == ' ' || c < 0x20 || c == 0x7F) return true;
        // C1 controls, U+0080..U+009F, are 0xC2 0x80..0x9F in UTF-8.
        if (c == 0xC2 && i + 1 < value.size()) {
            const unsigned char next = static_cast<unsigned char>(value[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// Both limits are inclusive: 10 and 128 bytes pass, 9 and 129 fail. An id of 50 characters that
// take three bytes each is 150 bytes long and fails, although its character count is within range.
bool PreviousDeviceIdSource::LooksUnusable(const std::string& value) {
    // Bytes, not characters: the server counts UTF-8 bytes.
    return value.size() < MinServerDeviceIdBytes || value.size() > MaxServerDeviceIdBytes ||
           HasSpaceOrControlCharacter(value);
}

// A change is late only if a request was really built for this backend and the account is still
// the one it was built for. After `AccountState::Forget` has advanced the epoch, the old request
// belongs to the previous account and the comparison fails, so no warning is given.
bool PreviousDeviceIdSource::IsLateForThisSessionsRequest(HurlicTransportDecision decision,
                                                          int epochAtRequest) {
    return decision == HurlicTransportDecision::Selected &&
           AccountEpoch::Current() == epochAtRequest;
}

std::optional<std::string> PreviousDeviceIdSource::Stored() {
    return PD::PreviousDeviceId();
}
// Judges the id now in the store, not the last one supplied, so a refused unusable value does not
// make this true.
bool PreviousDeviceIdSource::SuppliedIdLooksUnusable() {
    const auto stored = Stored();
    return stored && !stored->empty() && LooksUnusable(*stored);
}
// Once set, this stays true until `Internal::Reset`, even if a good id is stored later. The same
// holds for the refused-unusable flag.
bool PreviousDeviceIdSource::HasRefusedZeroedValue() {
    return Flags().refusedZeroed.load();
}
bool PreviousDeviceIdSource::HasRefusedUnusableValue() {
    return Flags().refusedUnusable.load();
}
bool PreviousDeviceIdSource::IsDroppingOurOwnStickyId() {
    return Flags().droppingOwn.load();
}
void PreviousDeviceIdSource::Internal::Reset() {
    Flags().refusedZeroed.store(false);
    Flags().refusedUnusable.store(false);
    Flags().droppingOwn.store(false);
}

// --- Forgetting ---------------------------------------------------------------------------------

const std::vector<AccountState::Entry>& AccountState::Entries() {
    // `ForgottenOn` is a bit mask tested against the change: SignOut is 1, DeleteData is 2 and
    // Always is 3, which is both bits. Deleting data gives 1 & 2 = 0 for the first entry, so it
    // does not start the wait for a credential, while 3 & 2 = 2 runs each of the others.
    constexpr int signOut = static_cast<int>(AccountChange::SignOut);
    static const auto* entries = new std::vector<Entry>{
        {"awaiting credential after sign-out", signOut,
         [](const ForgetContext&) { PD::MarkAwaitingCredentialAfterSignOut(); }},
        {"player profile cache", Always, [](const ForgetContext&) { PlayerProfileCache::Drop(); }},
        {"account baseline", Always,
         [](const ForgetContext& c) {
             // Receives the hold as it was before this change. By the time this entry runs on a
             // sign-out, the first entry has already marked the hold, so reading the store here
             // would report it as on.
             PlayerProfileCache::CaptureAccountBaseline(c.SignOutHoldWasOn);
         }},
        {"seed id", Always, [](const ForgetContext&) { PD::ClearSeedId(); }},
        {"previous device id", Always, [](const ForgetContext&) { PD::ClearPreviousDeviceId(); }},
        {"session account id", Always,
         [](const ForgetContext&) { ZantryOrvelParamStore::ForgetSessionAccount(); }},
        {"gaming id", Always, [](const ForgetContext&) { ZantryOrvelParamStore::ClearGamingId(); }},
        {"cached config, ETag and URL", Always,
         [](const ForgetContext&) { AccountState::ForgetCachedConfig(); }},
    };
    return *entries;
}

void AccountState::Forget(AccountChange change) {
    // Advanced before anything is erased, so work that compares epochs can already tell that the
    // account has changed while the entries are being forgotten.
    AccountEpoch::Advance();
    // Must be read ahead of the loop, since the first entry may change this very value.
    const ForgetContext context{PD::AwaitingCredentialAfterSignOut()};
    for (const Entry& entry : Entries())
        if (entry.ForgottenOn & static_cast<int>(change)) entry.Forget(context);
}

// Called from another thread, this only queues the work, so `Forget` can return while the cached
// config is still present.
void AccountState::ForgetCachedConfig() {
    OnMainThread([] {
        // Runs before the clear, while the cached state it is meant to keep still exists.
        ZantryOrvelManager::KeepInitCacheStateForReporting();
        PD::ClearCachedConfig();
        // There may be no crash reporter, so the pointer is tested before use.
        if (const auto crash = ZantryOrvelHost::CrashReporter()) crash->ForgetConfigUrl();
    });
}

// --- Refreshes ----------------------------------------------------------------------------------

void AccountRefresh::RefreshOrOweOne() {
    // Three cases: initialized, so a refresh is scheduled now; not initialized with the request
    // still unbuilt, so none is needed; and not initialized with the transport already decided, so
    // a refresh is owed and paid by `OnZantryOrvelInitialized`.
    if (ZantryOrvelManager::IsInitialized()) {
        ScheduleRefresh();
        PromoteIdentityOnNextRefresh(true);
        return;
    }
    if (ZantryOrvelManager::LastTransportDecision() == HurlicTransportDecision::Undecided) {
        // The start-up request is not built yet, so it will already see the change.
        ZantryOrvelManager::ConfigurationManager()->ApplyDefaultConfiguration();
        PromoteIdentityOnNextRefresh(false);
        return;
    }
    // The account refresh replaces a sign-in refresh owed earlier. Leaving both flags set would
    // start two refreshes when initialization finishes.
    HurlicSignIn::CancelRefreshOwedAtInit();
    OweRefresh(true);
    PromoteIdentityOnNextRefresh(true);
}

// The exchange merges repeated requests: the first call turns 0 into 1 and queues a callback, and
// a second call before it runs reads back 1 and queues nothing.
void AccountRefresh::ScheduleRefresh() {
    if (Refresh().refreshScheduled.exchange(1) != 1)
        EngineThreadExecutor::ExecuteInUpdate([] { RunScheduledRefresh(); });
}

void AccountRefresh::RunScheduledRefresh() {
    // The flag is cleared before the refresh starts, so a change made during the refresh can
    // schedule another. If it was cancelled meanwhile, the exchange returns 0 and the callback
    // does nothing.
    if (Refresh().refreshScheduled.exchange(0) == 1) RefreshAfterAccountChange();
}

// Does not remove the queued callback, only the mark it checks. If a new refresh is scheduled
// before the old callback has run, two are queued, but the first to run resets the flag to 0 and
// the second does nothing. The refresh owed to a sign-in is left alone.
void AccountRefresh::CancelPendingRefresh() {
    Refresh().refreshScheduled.exchange(0);
    Refresh().accountRefreshOwed.store(false);
}

void AccountRefresh::OnZantryOrvelInitialized() {
    // Reading and clearing in one step means an owed refresh is paid once, even if this is called
    // again.
    if (Refresh().accountRefreshOwed.exchange(false)) RefreshAfterAccountChange();
}

bool AccountRefresh::IsRefreshScheduled() {
    return Refresh().refreshScheduled.load() == 1;
}
bool AccountRefresh::IsRefreshOwed() {
    return Refresh().accountRefreshOwed.load();
}
void AccountRefresh::OweRefresh(bool owed) {
    Refresh().accountRefreshOwed.store(owed);
}
void AccountRefresh::Internal::Reset() {
    Refresh().refreshScheduled.store(0);
    Refresh().accountRefreshOwed.store(false);
    // The sign-in flag shares the same state object, so it is cleared here as well as in
    // `HurlicSignIn::Internal::Reset`.
    Refresh().signInRefreshOwed.store(false);
}

// --- Sign-in and sign-out -----------------------------------------------------------------------

std::optional<RefreshTask> HurlicSignIn::Notify(
    const std::optional<std::string>& previousDeviceId) {
    const bool offMain = OffMainThread();
    if (offMain)
        Log().WarnTag(Tag,
                      "NotifyHurlicSignedIn was called off the Engine main thread. It still takes "
                      "effect, but call it from the main thread so it cannot interleave with a "
                      "config response being applied.");
    // Null and blank differ: null skips the storing and goes on to end the hold, whereas a blank
    // string returns early with the hold still on.
    if (previousDeviceId) {
        const auto trimmed = Trim(previousDeviceId);
        if (!trimmed || trimmed->empty()) {
            Log().WarnTag(Tag,
                          "NotifyHurlicSignedIn was given a blank id, which is what a failed read "
                          "returns, so nothing changes and Hurlic keeps waiting. Pass null only "
                          "when the player signed in with no credential of this game's own.");
            return std::nullopt;
        }
        // Calls `Store` directly because `SetGameSupplied` would clear the hold itself, and the
        // check below would then find none and skip the refresh.
        PreviousDeviceIdSource::Store(*trimmed, ApiName);
    }
    // With no hold on there was no withheld request to make up for, so a repeated sign-in call
    // starts no refresh. An id passed with it has still been stored.
    if (!PD::AwaitingCredentialAfterSignOut()) return std::nullopt;
    PD::ClearAwaitingCredentialAfterSignOut();
    if (!offMain) return RefreshAfterEndingTheHold();
    // A caller on another thread gets no task to wait on: the refresh is queued and its result is
    // dropped.
    EngineThreadExecutor::Execute([] { RefreshAfterEndingTheHold(); });
    return std::nullopt;
}

// Refreshes at once when initialized. Otherwise a refresh is owed only if start-up had stopped to
// wait for a credential; with an undecided transport the coming request will already see the hold
// gone.
std::optional<RefreshTask> HurlicSignIn::RefreshAfterEndingTheHold() {
    if (ZantryOrvelManager::IsInitialized()) {
        AccountRefresh::CancelPendingRefresh();
        return RefreshAfterSignIn();
    }
    if (ZantryOrvelManager::LastTransportDecision() ==
        HurlicTransportDecision::AwaitingCredentialAfterSignOut) {
        // Cancels the pending account refresh first, so a sign-out followed quickly by a sign-in
        // leads to one refresh and not two.
        AccountRefresh::CancelPendingRefresh();
        Refresh().signInRefreshOwed.store(true);
    }
    return std::nullopt;
}

void HurlicSignIn::OnZantryOrvelInitialized() {
    if (Refresh().signInRefreshOwed.exchange(false)) RefreshAfterSignIn();
}

void HurlicSignIn::CancelRefreshOwedAtInit() {
    Refresh().signInRefreshOwed.store(false);
}

bool HurlicSignIn::IsRefreshOwed() {
    return Refresh().signInRefreshOwed.load();
}

void HurlicSignIn::Internal::Reset() {
    Refresh().signInRefreshOwed.store(false);
}

void HurlicSignOut::Notify() {
    if (OffMainThread())
        Log().WarnTag(Tag,
                      "NotifyHurlicSignedOut was called off the Engine main thread. It still takes "
                      "effect, but call it from the main thread so it cannot interleave with a "
                      "config response being applied.");
    // The forgetting runs on the calling thread and comes before the refresh is requested, so that
    // the refresh does not start from the old account's stored values.
    AccountState::Forget(AccountChange::SignOut);
    OnMainThread([] { AccountRefresh::RefreshOrOweOne(); });
}

// --- Debugger override --------------------------------------------------------------------------

void DebugZOTransportOverride::SetMode(DebugZOTransportMode mode) {
    ::Engine::PlayerPrefs::SetInt(TRANSPORT_MODE_KEY, static_cast<int>(mode));
}

// Clearing deletes the key instead of writing a number, since Sandbox is stored as 0 and an absent
// key must remain distinct from it.
void DebugZOTransportOverride::SetEnvironment(std::optional<HurlicEnvironment> environment) {
    if (environment)
        ::Engine::PlayerPrefs::SetInt(ENVIRONMENT_KEY, static_cast<int>(*environment));
    else
        ::Engine::PlayerPrefs::DeleteKey(ENVIRONMENT_KEY);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
