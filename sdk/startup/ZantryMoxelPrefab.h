#pragma once

namespace Zantry::Moxel {

class ZantryMoxelBehaviour;

// The SDK host's template as this build ships it: a root object "ZantryMoxel" holding the
// host, whose privacy-canvas template is the privacy module's container and whose app-rater
// template is one object with the rater and its Android alert, with the debugger's access
// button and performance overlay templates, and the Firebase push-messaging component.
class ZantryMoxelPrefab {
public:
    static constexpr const char* OBJECT_NAME = "ZantryMoxel";
    static constexpr const char* APP_RATER_TEMPLATE = "ZantryMoxel.AppRater";
    // Authored with the debugger's look; absent when the debugger is not built in.
    static constexpr const char* ACCESS_BUTTON_TEMPLATE = "DebuggerAccessButton";
    static constexpr const char* PERFORMANCE_DISPLAY_TEMPLATE = "PerformanceDisplay";
    // Where a disappointed player's mail goes.
    static constexpr const char* SUPPORT_EMAIL = "support@zantry.io";

    // Creates the host object at the root of the scene being built (its start-up runs when
    // the object is activated at the end of that build, or at once outside one).
    static ZantryMoxelBehaviour* Create();
};

}  // namespace Zantry::Moxel
