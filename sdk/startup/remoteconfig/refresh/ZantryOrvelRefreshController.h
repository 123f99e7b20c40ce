#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/HurlicTransportDecision.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelParsedConfig.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

class HurlicHttpConfigFetcher;

enum class RefreshStatus { Success = 0, Error = 1, Throttled = 2, NoOp = 3 };
enum class ApplyOutcome { Applied = 0, Superseded = 1, AlreadyApplied = 2, PartiallyApplied = 3 };

using RecordTypeList = std::vector<const ::Engine::TypeInfo*>;

// One refresh's answer. Nothing of it is live until the caller applies it, in full (once)
// or for chosen record types (any number of times).
class RemoteConfigRefreshResult {
public:
    using FullApply = std::function<ApplyOutcome()>;
    using SelectiveApply = std::function<ApplyOutcome(const RecordTypeList&)>;

    RemoteConfigRefreshResult(RefreshStatus status, std::optional<std::string> errorMessage)
        : status_(status), errorMessage_(std::move(errorMessage)) {}
    RemoteConfigRefreshResult(RecordTypeList changedTypes, FullApply applyAll,
                              SelectiveApply applySelected)
        : status_(RefreshStatus::Success),
          changedTypes_(std::move(changedTypes)),
          applyAll_(std::move(applyAll)),
          applySelected_(std::move(applySelected)) {}

    RefreshStatus Status() const { return status_; }
    const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }
    const RecordTypeList& ChangedTypes() const { return changedTypes_; }

    bool HasAnythingChanged() const { return !changedTypes_.empty(); }
    bool HasChanged(const ::Engine::TypeInfo* type) const;
    template <class T>
    bool HasChanged() const {
        return HasChanged(::Engine::TypeRegistry::Find<T>());
    }
    // False for none; none entries are skipped.
    bool HasAnyChanged(const RecordTypeList& types) const;
    template <class... T>
    bool HasAnyChanged() const {
        return HasAnyChanged(RecordTypeList{::Engine::TypeRegistry::Find<T>()...});
    }

    ApplyOutcome ApplyAll() const;
    ApplyOutcome Apply(const RecordTypeList& types) const;

private:
    RefreshStatus status_;
    std::optional<std::string> errorMessage_;
    RecordTypeList changedTypes_;
    FullApply applyAll_;
    SelectiveApply applySelected_;
};

// Serves the mid-session refresh requests: one shared fetch for concurrent callers, drops
// under the kill switch or the cooldown, the fetch, parse and diff off the main thread, the
// cache commit and the events on it. Main thread unless stated.
class ZantryOrvelRefreshController {
public:
    static constexpr const char* Tag = "ZantryOrvelRefreshController";
    static constexpr int MinRefreshIntervalSeconds = 60;
    static constexpr int RefreshIntervalJitterRange = 10;
    static constexpr const char* ZantryConfigKey = "Zantry_Config";
    static constexpr const char* ZantryDebugKey = "Zantry_Debug";
    static constexpr const char* RefreshResultSuccess = "success";
    static constexpr const char* RefreshResultFetchError = "fetch_error";
    static constexpr const char* RefreshResultParseError = "parse_error";

    using RefreshHandler = ::Engine::Delegate<void(const RemoteConfigRefreshResultPtr&)>;
    using AppliedHandler = std::function<void(const RecordTypeList&)>;

    static RefreshTask RefreshAsync(::Engine::CancellationToken cancellation,
                                    bool ignoreCooldown = false);
    static RefreshTask RefreshAfterSignInAsync();
    static RefreshTask RefreshAfterAccountChangeAsync();
    static void PromoteIdentityOnNextRefresh(bool promote);

    static void AddRemoteConfigRefreshed(RefreshHandler handler);
    static void RemoveRemoteConfigRefreshed(const RefreshHandler& handler);
    // Returns the subscription's id for removal.
    static int AddOnConfigApplied(AppliedHandler handler);
    static void RemoveOnConfigApplied(int id);

    // Any thread.
    static int PersistedRefreshCount();
    static HurlicTransportDecision LastTransportDecision();
    static bool LastTransportFellBackToDirect();
    static std::shared_ptr<HurlicHttpConfigFetcher> LastHurlicTransport();

    // Subsystem registration: forgets the in-flight refresh, the numbers and the cooldown.
    static void ResetState();

    // Binds the facade's refresh, the gate's refresh count and the account seam.
    static void InstallBindings();

    struct Internal {
        // The UTC clock in ticks of 100 ns the cooldown reads (empty: the system clock).
        static void SetClock(std::function<int64_t()> utcTicks);
        static int64_t LastRefreshTicks();
        static bool IsRateLimited();
        // The record types a parsed document changes against a live map (benchmarks).
        static RecordTypeList ComputeChangedTypes(const JsonTable& parsed, const JsonTable& live);
        // Forgets the subscribers of both events (tests).
        static void ClearSubscribers();
    };
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
