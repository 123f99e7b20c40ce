#pragma once

namespace Content {

// The debugger's log console and event console pages, their sub-pages and their rows.
// Register after DebuggerTemplates: the two pages join the canvas's home menu.
class DebuggerLogEventTemplates {
public:
    static constexpr const char* kLogConsole = "ZantryDebugger/LogConsole";
    static constexpr const char* kLogItem = "ZantryDebugger/LogMessageItem";
    static constexpr const char* kEventConsole = "ZantryDebugger/EventConsole";
    static constexpr const char* kEventRow = "ZantryDebugger/EventConsoleItem";
    static constexpr const char* kSession = "ZantryDebugger/EventConsoleSession";
    static void Register();
};

}  // namespace Content
