#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/storage/DateTime.h"

namespace Zantry::Moxel::Core::TrustedTime {

// Asks one time source. Each returns a routine for the lifecycle service to run across
// frames; it ends after calling one of its callbacks (or none when stopped early).
class ITrustedTimeProvider {
public:
    using DateCallback = std::function<void(::Engine::DateTime)>;
    using SecondsCallback = std::function<void(int64_t)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~ITrustedTimeProvider() = default;

    // A HEAD request whose "date" header is the answer, in UTC.
    virtual ::Engine::Routine GetTimeFromUrl(std::string url, DateCallback onSuccess,
                                             ErrorCallback onError) = 0;
    // A GET whose JSON body's "epoch_seconds" is the answer, in Unix seconds.
    virtual ::Engine::Routine GetZantryTime(std::string url, SecondsCallback onSuccess,
                                            ErrorCallback onError) = 0;
};

}  // namespace Zantry::Moxel::Core::TrustedTime
