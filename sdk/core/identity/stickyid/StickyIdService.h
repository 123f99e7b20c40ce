#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/identity/stickyid/IStickyIdProvider.h"
#include "sdk/core/identity/stickyid/IStickyIdStorage.h"

namespace Zantry::Identity::StickyId {

// One provider paired with one storage.
class StickyIdService {
public:
    StickyIdService(std::shared_ptr<IStickyIdProvider> provider,
                    std::shared_ptr<IStickyIdStorage> storage);

    // The stored id, else the provider's (saved, and returned whether or not it could be);
    // none while the storage is not ready. `persisted` tells whether the id is stored.
    std::optional<std::string> GetOrCreate(bool& persisted);
    bool IsReady();
    // Deletes the stored id and forgets the provider's; true when nothing stored remains.
    bool Reset();

private:
    std::shared_ptr<IStickyIdProvider> provider_;
    std::shared_ptr<IStickyIdStorage> storage_;
};

}  // namespace Zantry::Identity::StickyId
