#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/performance/ProcessExitRecord.h"

namespace Zantry::Moxel::Internal::Analytics {

// The platform's history of how the app's earlier processes ended (SDK level 30 and up).
class ProcessExitReaderAndroid {
public:
    static constexpr const char* TAG = "ProcessExitReaderAndroid";
    static constexpr int32_t MinSdk = 30;

    // Appends the records in the platform's order; false when there is no history here or
    // it could not be read (records read before an error stay).
    static bool TryRead(const std::string& packageName, std::vector<ProcessExitRecord>& records);
};

}  // namespace Zantry::Moxel::Internal::Analytics
