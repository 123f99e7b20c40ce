#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdProvider.h"
#include "sdk/core/identity/stickyid/IStickyIdStorage.h"

namespace Zantry::Identity::StickyId::Android {

// Stores nothing: decides whether the derived legacy id counts as persisted. One built
// from a hardware id does (it can always be derived again); one built from the engine's
// device id does not, and the hardware sources are tried again at the next load.
class AndroidLegacyStickyIdStorage final : public IStickyIdStorage {
public:
    explicit AndroidLegacyStickyIdStorage(std::shared_ptr<AndroidLegacyStickyIdProvider> provider);

    bool IsReady() override;
    std::optional<std::string> Load() override;
    bool Save(const std::string& id) override;
    bool Delete() override;

private:
    bool OnMainThread();

    std::shared_ptr<AndroidLegacyStickyIdProvider> provider_;
    std::string stickyId_;
    bool fallbackReturned_ = false;
    bool offMainThreadLogged_ = false;
};

}  // namespace Zantry::Identity::StickyId::Android
