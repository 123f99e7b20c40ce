#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// A configuration fault an integration check found in the settings.
struct IntegrationCheckMessage {
    std::string type;  // "WARNING" or "ERROR"
    std::string text;
};

}  // namespace Zantry::Moxel::Internal::Analytics
