#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/contract/AdFormat.h"

namespace Zantry::Moxel::Internal::Ads {

// A full-screen format object on one ad unit of a mediation that loads with or without a
// bid floor. The records travel untyped: each mediation knows its own SDK's. Main thread.
class IBidfloorAd {
public:
    virtual ~IBidfloorAd() = default;

    virtual Engine::Event<const std::any&>& OnAdLoaded() = 0;
    virtual Engine::Event<const std::any&>& OnAdLoadFailed() = 0;
    virtual Engine::Event<const std::any&>& OnAdClicked() = 0;
    virtual Engine::Event<>& OnAdDisplayed() = 0;
    virtual Engine::Event<>& OnAdDisplayFailed() = 0;
    virtual Engine::Event<>& OnAdHidden() = 0;
    virtual Engine::Event<>& OnAdShowRefused() = 0;
    virtual Engine::Event<>& OnAdTerminalLost() = 0;

    virtual const std::string& AdUnitId() const = 0;
    virtual Ads::AdFormat AdFormat() const = 0;
    virtual std::any NativeAd() const = 0;

    virtual void LoadWithBidfloor(std::optional<double> bidfloor) = 0;
    virtual void LoadDefault() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
