#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/quav/IQuavAppContextProvider.h"
#include "sdk/ads/quav/QuavSignalRecords.h"
#include "sdk/ads/quav/QuavSignalsUtils.h"

namespace Zantry::QUAV::Internal {

struct QuavGameCount {
    int32_t TotalSinceInstall = 0;
    int32_t SessionCount = 0;
};

// The app's part of the publisher signals: the host's values, the run's start and the
// previous run's, games, play time, performance and attribution. No lock: the host's
// events come on the main thread.
class QuavAppSignalsCollector {
public:
    static constexpr const char* SessionStartDateKey = "session_start_date_key";
    static constexpr const char* AttributionDataKey = "attribution_data_key";

    explicit QuavAppSignalsCollector(std::shared_ptr<IQuavAppContextProvider> provider);

    void CollectGameFinished(const QuavGameOutcome& data);
    // Stores the record on the main thread; null is stored as the text null.
    void CollectAttribution(const std::optional<QuavAttributionData>& data);
    void CollectPerformanceMetrics(const std::optional<QuavPerfMetrics>& data);

    int32_t TimeSinceStartup() const;
    std::optional<QuavGameCount> GameCount() const;
    std::optional<std::string> SessionId() const;
    std::optional<int32_t> SessionCount() const;
    std::optional<std::string> AttributionUserId() const;

    // Members 2 to 19 of the document, in order.
    void AddSignals(QuavSignalsMap& document) const;

    std::string EngineVersion;
    std::optional<std::string> HostVersion;
    std::optional<std::string> FirstAppLaunchDate;
    std::optional<std::string> UserId;
    std::string SessionStartDate;
    std::optional<std::string> PreviousSessionStartDate;
    std::optional<int32_t> AppOpenCountSinceInstall;
    std::optional<std::string> AppStoreId;
    int32_t PlayTime = 0;
    int32_t GameWonCount = 0;

    // The stored form of an attribution record ("null" for none).
    static std::string ToStoredText(const std::optional<QuavAttributionData>& data);
    // None for the text null; a record with every member null for a missing, empty or
    // unreadable text.
    static std::optional<QuavAttributionData> FromStoredText(const std::string& text);

    const std::optional<QuavAttributionData>& AttributionData() const { return _attributionData; }

private:
    Engine::DateTime _startTime;
    std::optional<QuavPerfMetrics> _perfMetrics;
    std::optional<QuavAttributionData> _attributionData;
    std::optional<int32_t> _initialGameCount;
    std::shared_ptr<IQuavAppContextProvider> _appInfoProvider;
    // Lets a queued store outlive this collector safely.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zantry::QUAV::Internal
