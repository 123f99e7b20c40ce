#pragma once

namespace Content {

// The debugger's remote-configuration diagnostics page with its loading strip and error
// display, and the configuration details page it opens. Register after DebuggerTemplates:
// the diagnostics page joins the canvas's home menu.
class DebuggerRemoteConfigTemplates {
public:
    static constexpr const char* kHome = "ZantryDebugger/ZantryOrvelHome";
    // The loading strip's and the error display's colours.
    static constexpr float kStrip[4] = {0.30f, 0.22f, 0.55f, 1};
    static constexpr float kErrorPanel[4] = {0.55f, 0.12f, 0.12f, 1};
    static void Register();
};

}  // namespace Content
