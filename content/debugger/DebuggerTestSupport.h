#pragma once

#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"

// Tests of the debugger: a fresh process's debugger state, and a page found by its type.
namespace Content::DebuggerTesting {

// Forgets the canvas, the bank, the pluggable pages and, with `pages`, the content
// packages' added pages.
inline void ForgetDebugger(bool pages = false) {
    using namespace Zantry::Moxel::Debugger;
    Debugger::Internal::Reset();
    WidgetUtility::Internal::Reset();
    DebugCustomUtility::Internal::Reset();
    if (pages) DebuggerCanvas::AddedScreenTemplates().clear();
}

template <class S>
S* PageOf(const Zantry::Moxel::Debugger::DebuggerCanvas* canvas) {
    if (!canvas) return nullptr;
    for (const auto& page : canvas->Pages())
        if (auto* s = dynamic_cast<S*>(page.Get())) return s;
    return nullptr;
}

}  // namespace Content::DebuggerTesting
