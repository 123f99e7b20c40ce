/*
 * Forwards the host's ad and game events to one process-wide signals collector. Initialize creates
 * the facade through Instance and passes on the consent, provider and config. The event entry
 * points go through Live, which reads the same atomic slot but never creates anything, so they do
 * nothing while the slot is empty. What is stored or sent, and when, is left to the collector.
 */
#include "sdk/ads/quav/QuavPublisherSignals.h"

#include "sdk/ads/quav/QuavSignalsCollector.h"

#include <atomic>

namespace Zantry::QUAV {

namespace {
// Process-lifetime: created by the first Initialize, never destroyed at exit.
// Atomic: the revenue event may read it from the plug-in's thread.
std::atomic<QuavPublisherSignals*>& Slot() {
    static std::atomic<QuavPublisherSignals*> instance{nullptr};
    return instance;
}

// Each caller reads the pointer once and tests that copy, so the null check and the call use the
// same collector.
Internal::QuavSignalsCollector* Live() {
    return QuavPublisherSignals::Collector();
}
}  // namespace

QuavPublisherSignals::QuavPublisherSignals()
    : signalsCollector(std::make_unique<Internal::QuavSignalsCollector>()) {}

// Defined here because the header only forward-declares the collector, and unique_ptr needs the
// complete type to delete it.
QuavPublisherSignals::~QuavPublisherSignals() = default;

QuavPublisherSignals& QuavPublisherSignals::Instance() {
    std::atomic<QuavPublisherSignals*>& slot = Slot();
    // The test and the store are separate steps, so the first call belongs on the main thread
    // alone.
    if (!slot.load()) slot.store(new QuavPublisherSignals());
    return *slot.load();
}

Internal::QuavSignalsCollector* QuavPublisherSignals::Collector() {
    QuavPublisherSignals* instance = Slot().load();
    // Null means that the facade was not created yet; unlike Instance, this lookup leaves the slot
    // as it is.
    return instance ? instance->signalsCollector.get() : nullptr;
}

void QuavPublisherSignals::ResetForTests() {
    // The slot is emptied before the delete, so later events find null. No event may still be
    // running on another thread, as it would hold the old collector.
    delete Slot().exchange(nullptr);
}

void QuavPublisherSignals::Initialize(bool consent,
                                      std::shared_ptr<IQuavAppContextProvider> appContextProvider,
                                      const ContextSDK::QuavContextSDKConfig* contextSDKConfig) {
    // A repeated call reaches the same collector again; the facade itself does not filter it out.
    Instance().signalsCollector->Initialize(consent, std::move(appContextProvider),
                                            contextSDKConfig);
}

std::optional<std::string> QuavPublisherSignals::GetLastCollectedSignals() {
    Internal::QuavSignalsCollector* c = Live();
    return c ? c->LastCollectedSignals() : std::nullopt;
}

void QuavPublisherSignals::OnGameFinishedEvent(const QuavGameOutcome& data) {
    if (auto* c = Live()) c->CollectGameFinished(data);
}

void QuavPublisherSignals::OnAttributionChangedEvent(const std::optional<QuavAttributionData>& data) {
    // An empty record is forwarded too, since it has a meaning: it drops the stored attribution.
    if (auto* c = Live()) c->CollectAttribution(data);
}

void QuavPublisherSignals::OnTrackPerformanceMetricsEvent(const std::optional<QuavPerfMetrics>& data) {
    if (auto* c = Live()) c->CollectPerformanceMetrics(data);
}

void QuavPublisherSignals::OnAdLoadRequestEvent(QuavAdFormat adFormat,
                                                const std::optional<std::string>& adId) {
    if (auto* c = Live()) c->CollectAdLoadRequest(adFormat, adId);
}

void QuavPublisherSignals::OnAdLoadedEvent(QuavAdFormat adFormat, const QuavLoadedAdData& data) {
    if (auto* c = Live()) c->CollectAdLoaded(adFormat, data);
}

void QuavPublisherSignals::OnAdShowEvent(QuavAdFormat adFormat,
                                         const std::optional<std::string>& adId) {
    if (auto* c = Live()) c->CollectAdShown(adFormat, adId);
}

void QuavPublisherSignals::OnAdShowFailedEvent(QuavAdFormat adFormat,
                                               const std::optional<std::string>& adId) {
    if (auto* c = Live()) c->CollectAdShowFailed(adFormat, adId);
}

void QuavPublisherSignals::OnAdRevenuePaidEvent(QuavAdFormat adFormat,
                                                const std::optional<std::string>&,
                                                std::optional<double> revenue) {
    // The ad id is accepted but not used; the collector gets only the format and the revenue,
    // which may be absent.
    if (auto* c = Live()) c->CollectAdRevenuePaid(adFormat, revenue);
}

void QuavPublisherSignals::OnAdReviewCreativeIdGeneratedEvent(
    QuavAdFormat adFormat, const std::optional<std::string>&,
    const std::optional<std::string>& reviewCreativeId) {
    // Here too the ad id stops at the facade, and the creative id is tied to the format alone.
    if (auto* c = Live()) c->CollectAdReviewCreativeIdGenerated(adFormat, reviewCreativeId);
}

void QuavPublisherSignals::OnAdPromotedAppDetectedEvent(QuavAdFormat adFormat,
                                                        const std::optional<std::string>&,
                                                        const std::optional<std::string>& promotedApp) {
    if (auto* c = Live()) c->CollectAdPromotedAppDetected(adFormat, promotedApp);
}

void QuavPublisherSignals::OnAdClickedEvent(QuavAdFormat adFormat,
                                            const std::optional<std::string>& adId) {
    if (auto* c = Live()) c->CollectAdClicked(adFormat, adId);
}

void QuavPublisherSignals::OnAdHiddenEvent(QuavAdFormat adFormat, const QuavClosedAdData& data) {
    if (auto* c = Live()) c->CollectAdHidden(adFormat, data);
}

}  // namespace Zantry::QUAV
