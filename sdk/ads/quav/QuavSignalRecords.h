#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zantry::QUAV {

// The records the host hands to the publisher signals. The collectors copy them and never
// change them. A text without value is the host's null.
enum class QuavAdFormat { RewardedVideo = 0, Interstitial = 1 };

struct QuavGameOutcome {
    int32_t DurationSeconds = 0;
    bool Won = false;
};

struct QuavAttributionData {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;
};

struct QuavPerfMetrics {
    int32_t BadFrames = 0;
    int32_t TerribleFrames = 0;
};

struct QuavLoadedAdData {
    std::optional<std::string> Id;  // the impression id
    std::optional<std::string> AdNetwork;
    std::optional<double> Revenue;
    std::optional<std::string> CreativeId;
};

struct QuavClosedAdData {
    std::optional<std::string> Id;
    std::optional<std::string> AdNetwork;
    // Carried for the host's sake; the close adds the format's last reported revenue.
    std::optional<double> Revenue;
    std::optional<std::string> CreativeId;
    int32_t DurationSeconds = 0;
    std::optional<bool> WasRewarded;
};

}  // namespace Zantry::QUAV
