#pragma once

#include <cstdint>

namespace Zantry::Moxel::Privacy {

// The consent platform's campaign environment, chosen in the debugger.
enum class PrivacyEnvironment : int32_t { Public = 0, Stage = 1 };

// Where the choice is kept in the engine's key-value store.
inline constexpr const char* kPrivacyEnvironmentKey = "Zantry.Moxel.Privacy.PrivacyEnvironment";

}  // namespace Zantry::Moxel::Privacy
