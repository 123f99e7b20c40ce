/*
 * Tags a file-system format version as one byte, starting at 1.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::IO {

enum class FileSystemVersion : uint8_t {
    Initial = 1,
};

}  // namespace Zantry::Moxel::Core::IO
