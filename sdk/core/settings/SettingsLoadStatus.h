/*
 * Numbers the outcomes of looking up a settings asset, with zero as the success value.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Settings {

enum class SettingsLoadStatus : int32_t {
    Ok = 0,
    MissingFile = 1,
    EmptyIdentifier = 2,
    UnresolvableType = 3,
    LoadFailed = 4,
    RuntimeNotInBuild = 5,
};

}  // namespace Zantry::Moxel::Core::Settings
