#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/DateTime.h"

namespace Zantry::QUAV {

// The host's values for the publisher signals. The collectors read some once at their
// creation and the others at each document, on the thread of the host's event.
class IQuavAppContextProvider {
public:
    virtual ~IQuavAppContextProvider() = default;
    virtual std::optional<std::string> GetHostVersion() = 0;
    virtual std::optional<Engine::DateTime> GetFirstAppLaunchDate() = 0;
    virtual std::optional<int32_t> GetAppLaunchCount() = 0;
    virtual std::optional<int32_t> GetGameCount() = 0;
    virtual std::optional<std::string> GetUserId() = 0;
    virtual std::optional<std::string> GetAppleStoreId() = 0;
    virtual std::optional<std::string> GetAttributionUserId() = 0;
    virtual std::optional<std::string> GetSessionId() = 0;
    virtual std::optional<int32_t> GetSessionCountSinceInstall() = 0;
    virtual std::optional<int32_t> GetInterstitialAdCountSinceInstall() = 0;
    virtual std::optional<int32_t> GetRewardedVideoAdCountSinceInstall() = 0;
};

}  // namespace Zantry::QUAV
