#include "sdk/core/identity/stickyid/StickyIdService.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"

namespace Zantry::Identity::StickyId {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

StickyIdService::StickyIdService(std::shared_ptr<IStickyIdProvider> provider,
                                 std::shared_ptr<IStickyIdStorage> storage)
    : provider_(std::move(provider)), storage_(std::move(storage)) {
    if (!provider_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'provider')");
    if (!storage_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'storage')");
}

std::optional<std::string> StickyIdService::GetOrCreate(bool& persisted) {
    persisted = false;
    if (!storage_->IsReady()) return std::nullopt;
    if (auto stored = storage_->Load(); stored && !IsBlank(*stored)) {
        persisted = true;
        return stored;
    }
    std::string id = provider_->GetStickyId();
    persisted = storage_->Save(id);
    return id;
}

bool StickyIdService::IsReady() {
    return storage_->IsReady();
}

bool StickyIdService::Reset() {
    const bool deleted = storage_->Delete();
    provider_->Reset();
    return deleted;
}

}  // namespace Zantry::Identity::StickyId
