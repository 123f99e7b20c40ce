#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelParsedConfig.h"
#include "sdk/startup/remoteconfig/fetch/ConfigFetchAttemptResult.h"
#include "sdk/startup/remoteconfig/gate/ConfigResponse.h"
#include "sdk/startup/remoteconfig/gate/RsConfigStatusOrigin.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

class ZantryOrvelConfigurationManager;

// Decides what the start-up fetch's outcome does to the live configuration, the cache and
// the start-up analytics. Main thread only.
class ZantryOrvelConfigApplier {
public:
    ZantryOrvelConfigApplier(std::shared_ptr<ZantryOrvelConfigurationManager> configurationManager,
                             int currentTimeoutMs);

    // An answer in time is made live; one after the UI time-out is only stored for the next
    // start (when persisting is allowed). Throws ZantryOrvelConfigRejectedException for a
    // usable status whose payload did not parse.
    void Apply(const ConfigFetchOutcome& outcome, RsConfigStatusOrigin origin,
               std::optional<int> msUntilInitCallback,
               std::shared_ptr<const ZantryOrvelParsedConfig> preparsed, bool persistForNextSession,
               bool forDepartedPlayer);

    // The first of these two sends the one apply-config event; the later ones nothing.
    void TrackInvalidApplyConfigEvent(bool hasTimeout);
    void TrackApplyConfigEvent(RsConfigStatusOrigin origin);
    void TrackLastInitStatusEvent(RsConfigStatusOrigin origin,
                                  const std::optional<std::string>& errorMessage,
                                  const EventContextProperties& transportData);
    void TrackAbTestModifications(const ZantryConfig* zantryConfig);
    // The assignment kept by an in-time apply, tracked once the continuation ran.
    void TrackAbTestModificationsPostCallback();
    void RefreshMsUntilInitCallback(int ms);
    void ReportCacheStateAtRequest(bool hadCache);

    const std::optional<ZantryOrvelInitAnalyticsInfoLog>& LastInitInfo() const {
        return lastInitInfo_;
    }
    bool HasCache() const;
    bool IsAbTestValid() const;

private:
    void UpdateLastInitInfo(const ConfigResponse& response, bool hasTimeout,
                            std::optional<int64_t> deserializationMs, const std::string& message,
                            const ZantryOrvelInitTimings& timings,
                            std::optional<int> msUntilInitCallback);

    std::shared_ptr<ZantryOrvelConfigurationManager> configurationManager_;
    int currentTimeoutMs_;
    std::optional<ZantryOrvelInitAnalyticsInfoLog> lastInitInfo_;
    bool applyConfigEventFired_ = false;
    std::shared_ptr<const ZantryConfig> pendingAbTestConfig_;
    std::optional<bool> hasCacheAsReported_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
