#include "content/debugger/DebuggerAdsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"

namespace Content {

namespace {
// A vertical list from the top of the body, like the other pages; the sections fold.
Engine::GameObject* BuildAdsScreen() {
    using Engine::UI::RectTransform;
    RectTransform* rt = RectTransform::Create("AdsDebugScreen", nullptr);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* group = rt->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {20, 20, 20, 20};
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* screen = rt->gameObject()->AddComponent<Zantry::Moxel::Debugger::AdsDebugScreen>();
    screen->title = "Ads";
    screen->image = "debugger/AdsDebugScreen";
    screen->imageColor = Engine::Color(0.95f, 0.6f, 0.1f, 1);
    screen->orderIndex = 40;
    return rt->gameObject();
}
}  // namespace

void DebuggerAdsTemplates::Register() {
    Engine::Templates::Register(kAdsScreen, &BuildAdsScreen);
    Zantry::Moxel::Debugger::DebuggerCanvas::AddScreenTemplate(kAdsScreen);
}

}  // namespace Content
