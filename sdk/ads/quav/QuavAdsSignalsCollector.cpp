/*
 * Gathers what happens to each ad, from load request to close, and turns it into the ad part of
 * the signals document. Loaded and closed events produce records that are merged by id into two
 * lists, the active session and the first ads, and a changed list is stored at once. Revenue,
 * click, creative and promoted-app events are noted in _lastAdsInfo, and the close takes them from
 * there, so they must arrive before it. _syncRoot guards the record lists. AddSignals puts lists,
 * counters and the previous session's ads into one map.
 */
#include "sdk/ads/quav/QuavAdsSignalsCollector.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/quav/QuavLogger.h"

namespace Zantry::QUAV::Internal {

namespace {
const char* const kBuildError = "Build Ads Publisher Signals error: ";

// A value kept in memory stays whatever the store does with it.
template <class F>
void StoreQuietly(F&& store) {
    try {
        store();
    } catch (...) {
    }
}

// Reads both amounts or neither: with FsAmount 1.5 and a text as RvAmount the result is the
// default amounts, and the 1.5 is dropped too. A missing or null member is no error and leaves its
// field at the default.
QuavAdsAmount ReadAmount(const std::string& text) {
    if (text.empty()) return {};
    try {
        const QuavSignalsMap o = QuavSignalsMap::parse(text);
        if (!o.is_object()) return {};
        QuavAdsAmount amount;
        for (auto [key, field] : {std::pair{"FsAmount", &amount.FsAmount},
                                  std::pair{"RvAmount", &amount.RvAmount}}) {
            auto it = o.find(key);
            if (it == o.end() || it->is_null()) continue;
            if (!it->is_number()) return {};
            *field = it->get<double>();
        }
        return amount;
    } catch (const std::exception&) {
        return {};
    }
}

// A failing store counts as a missing value, so the constructor still completes.
int ReadInt(const char* key) {
    try {
        return Engine::PlayerPrefs::GetInt(key, 0);
    } catch (...) {
        return 0;
    }
}

std::string ReadText(const char* key) {
    try {
        return Engine::PlayerPrefs::GetString(key, "");
    } catch (...) {
        return {};
    }
}

// Two missing ids compare equal, so records without an id share one entry.
std::vector<QuavAdData>::iterator FindById(std::vector<QuavAdData>& list,
                                           const std::optional<std::string>& id) {
    return std::find_if(list.begin(), list.end(),
                        [&](const QuavAdData& r) { return r.Id == id; });
}
}  // namespace

QuavAdsSignalsCollector::QuavAdsSignalsCollector(std::shared_ptr<IQuavAppContextProvider> provider)
    : _appInfoProvider(std::move(provider)) {
    std::lock_guard<std::mutex> lock(_syncRoot);
    _firstSessionAdsList = QuavAdData::FromStoredText(ReadText(FirstAdSessionsKey));
    // This has to be read before the first ad of this session, because AddToActiveSession
    // overwrites the same key. From then on the earlier session lives only in memory.
    _prevSessionAdsList = QuavAdData::FromStoredText(ReadText(PrevAdSessionKey));
    _prevSessionAdsMaps = ToDictionaryList(_prevSessionAdsList);
    _totalRevenue = ReadAmount(ReadText(TotalAdsRevenueKey));
    _adClickCount.FsCount = ReadInt(FsClickCountKey);
    _adClickCount.RvCount = ReadInt(RvClickCountKey);
}

void QuavAdsSignalsCollector::CollectAdLoadRequestSignals(QuavAdFormat format,
                                                          const std::optional<std::string>& id) {
    ++LoadRequestCount;
    AdImpressionIds.CurrentAdId = id;
    if (format == QuavAdFormat::Interstitial) AdImpressionIds.FsId = id;
    if (format == QuavAdFormat::RewardedVideo) AdImpressionIds.RvId = id;
}

// Makes the first record of an impression, not shown yet. The close event with the same id merges
// into it and fills in what is missing here, such as the duration and the click flag.
void QuavAdsSignalsCollector::CollectAdLoadedSignals(QuavAdFormat format,
                                                     const QuavLoadedAdData& data) {
    try {
        QuavAdData record;
        record.Id = data.Id;
        record.AdNetwork = data.AdNetwork;
        record.CreativeId = data.CreativeId;
        record.Cpm = data.Revenue;
        record.IsShown = false;
        record.Date = QuavSignalsUtils::ToIsoFormat(QuavSignalsUtils::UtcNow());
        if (format == QuavAdFormat::Interstitial) {
            record.Placement = "fs";
            ++AdLoadedIndex.FsIndex;
        } else if (format == QuavAdFormat::RewardedVideo) {
            record.Placement = "rv";
            ++AdLoadedIndex.RvIndex;
        }
        // The lock is taken here because AddToActiveSession and AddToFirstSession expect it held;
        // std::mutex is not recursive, so they cannot lock it again themselves.
        std::lock_guard<std::mutex> lock(_syncRoot);
        AddToActiveSession(record);
        AddToFirstSession(record);
    } catch (const std::exception& e) {
        QuavLogger::LogError(kBuildError + std::string(e.what()));
    }
}

// Clears the click, skip and creative state of the previous ad of this format. Revenue and
// promoted app are left alone, so values reported before the show still reach the close, which
// clears them.
void QuavAdsSignalsCollector::CollectAdShownSignals(QuavAdFormat format) {
    if (format == QuavAdFormat::RewardedVideo) {
        _lastAdsInfo.IsRvClicked = false;
        _lastAdsInfo.IsRvSkipped = false;
        _lastAdsInfo.RvReviewCreativeId.reset();
    } else if (format == QuavAdFormat::Interstitial) {
        _lastAdsInfo.IsFsClicked = false;
        _lastAdsInfo.FsReviewCreativeId.reset();
    }
}

void QuavAdsSignalsCollector::CollectAdRevenueSignals(QuavAdFormat format,
                                                      std::optional<double> revenue) {
    if (!revenue) return;
    // The value replaces the earlier one and is not added: reports of 0.01 and 0.02 before one
    // close count as 0.02.
    if (format == QuavAdFormat::Interstitial) _lastAdsInfo.FsCpm.store(*revenue);
    if (format == QuavAdFormat::RewardedVideo) _lastAdsInfo.RvCpm.store(*revenue);
}

void QuavAdsSignalsCollector::CollectAdReviewCreativeIdSignals(
    QuavAdFormat format, const std::optional<std::string>& reviewCreativeId) {
    if (!reviewCreativeId) return;
    if (format == QuavAdFormat::Interstitial) _lastAdsInfo.FsReviewCreativeId = reviewCreativeId;
    if (format == QuavAdFormat::RewardedVideo) _lastAdsInfo.RvReviewCreativeId = reviewCreativeId;
}

void QuavAdsSignalsCollector::CollectAdPromotedAppSignals(
    QuavAdFormat format, const std::optional<std::string>& promotedAppId) {
    if (!promotedAppId) return;
    if (format == QuavAdFormat::Interstitial) _lastAdsInfo.FsPromotedAppId = promotedAppId;
    if (format == QuavAdFormat::RewardedVideo) _lastAdsInfo.RvPromotedAppId = promotedAppId;
}

// The count goes up in memory only; CollectAdClosedSignals writes it to the store.
void QuavAdsSignalsCollector::CollectAdClickedSignals(QuavAdFormat format) {
    if (format == QuavAdFormat::Interstitial) {
        _lastAdsInfo.IsFsClicked = true;
        ++_adClickCount.FsCount;
    } else if (format == QuavAdFormat::RewardedVideo) {
        _lastAdsInfo.IsRvClicked = true;
        ++_adClickCount.RvCount;
    }
}

// Completes the impression: builds the final record from the event and _lastAdsInfo, adds its
// revenue to the session and total amounts, and stores the result. A rewarded close without
// WasRewarded counts as skipped.
void QuavAdsSignalsCollector::CollectAdClosedSignals(QuavAdFormat format,
                                                     const QuavClosedAdData& data) {
    try {
        // Only a rewarded close says whether the player skipped a rewarded ad.
        if (format == QuavAdFormat::RewardedVideo)
            _lastAdsInfo.IsRvSkipped = !data.WasRewarded.value_or(false);
        QuavAdData record;
        record.Id = data.Id;
        record.AdNetwork = data.AdNetwork;
        record.CreativeId = data.CreativeId;
        record.IsShown = true;
        record.Duration = data.DurationSeconds;
        record.Date = QuavSignalsUtils::ToIsoFormat(QuavSignalsUtils::UtcNow());
        const bool rewarded = format == QuavAdFormat::RewardedVideo;
        // Other formats have no entry in _lastAdsInfo, so their record goes in without placement,
        // Cpm or click data, and the total is stored unchanged.
        if (!rewarded && format != QuavAdFormat::Interstitial) {
            std::lock_guard<std::mutex> lock(_syncRoot);
            AddToActiveSession(record);
            AddToFirstSession(record);
            StoreTotalRevenue();
            return;
        }
        QuavLastAdsInfo& last = _lastAdsInfo;
        // Each impression's revenue is counted once: the close takes it.
        const double revenue = (rewarded ? last.RvCpm : last.FsCpm).exchange(0.0);
        // A reference, so that the reset below clears the noted value itself; the record has to
        // take its copy first.
        std::optional<std::string>& promoted = rewarded ? last.RvPromotedAppId : last.FsPromotedAppId;
        record.Placement = rewarded ? "rv" : "fs";
        record.IsSkipped = rewarded && last.IsRvSkipped;
        record.IsClicked = rewarded ? last.IsRvClicked : last.IsFsClicked;
        // Merging keeps the Cpm of the loaded record if it had one. The sums below add the revenue
        // taken above either way.
        record.Cpm = revenue;
        record.ReviewCreativeId = rewarded ? last.RvReviewCreativeId : last.FsReviewCreativeId;
        record.PromotedAppId = promoted;
        (rewarded ? _sessionRevenue.RvAmount : _sessionRevenue.FsAmount) += revenue;
        (rewarded ? _totalRevenue.RvAmount : _totalRevenue.FsAmount) += revenue;
        promoted.reset();
        const char* clickKey = rewarded ? RvClickCountKey : FsClickCountKey;
        const int32_t clickCount = rewarded ? _adClickCount.RvCount : _adClickCount.FsCount;
        std::lock_guard<std::mutex> lock(_syncRoot);
        AddToActiveSession(record);
        AddToFirstSession(record);
        StoreTotalRevenue();
        StoreQuietly([&] { Engine::PlayerPrefs::SetInt(clickKey, clickCount); });
    } catch (const std::exception& e) {
        QuavLogger::LogError(kBuildError + std::string(e.what()));
    }
}

// Keeps the newest ads. With a capacity of 3, ads A, B, C, D leave B, C, D here, while
// AddToFirstSession keeps A, B, C. The caller holds _syncRoot.
void QuavAdsSignalsCollector::AddToActiveSession(const QuavAdData& record) {
    auto it = FindById(_activeSessionAdsQueue, record.Id);
    if (it != _activeSessionAdsQueue.end()) {
        it->MergeFrom(record);
    } else {
        if (_activeSessionAdsQueue.size() >= QuavSignalsConstants::SESSION_CAPACITY)
            _activeSessionAdsQueue.erase(_activeSessionAdsQueue.begin());
        _activeSessionAdsQueue.push_back(record);
    }
    // Building the text outside StoreQuietly lets a failure there reach the caller's catch and the
    // log; only store failures are swallowed. Doing both under the lock keeps an older text from
    // replacing a newer one.
    const std::string text = QuavAdData::ToStoredText(_activeSessionAdsQueue);
    StoreQuietly([&] { Engine::PlayerPrefs::SetString(PrevAdSessionKey, text); });
}

void QuavAdsSignalsCollector::AddToFirstSession(const QuavAdData& record) {
    auto it = FindById(_firstSessionAdsList, record.Id);
    if (it != _firstSessionAdsList.end()) {
        it->MergeFrom(record);
    } else {
        // Full means closed to new ids only; an ad already listed is still merged above, so its
        // close is not lost.
        if (_firstSessionAdsList.size() >= QuavSignalsConstants::SESSION_CAPACITY) return;
        _firstSessionAdsList.push_back(record);
    }
    const std::string text = QuavAdData::ToStoredText(_firstSessionAdsList);
    StoreQuietly([&] { Engine::PlayerPrefs::SetString(FirstAdSessionsKey, text); });
}

// The member names must match those in ReadAmount, or the total reads back as the defaults at the
// next start.
void QuavAdsSignalsCollector::StoreTotalRevenue() const {
    QuavSignalsMap o = QuavSignalsMap::object();
    o["FsAmount"] = _totalRevenue.FsAmount;
    o["RvAmount"] = _totalRevenue.RvAmount;
    const std::string text = QuavSignalsUtils::ToJson(o);
    StoreQuietly([&] { Engine::PlayerPrefs::SetString(TotalAdsRevenueKey, text); });
}

std::optional<int32_t> QuavAdsSignalsCollector::InterstitialCountSinceInstall() const {
    if (!_appInfoProvider) return std::nullopt;
    return _appInfoProvider->GetInterstitialAdCountSinceInstall();
}

std::optional<int32_t> QuavAdsSignalsCollector::RewardedVideoCountSinceInstall() const {
    if (!_appInfoProvider) return std::nullopt;
    return _appInfoProvider->GetRewardedVideoAdCountSinceInstall();
}

std::vector<QuavAdData> QuavAdsSignalsCollector::ActiveSessionAds() const {
    std::lock_guard<std::mutex> lock(_syncRoot);
    return _activeSessionAdsQueue;
}

std::vector<QuavAdData> QuavAdsSignalsCollector::FirstSessionAds() const {
    std::lock_guard<std::mutex> lock(_syncRoot);
    return _firstSessionAdsList;
}

void QuavAdsSignalsCollector::AddSignals(QuavSignalsMap& d) const {
    using U = QuavSignalsUtils;
    d["fs_load_index"] = AdLoadedIndex.FsIndex;
    d["rv_load_index"] = AdLoadedIndex.RvIndex;
    U::AddIfNotNull(d, "fs_count_since_install", InterstitialCountSinceInstall());
    U::AddIfNotNull(d, "rv_count_since_install", RewardedVideoCountSinceInstall());
    d["fs_click_count_since_install"] = _adClickCount.FsCount;
    d["rv_click_count_since_install"] = _adClickCount.RvCount;
    // The session amounts are not read from the store, so they start anew with each collector,
    // while the totals carry on from the stored ones. With a stored FsAmount of 2 and one
    // interstitial close of 0.5, "fs" is 0.5 here and 2.5 in the next map.
    d["rev_gen"] = {{"fs", _sessionRevenue.FsAmount}, {"rv", _sessionRevenue.RvAmount}};
    d["rev_gen_since_install"] = {{"fs", _totalRevenue.FsAmount}, {"rv", _totalRevenue.RvAmount}};
    U::AddIfNotNull(d, "qel_impression_id", AdImpressionIds.CurrentAdId);
    U::AddIfNotNull(d, "qel_fs_impression_id", AdImpressionIds.FsId);
    U::AddIfNotNull(d, "qel_rv_impression_id", AdImpressionIds.RvId);
    d["count_req"] = LoadRequestCount;
    // Each flag stays set until the next showing of the same format clears it in
    // CollectAdShownSignals.
    d["has_last_click"] = {{"fs", U::ToInt(_lastAdsInfo.IsFsClicked)},
                           {"rv", U::ToInt(_lastAdsInfo.IsRvClicked)}};
    // The lists are copied under the lock, then turned into ad objects outside it.
    std::vector<QuavAdData> active;
    std::vector<QuavAdData> first;
    {
        std::lock_guard<std::mutex> lock(_syncRoot);
        active = _activeSessionAdsQueue;
        first = _firstSessionAdsList;
    }
    d["last_x_session_desc"] = ToDictionaryList(active);
    d["prev_x_session_desc"] = _prevSessionAdsMaps;
    d["first_x_session_desc"] = ToDictionaryList(first);
    d["has_skip_prior_rv"] = HasSkippedRv();
}

}  // namespace Zantry::QUAV::Internal
