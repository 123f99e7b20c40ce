/*
 * Holds the process-wide Nefta wrapper and forwards calls to it, turning a missing wrapper or an
 * exception into an empty or false result. The logging switch lives in PlayerPrefs, apart from the
 * wrapper, so it can be set before one is registered.
 */
#include "sdk/ads/nefta/NeftaService.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {

namespace {
std::shared_ptr<INeftaWrapper>& Registered() {
    // Allocated once and not deleted, so it stays usable while other statics are destroyed at
    // exit.
    static auto* wrapper = new std::shared_ptr<INeftaWrapper>();
    return *wrapper;
}
}  // namespace

void NeftaService::Register(std::shared_ptr<INeftaWrapper> wrapper) {
    Registered() = std::move(wrapper);
}

std::shared_ptr<INeftaWrapper> NeftaService::Current() {
    return Registered();
}

bool NeftaService::IsAvailable() {
    return Registered() != nullptr;
}

bool NeftaService::LoggingEnabled() {
    // A stored value other than 1 reads as off.
    return Engine::PlayerPrefs::GetInt(LoggingEnabledPrefKey, 0) == 1;
}

void NeftaService::SetLoggingEnabled(bool enabled) {
    Engine::PlayerPrefs::SetInt(LoggingEnabledPrefKey, enabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

std::optional<std::string> NeftaService::TryGetNuid() {
    // This copy shares ownership, so the wrapper outlives the call.
    const auto wrapper = Current();
    if (!wrapper) return std::nullopt;
    try {
        return wrapper->GetNuid();
    } catch (...) {
        return std::nullopt;
    }
}

bool NeftaService::TrySetLoggingEnabled(bool enabled) {
    SetLoggingEnabled(enabled);
    const auto wrapper = Current();
    if (!wrapper) return false;
    try {
        wrapper->SetLoggingEnabled(enabled);
        return true;
    } catch (...) {
        return false;
    }
}

void NeftaService::Internal::Reset() {
    Registered().reset();
}

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
