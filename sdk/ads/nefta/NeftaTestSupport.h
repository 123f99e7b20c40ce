#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/controllers/IBidfloorAd.h"
#include "sdk/ads/nefta/BaseNeftaWrapper.h"
#include "sdk/ads/nefta/NeftaInsightsDispatcher.h"
#include "sdk/ads/nefta/NeftaService.h"
#include "vendor/nefta/NeftaAdapterEvents.h"

// What the Nefta tests share. Header-only, for test executables.
namespace Zantry::Moxel::Internal::Ads::Nefta::Testing {

// A format adapter on one ad unit that records its loads ("floor:0.45", "floor:none",
// "default"); tests raise its events.
class ScriptedBidfloorAd final : public IBidfloorAd {
public:
    ScriptedBidfloorAd(std::string unit, Ads::AdFormat format)
        : _unit(std::move(unit)), _format(format) {}

    Engine::Event<const std::any&>& OnAdLoaded() override { return loaded; }
    Engine::Event<const std::any&>& OnAdLoadFailed() override { return loadFailed; }
    Engine::Event<const std::any&>& OnAdClicked() override { return clicked; }
    Engine::Event<>& OnAdDisplayed() override { return displayed; }
    Engine::Event<>& OnAdDisplayFailed() override { return displayFailed; }
    Engine::Event<>& OnAdHidden() override { return hidden; }
    Engine::Event<>& OnAdShowRefused() override { return showRefused; }
    Engine::Event<>& OnAdTerminalLost() override { return terminalLost; }
    const std::string& AdUnitId() const override { return _unit; }
    Ads::AdFormat AdFormat() const override { return _format; }
    std::any NativeAd() const override { return {}; }

    void LoadWithBidfloor(std::optional<double> bidfloor) override {
        loads.push_back(bidfloor ? "floor:" + std::to_string(*bidfloor).substr(0, 4)
                                 : std::string("floor:none"));
    }
    void LoadDefault() override { loads.push_back("default"); }

    // The SDK's answers, with a record of the wrapper's kind.
    void Load() { loaded.Invoke(std::any(std::string("ad-of-" + _unit))); }
    void Fail() { loadFailed.Invoke(std::any(std::string("error-of-" + _unit))); }

    std::vector<std::string> loads;
    Engine::Event<const std::any&> loaded, loadFailed, clicked;
    Engine::Event<> displayed, displayFailed, hidden, showRefused, terminalLost;

private:
    std::string _unit;
    Ads::AdFormat _format;
};

// The wrapper's SDK side for records of any kind: reports are recorded as text.
class RecordingNeftaWrapper final : public MaxMediation::Nefta::BaseNeftaWrapper {
public:
    using BaseNeftaWrapper::BaseNeftaWrapper;

    void OnExternalMediationRequestLoaded(const std::any& adInfo) override {
        reports.push_back("loaded:" + Text(adInfo));
    }
    void OnExternalMediationRequestFailed(const std::string& adUnitId,
                                          const std::any& errorInfo) override {
        reports.push_back("failed:" + adUnitId + ":" + Text(errorInfo));
    }
    void OnExternalMediationClick(const std::string& adUnitId, const std::any& adInfo) override {
        reports.push_back("click:" + adUnitId + ":" + Text(adInfo));
    }

    std::vector<std::string> reports;

private:
    static std::string Text(const std::any& value) {
        const auto* text = std::any_cast<std::string>(&value);
        return text ? *text : "?";
    }
};

// The Nefta stand-in, the dispatcher and the service as a new process has them.
struct NeftaScope {
    NeftaScope() { Reset(); }
    ~NeftaScope() { Reset(); }
    NeftaScope(const NeftaScope&) = delete;
    NeftaScope& operator=(const NeftaScope&) = delete;

    static void Reset() {
        ::Vendor::Nefta::NeftaStandIn::Reset();
        MaxMediation::Nefta::NeftaInsightsDispatcher::Internal::Clear();
        NeftaService::Internal::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta::Testing
