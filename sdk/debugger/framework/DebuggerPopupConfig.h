/*
 * Describes one popup as plain values; left at its defaults it is titled "Warning", offers both
 * buttons and shows no ids.
 */
#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::Debugger {

struct DebuggerPopupConfig {
    static constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";
    std::string title = "Warning";
    std::string message;
    bool showCancelButton = true;
    std::string cancelText = "Cancel";
    // Empty by default, and calling an empty std::function throws, so test it first.
    std::function<void()> cancelCallback;
    bool showConfirmButton = true;
    std::string confirmText = "Confirm";
    std::function<void()> confirmCallback;
    bool showIdfv = false;
    std::string idfv = kZeroId;
    bool showIdfa = false;
    std::string idfa = kZeroId;
};

}  // namespace Zantry::Moxel::Debugger
