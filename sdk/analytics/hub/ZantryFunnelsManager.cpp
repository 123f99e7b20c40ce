/*
 * Loads the declared funnels from the settings on first use, then looks up each reported step and
 * passes it on with its declared position. An unknown funnel or step is logged and dropped. The
 * funnels and the loaded flag live in one process-wide state that Reset clears.
 */
#include "sdk/analytics/hub/ZantryFunnelsManager.h"

#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct FunnelsState {
    std::map<std::string, ZantryFunnel> funnelsDict;
    bool isInitialized = false;
};
FunnelsState& S() {
    // Created on first use and never deleted, so it stays valid during program exit.
    static auto* state = new FunnelsState();
    return *state;
}

void Error(const char* message) {
    AnalyticsLogger::Main().ErrorTag(ZantryFunnelsManager::TAG, message);
}
}  // namespace

void ZantryFunnel::AddStep(const std::string& stepName, int32_t position) {
    // A step declared twice keeps its first position.
    _stepsDict.emplace(stepName, position);
}

// Leaves position untouched when the step is unknown.
bool ZantryFunnel::TryGetPosition(const std::string& stepName, int32_t& position) const {
    const auto it = _stepsDict.find(stepName);
    if (it == _stepsDict.end()) return false;
    position = it->second;
    return true;
}

void ZantryFunnelsManager::Initialize() {
    const auto settings = AnalyticsManager::Settings();
    // Returns without setting the flag, so the next tracked step tries the settings again.
    if (!settings || settings->zantryFunnels.funnels.empty()) return;
    for (const auto& funnel : settings->zantryFunnels.funnels) {
        // A funnel declared twice merges into the first one's steps.
        ZantryFunnel& entry = S().funnelsDict[funnel.name];
        // If a funnel is declared with a at 1 and again with a at 5 and b at 2, it ends up with a
        // at 1 and b at 2.
        for (const auto& step : funnel.steps) entry.AddStep(step.stepName, step.stepPosition);
    }
    S().isInitialized = true;
}

void ZantryFunnelsManager::TrackFunnel(const std::string& funnelName, const std::string& funnelStep,
                                       const EventContextProperties* contextVariables) {
    // Once loaded, later changes to the settings have no effect until Reset.
    if (!S().isInitialized) Initialize();
    // Uses find because operator[] would add an empty funnel for an unknown name.
    const auto funnel = S().funnelsDict.find(funnelName);
    if (funnel == S().funnelsDict.end()) {
        Error(NONEXISTENT_FUNNEL);
        return;
    }
    int32_t position = 0;
    if (!funnel->second.TryGetPosition(funnelStep, position)) {
        Error(NONEXISTENT_FUNNEL_STEP);
        return;
    }
    AnalyticsManager::TrackZantryFunnel(funnelName, funnelStep, position, contextVariables);
}

void ZantryFunnelsManager::Internal::Reset() {
    S().funnelsDict.clear();
    S().isInitialized = false;
}

}  // namespace Zantry::Moxel::Internal::Analytics
