#pragma once

#include <string>

namespace Zantry::Moxel {

// The SDK's version: the text resource "ZantryVersion" (its first line, trimmed), or the
// version this SDK was built as when the build ships no such resource.
class ZantryVersion {
public:
    static constexpr const char* NAME = "ZantryVersion";
    static constexpr const char* BUILT_VERSION = "1.0.0";

    // Read once and kept for the process.
    static const std::string& GetVersion();
    // Forgets the text read (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel
