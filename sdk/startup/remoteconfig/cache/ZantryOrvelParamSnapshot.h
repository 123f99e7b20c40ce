#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Request parameters, name to text, in the order they were captured.
using ZantryOrvelParameters = std::vector<std::pair<std::string, std::string>>;

// The parameters one request was built from, kept for the transports and for what the
// service answers about them.
struct ZantryOrvelParamSnapshot {
    ZantryOrvelParameters Parameters;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
