#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/remoteconfig/backend/HurlicTypes.h"
#include "sdk/startup/remoteconfig/fetch/IConfigFetcher.h"
#include "sdk/startup/remoteconfig/gate/IConfigSyncSource.h"

namespace Engine::Http {
class Client;
struct Response;
}  // namespace Engine::Http

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The game backend's configuration transport: one POST of a body written once per fetcher
// to "/v2/zantryorvel/remote_config/get", its answer read into the configuration document
// and the player's parameter sync. Every failure is a result with an empty body.
class HurlicHttpConfigFetcher final : public IConfigFetcher,
                                      public IConfigSyncSource,
                                      public std::enable_shared_from_this<HurlicHttpConfigFetcher> {
public:
    static constexpr const char* Tag = "HurlicConfig";
    static constexpr int64_t RejectedByServerCode = 400;
    static constexpr int64_t UnreadableResponseCode = 502;
    static constexpr int64_t SkippedAfterForgetStatus = 409;
    static constexpr size_t PrefixLength = 80;

    HurlicHttpConfigFetcher(std::shared_ptr<::Engine::Http::Client> client,
                            HurlicConfigEndpoint endpoint, std::string requestBody);
    HurlicHttpConfigFetcher(std::shared_ptr<::Engine::Http::Client> client,
                            HurlicConfigEndpoint endpoint, std::string requestBody,
                            int epochAtBuild, HurlicLegacyIdState legacyIdState);

    // Always held by a shared pointer (attempts keep it alive).
    // None when the backend may not serve this request; `decision` says why.
    static std::shared_ptr<HurlicHttpConfigFetcher> TryCreate(
        std::shared_ptr<::Engine::Http::Client> client,
        const std::optional<ZantryOrvelParamSnapshot>& snapshot, int epochAtBuild,
        HurlicTransportDecision& decision);
    static std::shared_ptr<HurlicHttpConfigFetcher> TryCreate(
        std::shared_ptr<::Engine::Http::Client> client,
        const std::optional<ZantryOrvelParamSnapshot>& snapshot, HurlicTransportDecision& decision);
    static HurlicConfigRequest BuildRequest(const std::optional<ZantryOrvelParamSnapshot>& snapshot,
                                            const std::optional<std::string>& seedId);
    static constexpr const char* CurrentPlatform = "android";
    // The first 80 characters, control characters as ".".
    static std::string Prefix(const std::string& body);
    static std::optional<std::string> FirstContentEncoding(
        const ::Engine::Http::Response& response);
    static ConfigContentEncoding ToContentEncoding(const std::optional<std::string>& encoding);
    static HurlicAttemptResult ToAttemptResult(HurlicConfigStatus status);

    // url, storedEtag and cachedJson are not used: the fetcher posts its own body.
    ::Engine::Task<ConfigFetchAttemptResult> FetchAsync(
        const std::string& url, const std::string& storedEtag, const std::string& cachedJson,
        ::Engine::CancellationToken cancellation) override;
    bool TryDrainSyncOutcome(ConfigSyncOutcome& outcome) override;

    // Read after the awaited fetch completed.
    const std::string& RequestUri() const { return endpoint_.RequestUri; }
    HurlicResponseDiagnostics LastResponse() const;
    HurlicAttemptResult LastAttemptResult() const;
    int64_t LastAttemptHttpCode() const;
    int32_t AttemptCount() const;
    HurlicLegacyIdState LegacyIdState() const { return legacyIdState_; }
    int64_t ElapsedMilliseconds() const;
    const std::string& RequestBody() const { return requestBody_; }

private:
    static ::Engine::Task<ConfigFetchAttemptResult> RunFetch(
        std::shared_ptr<HurlicHttpConfigFetcher> self, ::Engine::CancellationToken cancellation);
    ::Engine::Task<ConfigFetchAttemptResult> RunAttempt(::Engine::CancellationToken cancellation);

    std::shared_ptr<::Engine::Http::Client> client_;
    HurlicConfigEndpoint endpoint_;
    std::string requestBody_;
    int epochAtBuild_ = 0;
    HurlicLegacyIdState legacyIdState_ = HurlicLegacyIdState::None;

    mutable std::mutex mutex_;
    std::optional<ConfigSyncOutcome> syncOutcome_;
    HurlicResponseDiagnostics lastResponse_;
    HurlicAttemptResult lastAttemptResult_ = HurlicAttemptResult::NoResponse;
    int64_t lastAttemptHttpCode_ = 0;
    int32_t attemptCount_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstAttemptStart_;
    std::optional<std::chrono::steady_clock::time_point> lastAttemptEnd_;
};

// One fetch's backend fields for the analytics events.
class HurlicFetchReport {
public:
    static constexpr int64_t MinHttpCode = 100;
    static constexpr int64_t MaxHttpCode = 599;

    static HurlicFetchReport For(HurlicTransportDecision decision,
                                 const HurlicHttpConfigFetcher* fetcher, bool fallbackUsed);
    // Main thread, after the parameter store tried the outcome.
    void RecordSync(const ConfigSyncOutcome& outcome, bool applied);
    // Adds the fields missing from `data` (the caller's values win).
    void AppendTo(EventContextProperties& data) const;
    EventContextProperties ToDictionary() const;
    bool OnHurlic() const { return decision_ == HurlicTransportDecision::Selected; }
    HurlicSyncState Sync() const { return sync_; }

private:
    HurlicTransportDecision decision_ = HurlicTransportDecision::Undecided;
    HurlicAttemptResult result_ = HurlicAttemptResult::NoResponse;
    int64_t httpCode_ = 0;
    bool fallbackUsed_ = false;
    HurlicLegacyIdState legacyId_ = HurlicLegacyIdState::None;
    int32_t attempts_ = 0;
    int64_t durationMs_ = 0;
    HurlicSyncState sync_ = HurlicSyncState::None;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
