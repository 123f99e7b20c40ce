/*
 * Gathers the app and session part of the publisher signals and writes it into the signals
 * document. The constructor takes startup values from the provider and PlayerPrefs, and the
 * Collect methods then update games, attribution and performance during the run. AddSignals
 * combines that state with values asked of the provider at that moment. Attribution and the
 * session start date are also stored for the next run. The provider may be null, and exceptions
 * from the store are swallowed, so the collector then carries on with fewer values.
 */
#include "sdk/ads/quav/QuavAppSignalsCollector.h"

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"

namespace Zantry::QUAV::Internal {

namespace {
QuavSignalsMap Nullable(const std::optional<std::string>& text) {
    return text ? QuavSignalsMap(*text) : QuavSignalsMap();
}

// Throws on a member of the wrong type.
std::optional<std::string> ReadText(const QuavSignalsMap& o, const char* key) {
    auto it = o.find(key);
    // A missing key and a stored null both mean no value. FromStoredText catches the exception
    // that get throws for other types.
    if (it == o.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

QuavAppSignalsCollector::QuavAppSignalsCollector(std::shared_ptr<IQuavAppContextProvider> provider)
    : _appInfoProvider(std::move(provider)) {
    _startTime = QuavSignalsUtils::UtcNow();
    // Starting with a default record instead of none makes AddSignals write perf_metrics before
    // the first report arrives.
    _perfMetrics = QuavPerfMetrics{};
    std::string storedAttribution;
    try {
        storedAttribution = Engine::PlayerPrefs::GetString(AttributionDataKey, "");
    } catch (...) {
    }
    _attributionData = FromStoredText(storedAttribution);
    if (_appInfoProvider) {
        _initialGameCount = _appInfoProvider->GetGameCount();
        if (auto first = _appInfoProvider->GetFirstAppLaunchDate())
            FirstAppLaunchDate = QuavSignalsUtils::ToIsoFormat(*first);
    }
    SessionStartDate = QuavSignalsUtils::ToIsoFormat(_startTime);
    try {
        // This read must come before the write below, which uses the same key; otherwise the run
        // would take its own start for the previous one.
        PreviousSessionStartDate = Engine::PlayerPrefs::GetString(SessionStartDateKey, "");
    } catch (...) {
        PreviousSessionStartDate.reset();
    }
    try {
        Engine::PlayerPrefs::SetString(SessionStartDateKey, SessionStartDate);
    } catch (...) {
    }
    if (_appInfoProvider) AppOpenCountSinceInstall = _appInfoProvider->GetAppLaunchCount();
    EngineVersion = Engine::Application::engineVersion();
    if (_appInfoProvider) {
        HostVersion = _appInfoProvider->GetHostVersion();
        UserId = _appInfoProvider->GetUserId();
        AppStoreId = _appInfoProvider->GetAppleStoreId();
    }
}

// Lost games add their time too: a win of 60 seconds and a loss of 30 raise GameWonCount by 1 and
// PlayTime by 90.
void QuavAppSignalsCollector::CollectGameFinished(const QuavGameOutcome& data) {
    if (data.Won) ++GameWonCount;
    PlayTime += data.DurationSeconds;
}

void QuavAppSignalsCollector::CollectAttribution(const std::optional<QuavAttributionData>& data) {
    _attributionData = data;
    // The record current when the action runs is the one stored.
    std::weak_ptr<bool> alive = _alive;
    QuavEngineThreadExecutor::Execute([this, alive] {
        if (alive.expired()) return;
        const std::string text = ToStoredText(_attributionData);
        try {
            Engine::PlayerPrefs::SetString(AttributionDataKey, text);
        } catch (...) {
        }
    });
}

// Passing no value removes perf_metrics from later documents.
void QuavAppSignalsCollector::CollectPerformanceMetrics(const std::optional<QuavPerfMetrics>& data) {
    _perfMetrics = data;
}

int32_t QuavAppSignalsCollector::TimeSinceStartup() const {
    const int64_t ticks = (QuavSignalsUtils::UtcNow() - _startTime).Ticks();
    // The wall clock can be set back during a run, so a negative span counts as 0. The division
    // below drops the fraction: 2.9 seconds give 2.
    if (ticks <= 0) return 0;
    return static_cast<int32_t>(ticks / Engine::TimeSpan::TicksPerSecond);
}

// The session count is the growth since the constructor's reading: 40 then and 43 now give a total
// of 43 and a session count of 3. If either reading is absent, there is no result at all.
std::optional<QuavGameCount> QuavAppSignalsCollector::GameCount() const {
    if (!_appInfoProvider || !_initialGameCount) return std::nullopt;
    const std::optional<int32_t> now = _appInfoProvider->GetGameCount();
    if (!now) return std::nullopt;
    return QuavGameCount{*now, *now - *_initialGameCount};
}

// This and the next two getters ask the provider on each call, so a document shows the current
// value, unlike UserId or HostVersion, which are read once at construction.
std::optional<std::string> QuavAppSignalsCollector::SessionId() const {
    return _appInfoProvider ? _appInfoProvider->GetSessionId() : std::nullopt;
}

std::optional<int32_t> QuavAppSignalsCollector::SessionCount() const {
    return _appInfoProvider ? _appInfoProvider->GetSessionCountSinceInstall() : std::nullopt;
}

std::optional<std::string> QuavAppSignalsCollector::AttributionUserId() const {
    return _appInfoProvider ? _appInfoProvider->GetAttributionUserId() : std::nullopt;
}

void QuavAppSignalsCollector::AddSignals(QuavSignalsMap& d) const {
    using U = QuavSignalsUtils;
    U::AddIfNotNull(d, "engine_version", std::optional<std::string>(EngineVersion));
    U::AddIfNotNull(d, "zmoxel_version", HostVersion);
    U::AddIfNotNull(d, "session_id", SessionId());
    U::AddIfNotNull(d, "install_date", FirstAppLaunchDate);
    d["session_start_date"] = SessionStartDate;
    U::AddIfNotNull(d, "prev_session_start_date", PreviousSessionStartDate);
    U::AddIfNotNull(d, "app_open_count_since_install", AppOpenCountSinceInstall);
    U::AddIfNotNull(d, "session_count_since_install", SessionCount());
    U::AddIfNotNull(d, "qel_user_id", UserId);
    U::AddIfNotNull(d, "mmp_id", AttributionUserId());
    if (const std::optional<QuavGameCount> games = GameCount()) {
        d["game_count_since_install"] = games->TotalSinceInstall;
        d["game_count"] = games->SessionCount;
    }
    if (_perfMetrics)
        d["perf_metrics"] = {{"bad_frames", _perfMetrics->BadFrames},
                             {"terrible_frames", _perfMetrics->TerribleFrames}};
    d["game_count_success"] = GameWonCount;
    d["play_time"] = PlayTime;
    d["total_time"] = TimeSinceStartup();
    U::AddIfNotNull(d, "appstore_id", AppStoreId);
    // A record whose fields are all absent still produces an attribution object; only a missing
    // record leaves the member out.
    if (_attributionData) {
        QuavSignalsMap a = QuavSignalsMap::object();
        U::AddIfNotNull(a, "network", _attributionData->Network);
        U::AddIfNotNull(a, "campaign", _attributionData->Campaign);
        U::AddIfNotNull(a, "cost_type", _attributionData->CostType);
        U::AddIfNotNull(a, "cost_amount", _attributionData->CostAmount);
        U::AddIfNotNull(a, "cost_currency", _attributionData->CostCurrency);
        d["attribution"] = std::move(a);
    }
}

// No record is stored as the text null, which keeps it apart from a record with absent fields. The
// keys must match those in FromStoredText; the document uses different names.
std::string QuavAppSignalsCollector::ToStoredText(const std::optional<QuavAttributionData>& data) {
    if (!data) return "null";
    QuavSignalsMap o = QuavSignalsMap::object();
    o["Network"] = Nullable(data->Network);
    o["Campaign"] = Nullable(data->Campaign);
    o["CostType"] = Nullable(data->CostType);
    o["CostAmount"] = data->CostAmount ? QuavSignalsMap(*data->CostAmount) : QuavSignalsMap();
    o["CostCurrency"] = Nullable(data->CostCurrency);
    return QuavSignalsUtils::ToJson(o);
}

// Only a stored null gives back no record. Empty, malformed or wrongly typed text gives a record
// without values.
std::optional<QuavAttributionData> QuavAppSignalsCollector::FromStoredText(const std::string& text) {
    if (text.empty()) return QuavAttributionData{};
    try {
        const QuavSignalsMap o = QuavSignalsMap::parse(text);
        if (o.is_null()) return std::nullopt;
        if (!o.is_object()) return QuavAttributionData{};
        QuavAttributionData data;
        data.Network = ReadText(o, "Network");
        data.Campaign = ReadText(o, "Campaign");
        data.CostType = ReadText(o, "CostType");
        auto cost = o.find("CostAmount");
        if (cost != o.end() && !cost->is_null()) {
            // One bad member discards the whole record: with a valid Network and a CostAmount of
            // "5" as text, the Network already read is dropped as well.
            if (!cost->is_number()) return QuavAttributionData{};
            data.CostAmount = cost->get<double>();
        }
        data.CostCurrency = ReadText(o, "CostCurrency");
        return data;
    } catch (const std::exception&) {
        return QuavAttributionData{};
    }
}

}  // namespace Zantry::QUAV::Internal
