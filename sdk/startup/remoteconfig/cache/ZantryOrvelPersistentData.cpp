/*
 * Keeps the client's persisted values behind one replaceable store, and the debugger's selections
 * both there and in a process-wide copy in memory. Plain values go to the store on every call.
 * Selections are written to the store first and memory second, and are read from memory after Load
 * has filled it. One mutex guards the store pointer and the copy; store calls and JSON work run
 * outside it, so two threads saving at once may interleave.
 */
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"

#include <mutex>

#include "sdk/startup/remoteconfig/cache/BlackboardPersistentStore.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelRequest.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// In the three lists, none means not loaded yet and an empty list means loaded with nothing in it.
// For the sandbox, none stands for both.
struct State {
    std::mutex mutex;
    std::shared_ptr<IZantryOrvelPersistentStore> store =
        std::make_shared<BlackboardPersistentStore>();
    std::optional<std::vector<Segment>> segments;
    std::optional<std::vector<ABTest>> abTests;
    std::optional<std::vector<Cohort>> cohorts;
    std::optional<Sandbox> sandbox;
};
State& S() {
    static State s;
    return s;
}

// Hands out a shared copy, so a store being used outlives a SetStore on another thread. It takes
// the mutex, which is not recursive: calling this with the lock held would deadlock.
std::shared_ptr<IZantryOrvelPersistentStore> StorePtr() {
    std::lock_guard lock(S().mutex);
    return S().store;
}

void SetOrRemove(const char* key, const std::optional<std::string>& value) {
    if (!value || value->empty())
        StorePtr()->Remove(key);
    else
        StorePtr()->SetText(key, *value);
}

// Missing, empty and unreadable texts all end as an empty list, so after Load the lists count as
// loaded even when nothing was stored.
template <class T>
std::vector<T> LoadList(const char* key) {
    auto text = StorePtr()->GetText(key);
    if (!text || text->empty()) return {};
    auto list = ZantryOrvelRequest::Deserialize<std::vector<T>>(*text);
    return list ? *list : std::vector<T>{};
}

// The sandbox is left out because none is a normal loaded value for it; testing it here would make
// the list getters reload whenever no sandbox is chosen.
bool SelectionsLoaded() {
    std::lock_guard lock(S().mutex);
    return S().segments && S().abTests && S().cohorts;
}

}  // namespace

// Selections already in memory stay as they are; ForgetMemory makes the next getter read them from
// the new store.
void ZantryOrvelPersistentData::SetStore(std::shared_ptr<IZantryOrvelPersistentStore> store) {
    std::lock_guard lock(S().mutex);
    S().store = store ? std::move(store) : std::make_shared<BlackboardPersistentStore>();
}

// The caller gets no ownership: the reference is good while this store stays set.
IZantryOrvelPersistentStore& ZantryOrvelPersistentData::Store() {
    return *StorePtr();
}

std::optional<std::string> ZantryOrvelPersistentData::SavedConfig() {
    return StorePtr()->GetText(ConfigKey);
}
void ZantryOrvelPersistentData::SetSavedConfig(const std::string& value) {
    StorePtr()->SetText(ConfigKey, value);
}
std::optional<std::string> ZantryOrvelPersistentData::SavedURL() {
    return StorePtr()->GetText(UrlKey);
}
void ZantryOrvelPersistentData::SetSavedURL(const std::string& value) {
    StorePtr()->SetText(UrlKey, value);
}
std::optional<std::string> ZantryOrvelPersistentData::SavedEtag() {
    return StorePtr()->GetText(EtagKey);
}
void ZantryOrvelPersistentData::SetSavedEtag(const std::string& value) {
    StorePtr()->SetText(EtagKey, value);
}
void ZantryOrvelPersistentData::ClearCachedConfig() {
    // One pointer for all three removals, so they reach the same store even if SetStore runs in
    // between.
    auto store = StorePtr();
    store->Remove(ConfigKey);
    store->Remove(UrlKey);
    store->Remove(EtagKey);
}

std::optional<std::string> ZantryOrvelPersistentData::SeedId() {
    return StorePtr()->GetText(SeedIdKey);
}
void ZantryOrvelPersistentData::SetSeedId(const std::optional<std::string>& value) {
    SetOrRemove(SeedIdKey, value);
}
void ZantryOrvelPersistentData::ClearSeedId() {
    StorePtr()->Remove(SeedIdKey);
}
std::optional<std::string> ZantryOrvelPersistentData::PreviousDeviceId() {
    return StorePtr()->GetText(PreviousDeviceIdKey);
}
void ZantryOrvelPersistentData::SetPreviousDeviceId(const std::optional<std::string>& value) {
    SetOrRemove(PreviousDeviceIdKey, value);
}
void ZantryOrvelPersistentData::ClearPreviousDeviceId() {
    StorePtr()->Remove(PreviousDeviceIdKey);
}

// Only the presence of a text counts; the stored "1" is never compared.
bool ZantryOrvelPersistentData::AwaitingCredentialAfterSignOut() {
    return StorePtr()->GetText(AwaitingCredentialKey).has_value();
}
void ZantryOrvelPersistentData::MarkAwaitingCredentialAfterSignOut() {
    StorePtr()->SetText(AwaitingCredentialKey, "1");
}
void ZantryOrvelPersistentData::ClearAwaitingCredentialAfterSignOut() {
    StorePtr()->Remove(AwaitingCredentialKey);
}
bool ZantryOrvelPersistentData::ErasureHonoured() {
    return StorePtr()->GetText(ErasureHonouredKey).has_value();
}
void ZantryOrvelPersistentData::MarkErasureHonoured() {
    StorePtr()->SetText(ErasureHonouredKey, "1");
}
void ZantryOrvelPersistentData::ClearErasureHonoured() {
    StorePtr()->Remove(ErasureHonouredKey);
}

std::optional<std::string> ZantryOrvelPersistentData::AccountBaseline() {
    return StorePtr()->GetText(AccountBaselineKey);
}
void ZantryOrvelPersistentData::SetAccountBaseline(const std::string& value) {
    StorePtr()->SetText(AccountBaselineKey, value);
}
void ZantryOrvelPersistentData::ClearAccountBaseline() {
    StorePtr()->Remove(AccountBaselineKey);
}

// The number of the enum member is what is stored, so members must keep their values. A missing
// key reads as 0, which is tech.
ZantryOrvelServerType ZantryOrvelPersistentData::SavedServer() {
    return static_cast<ZantryOrvelServerType>(StorePtr()->GetInt(ServerKey).value_or(0));
}
void ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType server) {
    StorePtr()->SetInt(ServerKey, static_cast<int>(server));
}
// A missing key reads as 0, which is live.
Status ZantryOrvelPersistentData::SavedStatus() {
    return static_cast<Status>(StorePtr()->GetInt(VersionKey).value_or(0));
}
void ZantryOrvelPersistentData::SetSavedStatus(Status status) {
    StorePtr()->SetInt(VersionKey, static_cast<int>(status));
}
std::optional<std::string> ZantryOrvelPersistentData::SavedAppId() {
    return StorePtr()->GetText(AppIdKey);
}
void ZantryOrvelPersistentData::SetSavedAppId(const std::string& value) {
    StorePtr()->SetText(AppIdKey, value);
}
std::string ZantryOrvelPersistentData::SavedStatusName() {
    return SavedStatusToName(SavedStatus());
}
std::string ZantryOrvelPersistentData::SavedVersionId() {
    return ::Engine::EnumToString(SavedStatus());
}

// Load runs before the lock because it takes the same mutex. It refills all the selections if any
// one list is absent: after ForgetMemory and a Save of segments alone, this still loads and reads
// those segments back from the store. The fallback covers a ForgetMemory between the two steps.
std::vector<Segment> ZantryOrvelPersistentData::SavedSegments() {
    if (!SelectionsLoaded()) Load();
    std::lock_guard lock(S().mutex);
    return S().segments.value_or(std::vector<Segment>{});
}
std::vector<ABTest> ZantryOrvelPersistentData::SavedABTests() {
    if (!SelectionsLoaded()) Load();
    std::lock_guard lock(S().mutex);
    return S().abTests.value_or(std::vector<ABTest>{});
}
std::vector<Cohort> ZantryOrvelPersistentData::SavedCohorts() {
    if (!SelectionsLoaded()) Load();
    std::lock_guard lock(S().mutex);
    return S().cohorts.value_or(std::vector<Cohort>{});
}
std::optional<Sandbox> ZantryOrvelPersistentData::SavedSandbox() {
    bool loaded;
    {
        // The inner block releases the mutex before Load needs it. With no sandbox stored, each
        // call goes through Load again.
        std::lock_guard lock(S().mutex);
        loaded = S().sandbox.has_value();
    }
    if (!loaded) Load();
    std::lock_guard lock(S().mutex);
    return S().sandbox;
}

void ZantryOrvelPersistentData::Save(const std::vector<Cohort>& cohorts,
                                     const std::vector<ABTest>& abTests,
                                     const std::vector<Segment>& segments,
                                     const std::optional<Sandbox>& sandbox) {
    // The pair overload takes the two lists in the opposite order.
    Save(abTests, cohorts);
    Save(segments);
    Save(sandbox);
}

// Load keeps these lists only when their counts match, so pass lists of equal length.
void ZantryOrvelPersistentData::Save(const std::vector<ABTest>& abTests,
                                     const std::vector<Cohort>& cohorts) {
    auto store = StorePtr();
    store->SetText(AbTestsKey, ZantryOrvelRequest::Serialize(abTests));
    store->SetText(CohortsKey, ZantryOrvelRequest::Serialize(cohorts));
    std::lock_guard lock(S().mutex);
    S().abTests = abTests;
    S().cohorts = cohorts;
}

void ZantryOrvelPersistentData::Save(const std::vector<Segment>& segments) {
    StorePtr()->SetText(SegmentsKey, ZantryOrvelRequest::Serialize(segments));
    std::lock_guard lock(S().mutex);
    S().segments = segments;
}

void ZantryOrvelPersistentData::Save(const std::optional<Sandbox>& sandbox) {
    // None removes the key instead of storing a text for it, so a later Load finds no sandbox.
    if (sandbox)
        StorePtr()->SetText(SandboxKey, ZantryOrvelRequest::Serialize(*sandbox));
    else
        StorePtr()->Remove(SandboxKey);
    std::lock_guard lock(S().mutex);
    S().sandbox = sandbox;
}

// Everything is read and parsed into locals first, then published under one lock, so readers never
// see a half-loaded set. Locking earlier would deadlock in StorePtr.
void ZantryOrvelPersistentData::Load() {
    auto abTests = LoadList<ABTest>(AbTestsKey);
    auto cohorts = LoadList<Cohort>(CohortsKey);
    auto segments = LoadList<Segment>(SegmentsKey);
    std::optional<Sandbox> sandbox;
    if (auto text = StorePtr()->GetText(SandboxKey); text && !text->empty())
        sandbox = ZantryOrvelRequest::Deserialize<Sandbox>(*text);
    // Only counts are compared, not ids: 2 tests with 1 cohort leave both lists empty, while 2
    // with 2 are kept. Segments and sandbox are unaffected.
    if (abTests.size() != cohorts.size()) {
        abTests.clear();
        cohorts.clear();
    }
    std::lock_guard lock(S().mutex);
    S().abTests = std::move(abTests);
    S().cohorts = std::move(cohorts);
    S().segments = std::move(segments);
    S().sandbox = std::move(sandbox);
}

// Each flag is tested on its own, so they combine: Cohort | Sandbox is 2 | 4 = 6 and runs just
// those two branches.
void ZantryOrvelPersistentData::Clear(ZantryOrvelDataType types) {
    auto store = StorePtr();
    if (HasFlag(types, ZantryOrvelDataType::Cohort)) {
        store->Remove(AbTestsKey);
        store->Remove(CohortsKey);
        {
            // Empty lists rather than none keep the selections marked as loaded, so this alone
            // causes no reload. The block ends the lock before the next store call.
            std::lock_guard lock(S().mutex);
            S().abTests = std::vector<ABTest>{};
            S().cohorts = std::vector<Cohort>{};
        }
        // The entity tag goes with the cohorts, while the cached configuration and its address
        // stay.
        store->Remove(EtagKey);
    }
    if (HasFlag(types, ZantryOrvelDataType::Segment)) {
        store->Remove(SegmentsKey);
        std::lock_guard lock(S().mutex);
        S().segments = std::vector<Segment>{};
    }
    if (HasFlag(types, ZantryOrvelDataType::Sandbox)) {
        store->Remove(SandboxKey);
        std::lock_guard lock(S().mutex);
        S().sandbox.reset();
    }
    if (HasFlag(types, ZantryOrvelDataType::Version)) store->Remove(VersionIdKey);
    if (HasFlag(types, ZantryOrvelDataType::AppId)) store->Remove(AppIdKey);
}

// Resets to none, not to empty lists, so the next getter loads from the store; the stored texts
// are not touched.
void ZantryOrvelPersistentData::ForgetMemory() {
    std::lock_guard lock(S().mutex);
    S().segments.reset();
    S().abTests.reset();
    S().cohorts.reset();
    S().sandbox.reset();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
