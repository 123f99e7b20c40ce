#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdStorage.h"

#include "engine/core/Exceptions.h"
#include "sdk/core/identity/IdentityLogger.h"
#include "sdk/core/identity/stickyid/EngineMainThread.h"

namespace Zantry::Identity::StickyId::Android {

AndroidLegacyStickyIdStorage::AndroidLegacyStickyIdStorage(
    std::shared_ptr<AndroidLegacyStickyIdProvider> provider)
    : provider_(std::move(provider)) {
    if (!provider_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'provider')");
}

bool AndroidLegacyStickyIdStorage::OnMainThread() {
    if (EngineMainThread::IsCurrent()) return true;
    if (!offMainThreadLogged_) {
        offMainThreadLogged_ = true;
        IdentityLogger::StickyId().Warn(
            "[AndroidLegacyStickyIdStorage] Called off the Engine main thread; reporting not "
            "ready. Native id reads (JNI) are main-thread only here.");
    }
    return false;
}

bool AndroidLegacyStickyIdStorage::IsReady() {
    return OnMainThread();
}

std::optional<std::string> AndroidLegacyStickyIdStorage::Load() {
    if (!OnMainThread()) return std::nullopt;
    if (!stickyId_.empty()) return stickyId_;
    if (fallbackReturned_) {
        fallbackReturned_ = false;
        provider_->Reset();
    }
    std::string id = provider_->GetStickyId();
    if (provider_->UsedFallbackSource()) return std::nullopt;
    stickyId_ = id;
    return stickyId_;
}

bool AndroidLegacyStickyIdStorage::Save(const std::string& id) {
    if (!OnMainThread()) return false;
    if (!provider_->UsedFallbackSource()) return true;
    fallbackReturned_ = true;
    return false;
}

bool AndroidLegacyStickyIdStorage::Delete() {
    stickyId_.clear();
    fallbackReturned_ = false;
    return true;
}

}  // namespace Zantry::Identity::StickyId::Android
