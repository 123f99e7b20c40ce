#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/quav/IQuavAppContextProvider.h"
#include "sdk/ads/quav/QuavAdData.h"
#include "sdk/ads/quav/QuavSignalRecords.h"

namespace Zantry::QUAV::Internal {

struct QuavAdsIndex {
    int32_t FsIndex = 1;
    int32_t RvIndex = 1;
};

struct QuavImpressionIds {
    std::optional<std::string> FsId;
    std::optional<std::string> RvId;
    std::optional<std::string> CurrentAdId;
};

struct QuavAdsCount {
    int32_t FsCount = 0;
    int32_t RvCount = 0;
};

struct QuavAdsAmount {
    double FsAmount = 0.0;
    double RvAmount = 0.0;
};

struct QuavLastAdsInfo {
    std::optional<std::string> FsReviewCreativeId;
    std::optional<std::string> RvReviewCreativeId;
    std::optional<std::string> FsPromotedAppId;
    std::optional<std::string> RvPromotedAppId;
    bool IsRvClicked = false;
    bool IsFsClicked = false;
    bool IsRvSkipped = false;
    // The revenue reported for the format's current impression, taken by its close. The
    // revenue report may come from the plug-in's thread.
    std::atomic<double> FsCpm{0.0};
    std::atomic<double> RvCpm{0.0};
};

// The ad history of the publisher signals: this run's last ads, the previous run's and the
// first since install, with revenue, clicks and the state of each format's last ad. The
// three lists are guarded by one lock; everything else is touched on the thread of the
// host's ad events (the main thread), except the two revenue values.
class QuavAdsSignalsCollector {
public:
    static constexpr const char* FirstAdSessionsKey = "first_ad_sessions_key";
    static constexpr const char* PrevAdSessionKey = "prev_ad_session_key";
    static constexpr const char* TotalAdsRevenueKey = "total_ads_revenue_key";
    static constexpr const char* FsClickCountKey = "fs_click_count_key";
    static constexpr const char* RvClickCountKey = "rv_click_count_key";

    explicit QuavAdsSignalsCollector(std::shared_ptr<IQuavAppContextProvider> provider);

    void CollectAdLoadRequestSignals(QuavAdFormat format, const std::optional<std::string>& id);
    void CollectAdLoadedSignals(QuavAdFormat format, const QuavLoadedAdData& data);
    void CollectAdShownSignals(QuavAdFormat format);
    void CollectAdRevenueSignals(QuavAdFormat format, std::optional<double> revenue);
    void CollectAdReviewCreativeIdSignals(QuavAdFormat format,
                                          const std::optional<std::string>& reviewCreativeId);
    void CollectAdPromotedAppSignals(QuavAdFormat format,
                                     const std::optional<std::string>& promotedAppId);
    void CollectAdClickedSignals(QuavAdFormat format);
    void CollectAdClosedSignals(QuavAdFormat format, const QuavClosedAdData& data);

    std::optional<int32_t> InterstitialCountSinceInstall() const;
    std::optional<int32_t> RewardedVideoCountSinceInstall() const;
    int HasSkippedRv() const { return _lastAdsInfo.IsRvSkipped ? 1 : 0; }

    // Members 20 to 36 of the document, in order.
    void AddSignals(QuavSignalsMap& document) const;

    // Copies taken under the lock.
    std::vector<QuavAdData> ActiveSessionAds() const;
    std::vector<QuavAdData> FirstSessionAds() const;

    int32_t LoadRequestCount = 0;
    QuavAdsIndex AdLoadedIndex;
    QuavImpressionIds AdImpressionIds;

    const QuavAdsCount& AdClickCount() const { return _adClickCount; }
    const QuavAdsAmount& SessionRevenue() const { return _sessionRevenue; }
    const QuavAdsAmount& TotalRevenue() const { return _totalRevenue; }
    const QuavLastAdsInfo& LastAdsInfo() const { return _lastAdsInfo; }

private:
    void AddToActiveSession(const QuavAdData& record);
    void AddToFirstSession(const QuavAdData& record);
    void StoreTotalRevenue() const;

    mutable std::mutex _syncRoot;
    std::vector<QuavAdData> _firstSessionAdsList;
    std::vector<QuavAdData> _activeSessionAdsQueue;  // oldest first
    std::vector<QuavAdData> _prevSessionAdsList;
    QuavSignalsMap _prevSessionAdsMaps;  // turned into ad objects once, at creation

    QuavAdsCount _adClickCount;
    QuavAdsAmount _sessionRevenue;
    QuavAdsAmount _totalRevenue;
    QuavLastAdsInfo _lastAdsInfo;
    std::shared_ptr<IQuavAppContextProvider> _appInfoProvider;
};

}  // namespace Zantry::QUAV::Internal
