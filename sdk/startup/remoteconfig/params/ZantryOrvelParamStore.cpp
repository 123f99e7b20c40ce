/*
 * Joins freshly gathered parameters with the player's cached profile for a request, and applies
 * what the backend answers. An answer is first checked against the account epoch, then binds the
 * account, and then stores the echo and seed id; those writes are refused off the main thread. The
 * session account id and the one-time start flag are instead guarded by a mutex. Forgetting the
 * player clears the kept state and asks for a refresh, and Initialize catches up on an erasure
 * that was requested but not yet marked as done.
 */
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"

#include <mutex>

#include "engine/storage/Guid.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountBaseline.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/PlayerProfileCache.h"
#include "sdk/startup/remoteconfig/params/ZantryMoxelVariables.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// The account id here is held in memory only, so a new process starts without one.
struct StoreState {
    std::mutex mutex;
    std::optional<std::string> sessionAccountId;
    bool lifecycleArmed = false;
};

StoreState& S() {
    static StoreState state;
    return state;
}

// Without a player account there is no request to honour, so the answer is false.
bool UserRequestedToBeForgotten() {
    const auto account = ZantryOrvelHost::PlayerAccount();
    return account && account->UserRequestedToBeForgotten();
}

}  // namespace

// Logs and returns false instead of throwing, so each writer has to test the result and leave
// before it changes anything.
bool ZantryOrvelParamStore::IsSafeToWrite() {
    if (OnParamsMainThread()) return true;
    ZantryOrvelLogger::Main().ErrorTag(
        LogTag,
        "ZantryOrvel parameter state may only be written from the Engine main thread. Marshal "
        "through EngineThreadExecutor.Execute before applying a sync response.");
    return false;
}

ZantryOrvelParameters ZantryOrvelParamStore::CaptureParameters() {
    return PlayerProfileCache::Restore(ZantryMoxelVariables::GetZMParams());
}

ZantryOrvelParamSnapshot ZantryOrvelParamStore::Capture() {
    return ZantryOrvelParamSnapshot(CaptureParameters());
}

// Applies the same restore step as Capture, but to the caller's parameters, without running the
// providers.
ZantryOrvelParamSnapshot ZantryOrvelParamStore::CaptureFrom(
    const ZantryOrvelParameters& parameters) {
    return ZantryOrvelParamSnapshot(PlayerProfileCache::Restore(parameters));
}

// An existing seed can be returned on any thread; creating one needs the main thread, and
// elsewhere the result is none. An empty stored seed counts as missing.
std::optional<std::string> ZantryOrvelParamStore::GetOrCreateSeedId() {
    if (auto stored = ZantryOrvelPersistentData::SeedId(); stored && !stored->empty())
        return stored;
    if (!IsSafeToWrite()) return std::nullopt;
    const std::string seed = ::Engine::Guid::NewGuid().ToString();
    ZantryOrvelPersistentData::SetSeedId(seed);
    return seed;
}

bool ZantryOrvelParamStore::ApplySyncOutcome(const ConfigSyncOutcome& outcome, int epochAtRequest) {
    // Checked before any write, so a late answer cannot bring back data of the account that was
    // just forgotten.
    if (AccountEpoch::ForgottenSince(epochAtRequest)) {
        ZantryOrvelLogger::Main().InfoTag(
            LogTag,
            "Discarded a sync response whose request went out before the player was forgotten: "
            "it describes the account they left.");
        return false;
    }
    // Binding comes first because it may drop another account's profile and clear its seed id. In
    // the reverse order it could wipe the echo and seed this answer has just delivered.
    BindIdentity(outcome.AccountId);
    ApplyEcho(outcome.Echo, outcome.SeedId);
    return true;
}

bool ZantryOrvelParamStore::BindIdentity(const std::optional<std::string>& identity) {
    if (!IsSafeToWrite()) return false;
    // The seed goes together with the dropped profile, so the new account does not continue with
    // the old one's seed.
    if (PlayerProfileCache::BindIdentity(identity)) ZantryOrvelPersistentData::ClearSeedId();
    // A null or empty identity still reaches the cache above, but leaves the session account and
    // gaming id as they were.
    if (identity && !identity->empty()) {
        SetSessionAccountId(identity);
        if (const auto account = ZantryOrvelHost::PlayerAccount()) account->SetGamingId(*identity);
    }
    return true;
}

void ZantryOrvelParamStore::ApplyEcho(const std::shared_ptr<const ZantryOrvelParamEcho>& echo,
                                      const std::optional<std::string>& newSeedId) {
    if (!IsSafeToWrite()) return;
    PlayerProfileCache::ApplyEcho(echo);
    // An answer without a seed keeps the current one.
    if (newSeedId && !newSeedId->empty()) ZantryOrvelPersistentData::SetSeedId(*newSeedId);
}

void ZantryOrvelParamStore::Initialize() {
    {
        // Only the first call goes on. The lock covers just the flag, since setting the session
        // account id takes this same mutex.
        std::lock_guard lock(S().mutex);
        if (S().lifecycleArmed) return;
        S().lifecycleArmed = true;
    }
    if (!UserRequestedToBeForgotten()) {
        // With no request standing, the old mark is removed so that a future request is carried
        // out rather than taken as already done.
        ZantryOrvelPersistentData::ClearErasureHonoured();
        return;
    }
    // The mark keeps a standing request from erasing the player's data again at every start.
    if (!ZantryOrvelPersistentData::ErasureHonoured()) ForgetPlayer();
}

void ZantryOrvelParamStore::ForgetPlayer() {
    // Everything kept for the player goes (the sign-out hold stays as it is): answers in
    // flight no longer apply, and the counters restart for whoever plays next.
    AccountState::Forget(AccountChange::DeleteData);
    // Marked only after the erasure has returned: if the process ends in between, the next
    // Initialize repeats it. A call without a standing request leaves no mark.
    if (UserRequestedToBeForgotten()) ZantryOrvelPersistentData::MarkErasureHonoured();
    auto refresh = [] {
        // A running session drops the deleted player's configuration too: it goes on with
        // the defaults until the refresh answers. Before the start the refresh step itself
        // applies them.
        if (ZantryOrvelManager::IsInitialized())
            ZantryOrvelManager::ConfigurationManager()->ApplyDefaultConfiguration();
        AccountRefresh::RefreshOrOweOne();
    };
    // The erasure above has already run on the calling thread; only the configuration change and
    // refresh are moved to the main thread.
    if (OnParamsMainThread())
        refresh();
    else
        Utils::EngineThreadExecutor::Execute(refresh);
}

// Clears just the id held in memory; the player account's gaming id is cleared by ClearGamingId.
void ZantryOrvelParamStore::ForgetSessionAccount() {
    SetSessionAccountId(std::nullopt);
}

void ZantryOrvelParamStore::ClearGamingId() {
    auto clear = [] {
        // The account is looked up when this runs, not when it is queued, so a queued call acts on
        // the account present at that time.
        if (const auto account = ZantryOrvelHost::PlayerAccount()) account->ClearGamingId();
    };
    if (OnParamsMainThread())
        clear();
    else
        Utils::EngineThreadExecutor::Execute(clear);
}

std::optional<std::string> ZantryOrvelParamStore::SessionAccountId() {
    std::lock_guard lock(S().mutex);
    return S().sessionAccountId;
}

// The mutex alone guards this value, so no main-thread check is made here, unlike in BindIdentity.
void ZantryOrvelParamStore::SetSessionAccountId(const std::optional<std::string>& id) {
    std::lock_guard lock(S().mutex);
    S().sessionAccountId = id;
}

// Resets the in-memory state and the two helpers; the seed id and erasure mark are not cleared by
// this method itself.
void ZantryOrvelParamStore::Internal::Reset() {
    {
        std::lock_guard lock(S().mutex);
        S().sessionAccountId.reset();
        S().lifecycleArmed = false;
    }
    PlayerProfileCache::Internal::Reset();
    AccountBaseline::Internal::Reset();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
