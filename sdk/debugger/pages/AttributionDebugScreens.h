#pragma once

#include <string>

#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger::Attribution {

// How the install campaign became a user segment, with the segment override.
class AttributionDebugScreen : public Screen {
public:
    void OnEnable() override;
    void Rebuild();
};

// How the segment gates fullscreen ads, with the install-time override.
class AttributionAdsDebugScreen : public Screen {
public:
    void OnEnable() override;
    void Rebuild();
};

}  // namespace Zantry::Moxel::Debugger::Attribution
