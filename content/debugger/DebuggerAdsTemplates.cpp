/*
 * Registers the builder of the ads page under one key and gives the canvas the same key, so that a
 * template lookup and the canvas's page list lead to the same page.
 */
#include "content/debugger/DebuggerAdsTemplates.h"

#include "content/debugger/DebuggerTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"

namespace Content {

namespace {
Engine::GameObject* BuildAdsScreen() {
    return DebuggerParts::ListedPage<Zantry::Moxel::Debugger::AdsDebugScreen>(
        "AdsDebugScreen", "Ads", Engine::Color(0.95f, 0.6f, 0.1f, 1), 40);
}
}  // namespace

void DebuggerAdsTemplates::Register() {
    Engine::Templates::Register(kAdsScreen, &BuildAdsScreen);
    // The canvas gets only the key, so it must be the one registered above.
    Zantry::Moxel::Debugger::DebuggerCanvas::AddScreenTemplate(kAdsScreen);
}

}  // namespace Content
