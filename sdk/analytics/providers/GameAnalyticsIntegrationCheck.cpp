/*
 * Looks only at whether the two keys are filled in, and returns at most one message.
 */
#include "sdk/analytics/providers/GameAnalyticsIntegrationCheck.h"

namespace Zantry::Moxel::Internal::Analytics {

std::vector<IntegrationCheckMessage> GameAnalyticsIntegrationCheck::Check(
    const AnalyticsSettings& settings) {
    if (settings.excludeGameAnalyticsSDK) return {};
    const bool game = !settings.gameAnalyticsGameKey.empty();
    const bool secret = !settings.gameAnalyticsSecretKey.empty();
    if (settings.platform == "ios") {
        if (!game || !secret) return {{"WARNING", kMissingIosKeys}};
        return {};
    }
    // Both set or both empty passes; a game key alone gives true != false and the error.
    if (game != secret) return {{"ERROR", kHalfAndroidKeys}};
    return {};
}

}  // namespace Zantry::Moxel::Internal::Analytics
