#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::RemoteConfig {

// The remote switch of the backend transport; off unless the configuration turns it on.
struct HurlicTransportConfiguration {
    bool enabled = false;
};
ENGINE_RECORD(HurlicTransportConfiguration, enabled)

}  // namespace Zantry::Moxel::Internal::RemoteConfig
