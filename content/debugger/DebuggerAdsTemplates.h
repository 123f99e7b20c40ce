#pragma once

namespace Content {

// The debugger's ads page. Register after DebuggerTemplates: the page joins the canvas's
// home menu.
class DebuggerAdsTemplates {
public:
    static constexpr const char* kAdsScreen = "ZantryDebugger/AdsScreen";
    static void Register();
};

}  // namespace Content
