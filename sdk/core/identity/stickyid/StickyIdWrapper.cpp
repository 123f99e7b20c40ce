#include "sdk/core/identity/stickyid/StickyIdWrapper.h"

#include "sdk/core/identity/stickyid/StickyIdServiceFactory.h"

namespace Zantry::Identity::StickyId::Wrapper {

StickyIdWrapper::StickyIdWrapper()
    : StickyIdWrapper(StickyIdServiceFactory::Get(), StickyIdServiceFactory::GetLegacy()) {}

StickyIdWrapper::StickyIdWrapper(std::shared_ptr<StickyIdService> service,
                                 std::shared_ptr<StickyIdService> legacyService)
    : service_(std::move(service)), legacyService_(std::move(legacyService)) {}

std::optional<std::string> StickyIdWrapper::Get(bool& persisted) {
    persisted = false;
    if (!service_) return std::nullopt;
    return service_->GetOrCreate(persisted);
}

std::optional<std::string> StickyIdWrapper::GetLegacy(bool& persisted) {
    if (legacyService_) return legacyService_->GetOrCreate(persisted);
    return Get(persisted);
}

bool StickyIdWrapper::IsReady() {
    return service_ && service_->IsReady();
}

bool StickyIdWrapper::Reset() {
    bool ok = true;
    if (service_) ok = service_->Reset() && ok;
    if (legacyService_) ok = legacyService_->Reset() && ok;
    return ok;
}

}  // namespace Zantry::Identity::StickyId::Wrapper
