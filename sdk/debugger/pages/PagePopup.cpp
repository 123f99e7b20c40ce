/*
 * Records the text and counts the call before looking for a canvas, so both are updated even when
 * none is found and no popup appears.
 */
#include "sdk/debugger/pages/PagePopup.h"

#include "engine/core/Engine.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"

namespace Zantry::Moxel::Debugger {

void PagePopup::Show(const std::string& text) {
    text_ = text;
    ++shown_;
    auto* canvas = Engine::FindFirstObjectByType<DebuggerCanvas>(true);
    if (!canvas) return;
    DebuggerPopupConfig config;
    config.title = "";
    config.message = text;
    config.showCancelButton = false;
    config.confirmText = kCloseText;
    canvas->ShowPopup(config);
}

}  // namespace Zantry::Moxel::Debugger
