#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

struct AnalyticsSettings;

// One declared funnel: its steps' positions by name.
class ZantryFunnel {
public:
    void AddStep(const std::string& stepName, int32_t position);
    bool TryGetPosition(const std::string& stepName, int32_t& position) const;

private:
    std::map<std::string, int32_t> _stepsDict;
};

// Checks the funnel steps the game reports against the analytics settings and raises the
// hub's funnel event with each step's declared position. Main thread.
class ZantryFunnelsManager {
public:
    static constexpr const char* TAG = "ZANTRY_FUNNELS";
    static constexpr const char* NONEXISTENT_FUNNEL =
        "The Funnel you are attempting to track was not set in your AnalyticsSettings";
    static constexpr const char* NONEXISTENT_FUNNEL_STEP =
        "The Funnel Step you are attempting to track was not set in your AnalyticsSettings";

    static void TrackFunnel(const std::string& funnelName, const std::string& funnelStep,
                            const EventContextProperties* contextVariables);

    struct Internal {
        // Forgets the funnels read (a new process, for tests).
        static void Reset();
    };

private:
    static void Initialize();
};

}  // namespace Zantry::Moxel::Internal::Analytics
