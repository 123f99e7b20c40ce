#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

// The remote records of the context signals, under their deployed names.
namespace Zantry::QUAV::ContextSDK {

struct QuavContextSDKConfiguration {
    bool enabled = true;
    uint32_t delay = 0;  // milliseconds
};

ENGINE_RECORD(QuavContextSDKConfiguration, enabled, delay)

}  // namespace Zantry::QUAV::ContextSDK

// The older form, read only when the current one is absent.
namespace Zantry_ContextSDK {

struct ContextSDKConfiguration {
    bool enabled = true;
    uint32_t delay = 0;
};

ENGINE_RECORD(ContextSDKConfiguration, enabled, delay)

}  // namespace Zantry_ContextSDK

namespace Zantry::Moxel::Internal::Ads {

void RegisterQuavRecordTypes();

}  // namespace Zantry::Moxel::Internal::Ads
