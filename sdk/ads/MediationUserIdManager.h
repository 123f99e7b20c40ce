#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

class IMediationAdapter;

// Passes the user id to the running mediation: the game's custom id (the facade's
// SetAdsUserId), else the analytics user id. Main thread.
class MediationUserIdManager {
public:
    static constexpr const char* TAG = "MediationUserIdManager";

    // Applies at once when an adapter is known.
    static void SetCustomUserId(std::optional<std::string> userId);
    static const std::optional<std::string>& CustomUserId();
    // Keeps the adapter and gives it the id; an empty id is not passed.
    static void UpdateUserId(const std::shared_ptr<IMediationAdapter>& mediationAdapter);

    // Forgets the id and the adapter (a new process, for tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Internal::Ads
