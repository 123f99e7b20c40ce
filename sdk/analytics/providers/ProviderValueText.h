#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// A value's text as the outside SDKs get it: numbers in the invariant culture (shortest form
// that reads back), "true"/"false", maps and lists as JSON, none as "".
std::string ProviderValueText(const AnalyticsValue& value);

}  // namespace Zantry::Moxel::Internal::Analytics
