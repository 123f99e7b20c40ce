#pragma once

#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// A context value as an outside SDK's text parameter: flags "true"/"false", numbers in the
// shortest invariant form that reads back ("5", "-2.5"); none for a null value.
std::optional<std::string> ContextValueText(const ContextValue& value);

}  // namespace Zantry::Moxel::Internal::Analytics
