#pragma once

namespace Content {

// The debugger's remote-configuration diagnostics page with its loading strip and error
// display, and the configuration details page it opens. Register after DebuggerTemplates:
// the diagnostics page joins the canvas's home menu.
class DebuggerRemoteConfigTemplates {
public:
    static constexpr const char* kHome = "ZantryDebugger/ZantryOrvelHome";
    static void Register();
};

}  // namespace Content
