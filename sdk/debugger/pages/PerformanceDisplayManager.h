#pragma once

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace Zantry::Moxel::Tools::PerformanceDisplay {

// The switch of the frame-rate and memory overlay; the choice is kept across starts.
class PerformanceDisplayManager {
public:
    static constexpr const char* SHOW_PERFORMANCE_DISPLAY_KEY = "Zantry_PerformanceDisplayEnabled";

    static void Initialize(const Engine::Template& overlayTemplate);
    static bool IsEnabled();
    static void SetEnabled(bool flag);
    static Engine::GameObject* Overlay();
    // Forgets the flag, the template and the overlay (a new process, for tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Tools::PerformanceDisplay
