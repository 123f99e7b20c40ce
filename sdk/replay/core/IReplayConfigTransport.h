#pragma once

#include <optional>
#include <string>

#include "engine/sys/Task.h"

namespace OstrimCore {

// Fetches the configuration document.
class IReplayConfigTransport {
public:
    virtual ~IReplayConfigTransport() = default;
    // The response body, or none when the request failed.
    virtual Engine::Task<std::optional<std::string>> GetAsync(const std::string& url) = 0;
};

}  // namespace OstrimCore
