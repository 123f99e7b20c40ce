#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// The user id the game gives the mediation. Kept until a mediation adapter exists to take
// it. Main thread.
class MediationUserIdManager {
public:
    static void SetCustomUserId(std::optional<std::string> userId);
    static const std::optional<std::string>& CustomUserId();
};

}  // namespace Zantry::Moxel::Internal::Ads
