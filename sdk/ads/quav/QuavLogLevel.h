#pragma once

namespace Zantry::QUAV {

// A message passes when the current level is not None and is at least the message's.
enum class QuavLogLevel { None = 0, Error = 1, Warning = 2, Debug = 3 };

}  // namespace Zantry::QUAV
