#pragma once

#include "engine/core/Math.h"

namespace Content {

// Registers the debugger's templates under the names the widget bank
// ("ZantryDebuggerWidgetBank") lists. Registering again replaces them.
class DebuggerTemplates {
public:
    static constexpr const char* kCanvas = "ZantryDebugger/Canvas";
    static constexpr const char* kHome = "ZantryDebugger/HomeScreen";
    static constexpr const char* kCustomScreen = "ZantryDebugger/CustomDebuggerScreen";
    static constexpr const char* kGeneralInfo = "ZantryDebugger/GeneralInfoScreen";
    static constexpr const char* kOptions = "ZantryDebugger/OptionsScreen";
    // A tab of a tabbed page, and the popup listing the device's ids for a tester.
    static constexpr const char* kTabButton = "ZantryDebugger/TabButton";
    static constexpr const char* kInstructionPopup = "ZantryDebugger/InstructionPopup";
    // Named by the SDK host's designer values.
    static constexpr const char* kAccessButton = "DebuggerAccessButton";
    static constexpr const char* kPerformanceDisplay = "PerformanceDisplay";
    // The access button's logo, a colour the game does not use.
    static constexpr Engine::Color kAccessLogo{0.85f, 0.2f, 0.75f, 1};
    static void Register();
};

}  // namespace Content
