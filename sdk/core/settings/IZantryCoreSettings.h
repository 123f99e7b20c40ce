#pragma once

namespace Zantry::Moxel::Core::Settings {

// The core's view of the SDK settings asset. Its log part is IZantryLogSettings; the
// core reads nothing else from the asset yet.
class IZantryCoreSettings {
public:
    virtual ~IZantryCoreSettings() = default;
};

}  // namespace Zantry::Moxel::Core::Settings
