#include "sdk/core/utils/Audio.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioDevice.h"

namespace Zantry::Moxel::Core::Utils {

int32_t Audio::GetVolume() {
    try {
        return std::clamp(Engine::AudioDevice::mediaVolume(), 0, 100);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace Zantry::Moxel::Core::Utils
