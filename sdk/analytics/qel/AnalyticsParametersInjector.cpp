/*
 * Holds the parameters provider and the shared object of common record fields, both guarded by one
 * mutex. Init has to come first, then SetupQelEventBasicParameters fills a new object and
 * publishes it; the refresh and mediation calls then change that published object in place. Calls
 * into the provider are made on a copied reference after the lock is released, so a slow answer
 * does not block other threads.
 */
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"

#include <mutex>

#include "engine/core/Application.h"
#include "sdk/analytics/qel/AnalyticsWorkerContracts.h"
#include "sdk/analytics/qel/QelEventBasicParameters.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsParametersProvider> provider;
    std::shared_ptr<QelEventBasicParameters> parameters;
};

State& S() {
    static auto* state = new State();
    return *state;
}

// The returned copy keeps the provider alive for the caller even if Reset or another Init drops
// the stored one meanwhile.
std::shared_ptr<IAnalyticsParametersProvider> Provider() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().provider;
}

void ReadZantryOrvelParameters(IAnalyticsParametersProvider& provider,
                               QelEventBasicParameters& parameters) {
    parameters.SetSegmentationUuid(provider.GetZOSegmentationUuid());
    parameters.SetAbTestUuid(provider.GetZOAbTestUuids());
    parameters.SetAbTestCohortUuid(provider.GetZOAbTestCohortUuids());
    parameters.SetAbTestTreatmentUuid(provider.GetZOAbTestTreatmentUuids());
    parameters.SetAbTestVersionUuid(provider.GetZOAbTestVersionUuid());
}

}  // namespace

// Replaces the provider only; parameters published earlier stay until the next setup or Reset.
void AnalyticsParametersInjector::Init(
    std::shared_ptr<IAnalyticsParametersProvider> parametersProvider) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().provider = std::move(parametersProvider);
}

// Without a provider, or when the provider returns no object, this leaves whatever Parameters
// returned before.
void AnalyticsParametersInjector::SetupQelEventBasicParameters(
    const std::optional<std::string>& mediation, bool useZantryOrvel) {
    const auto provider = Provider();
    if (!provider) return;
    auto parameters = provider->NewQelEventBasicParameters();
    if (!parameters) return;
    parameters->SetAppBundleId(::Engine::Application::identifier());
    parameters->SetAppVersion(::Engine::Application::version());
    parameters->SetZmVersion(provider->GetZantryMoxelVersion());
    // None and an empty text both select the default; any other text is used as given.
    parameters->SetMediation(mediation && !mediation->empty() ? *mediation
                                                              : std::string("maxads"));
    // Warm the device-fact caches here so the worker's first record does not pay for them.
    provider->GetOperatingSystemVersion();
    provider->GetDeviceModel();
    provider->GetManufacturer();
    provider->GetLocale();
    provider->GetScreenResolution();
    provider->GetInstallStore();
    // With the flag false these five fields stay as the provider created them, until
    // RefreshZantryOrvelParameters is called.
    if (useZantryOrvel) ReadZantryOrvelParameters(*provider, *parameters);
    // Published whole: the worker never sees a half-made object.
    std::lock_guard<std::mutex> lock(S().mutex);
    // A worker still holding the previous object keeps it alive and finishes its record with it.
    S().parameters = std::move(parameters);
}

void AnalyticsParametersInjector::RefreshZantryOrvelParameters() {
    const auto provider = Provider();
    const auto parameters = Parameters();
    if (provider && parameters) ReadZantryOrvelParameters(*provider, *parameters);
}

// Has no effect before setup, because there is no object to change yet. The default mediation is
// applied at setup alone, so the text is passed on unchanged here.
void AnalyticsParametersInjector::UpdateMediation(const std::string& mediation) {
    if (const auto parameters = Parameters()) parameters->SetMediation(mediation);
}

std::shared_ptr<QelEventBasicParameters> AnalyticsParametersInjector::Parameters() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().parameters;
}

// Without a provider all three fields stay none, so an event can be constructed before Init.
MainThreadParameters AnalyticsParametersInjector::GetMainThreadParameters() {
    MainThreadParameters out;
    const auto provider = Provider();
    if (!provider) return out;
    out.Connectivity = provider->GetConnectivity();
    out.UserId = provider->GetAnalyticsUserId();
    auto gamingId = provider->GetAnalyticsGamingId();
    // An empty gaming id is turned into none, so a present value has at least one character.
    if (gamingId && !gamingId->empty()) out.GamingId = std::move(gamingId);
    return out;
}

QelSessionInfo AnalyticsParametersInjector::GetCurrentQelSessionInfo() {
    const auto provider = Provider();
    return provider ? provider->GetCurrentQelSessionInfo() : QelSessionInfo{};
}

void AnalyticsParametersInjector::Reset() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().provider.reset();
    S().parameters.reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
