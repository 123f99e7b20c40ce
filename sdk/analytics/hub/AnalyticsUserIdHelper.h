#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The analytics user id: a GUID made once per installation, kept in lower case.
class AnalyticsUserIdHelper {
public:
    static constexpr const char* UserIdKey = "ZANTRY_ANALYTICS_USER_IDENTIFIER";
    static constexpr const char* UserIdNormalizedKey =
        "ZANTRY_ANALYTICS_USER_IDENTIFIER_NORMALIZED";

    // Safe from any thread.
    static std::string GetUserId();
    // Forgets the cached id: the next call reads the store again (after the identity
    // service's reset of the local data, and in tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
