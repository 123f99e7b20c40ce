/*
 * Passes start, request and identity calls on to the Nefta adapter, translating the ad format on
 * the way. Initialize only starts the SDK; the wrapper reaches NeftaService later, from the SDK's
 * ready callback. Exceptions from request calls reach the caller, while GetNuid and
 * SetLoggingEnabled absorb them.
 */
#include "sdk/ads/nefta/BaseNeftaWrapper.h"

#include "sdk/ads/nefta/NeftaAdFormatExtensions.h"
#include "sdk/ads/nefta/NeftaService.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

using Ads::Nefta::NeftaService;
using ::Vendor::Nefta::NeftaAdapterEvents;

namespace {
// Nefta picks the floor itself.
constexpr double kNoCustomFloor = -1;
}  // namespace

void BaseNeftaWrapper::Initialize() {
    // The callback must not keep the wrapper alive: if it is gone by then, nothing is registered.
    // This needs a shared_ptr owner before the call, or the weak pointer is empty and registration
    // is skipped.
    std::weak_ptr<BaseNeftaWrapper> weak = weak_from_this();
    NeftaAdapterEvents::InitWithAppId(_neftaAppId,
                                      [weak](const ::Vendor::Nefta::InitConfiguration&) {
                                          const auto self = weak.lock();
                                          if (!self) return;
                                          self->SetLoggingEnabled(NeftaService::LoggingEnabled());
                                          NeftaService::Register(self);
                                      });
}

// Banner and AudioAd throw in the conversion, before the adapter is called.
void BaseNeftaWrapper::OnExternalMediationRequest(AdFormat adFormat, const std::string& adUnitId) {
    NeftaAdapterEvents::OnExternalMediationRequest(NeftaAdFormatExtensions::ToNeftaAdType(adFormat),
                                                   adUnitId, kNoCustomFloor);
}

void BaseNeftaWrapper::OnExternalMediationRequest(AdFormat adFormat, const std::string& adUnitId,
                                                  const ::Vendor::Nefta::AdInsight& insight) {
    NeftaAdapterEvents::OnExternalMediationRequest(NeftaAdFormatExtensions::ToNeftaAdType(adFormat),
                                                   adUnitId, insight, kNoCustomFloor);
}

std::optional<std::string> BaseNeftaWrapper::GetNuid() {
    try {
        return NeftaAdapterEvents::GetNuid(false);
    } catch (...) {
        return std::nullopt;
    }
}

void BaseNeftaWrapper::SetLoggingEnabled(bool enabled) {
    try {
        NeftaAdapterEvents::EnableLogging(enabled);
    } catch (...) {
        // Nefta's own logging is a debugging aid: its failure changes nothing else.
    }
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
