#pragma once

#include <any>
#include <map>
#include <string>

namespace OstrimCore {

// The properties a caller logs with an event: any value per key.
using OstrimProperties = std::map<std::string, std::any>;

}  // namespace OstrimCore
