#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Privacy {

// A finished web request as the callbacks of IRequest see it.
struct WebRequestResult {
    int64_t responseCode = 0;
    // Empty when the exchange completed with a status from 200 to 299.
    std::string error;
    std::string text;
};

}  // namespace Zantry::Moxel::Privacy
