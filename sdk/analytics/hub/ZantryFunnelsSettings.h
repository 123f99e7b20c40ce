/*
 * Plain data records nested three deep: the settings hold funnels and a funnel holds steps. The
 * inner types are declared first because the outer ones name them in their vectors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

struct ZantryFunnelStepSettings {
    std::string stepName;
    // Kept as given; nothing here derives it from the step's index in the vector.
    int32_t stepPosition = 0;
};
ENGINE_RECORD(ZantryFunnelStepSettings, stepName, stepPosition)

struct ZantryFunnelSettings {
    std::string name;
    std::vector<ZantryFunnelStepSettings> steps;
};
ENGINE_RECORD(ZantryFunnelSettings, name, steps)

// The funnels declared in the analytics settings.
struct ZantryFunnelsSettings {
    std::vector<ZantryFunnelSettings> funnels;
};
ENGINE_RECORD(ZantryFunnelsSettings, funnels)

}  // namespace Zantry::Moxel::Internal::Analytics
