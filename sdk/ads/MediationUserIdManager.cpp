/*
 * Chooses the user id for the ad mediation and sends it again when the custom id or the adapter
 * changes. The state is process-wide, so an id set before an adapter is known is kept and goes out
 * with the next UpdateUserId.
 */
#include "sdk/ads/MediationUserIdManager.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
struct State {
    std::optional<std::string> customUserId;
    // Weak: the manager owns the adapter; an old one must not be kept alive here.
    std::weak_ptr<IMediationAdapter> mediationAdapter;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void MediationUserIdManager::SetCustomUserId(std::optional<std::string> userId) {
    S().customUserId = std::move(userId);
    // The lock is null when no adapter was given or it is already destroyed; the id is then only
    // stored.
    if (auto adapter = S().mediationAdapter.lock()) UpdateUserId(adapter);
}

const std::optional<std::string>& MediationUserIdManager::CustomUserId() {
    return S().customUserId;
}

void MediationUserIdManager::UpdateUserId(
    const std::shared_ptr<IMediationAdapter>& mediationAdapter) {
    // Stored before the null check, so passing null also forgets the earlier adapter.
    S().mediationAdapter = mediationAdapter;
    if (!mediationAdapter) return;
    const auto& custom = S().customUserId;
    // An unset and an empty custom id both fall back to the analytics id: "u7" is sent as it is,
    // "" is replaced.
    const std::string id = custom && !custom->empty()
                               ? *custom
                               : Internal::Analytics::AnalyticsUserIdHelper::GetUserId();
    if (id.empty()) return;
    AdsLogger::Main().InfoTag(TAG, "Setting userId id: " + id);
    mediationAdapter->SetUserId(id);
}

void MediationUserIdManager::ResetForTests() {
    S() = State{};
}

}  // namespace Zantry::Moxel::Internal::Ads
