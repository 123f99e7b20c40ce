#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Remote switch: restart the engine's audio output after a full-screen ad closed.
struct AndroidAudioResetConfig {
    bool enabled = false;
};

ENGINE_RECORD(AndroidAudioResetConfig, enabled)

}  // namespace Zantry::Moxel::Internal::Ads
