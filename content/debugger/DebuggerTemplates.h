#pragma once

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
    // Named by the SDK host's designer values.
    static constexpr const char* kAccessButton = "DebuggerAccessButton";
    static constexpr const char* kPerformanceDisplay = "PerformanceDisplay";
    static void Register();
};

}  // namespace Content
