#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// One ad network's privacy policy; `name` is its key.
struct PrivacyNetwork {
    std::string name;
    std::string displayName;
    std::string url;

    bool operator==(const PrivacyNetwork&) const = default;
};

ENGINE_RECORD(PrivacyNetwork, name, displayName, url)

}  // namespace Zantry::Moxel::Internal::Ads
