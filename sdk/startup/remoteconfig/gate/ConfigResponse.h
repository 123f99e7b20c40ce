#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// One answer as the applier sees it.
struct ConfigResponse {
    std::string Url;
    std::string Response;
    std::string Error;
    int64_t ResponseCode = 0;
    double DurationInMilliseconds = 0;
    uint64_t PayloadSize() const { return Response.size(); }
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
