/*
 * Turns page classes into named templates that the debugger canvas can list. Register runs one
 * helper call per page; the helper stores a factory under the template name and then gives the
 * canvas that same name, so the two entries must agree. No page object is built here: the factory
 * builds one when the template is instantiated.
 */
#include "content/debugger/DebuggerPagesTemplates.h"

#include <string>

#include "content/debugger/DebuggerTemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/AnalyticsProviderDebugScreen.h"
#include "sdk/debugger/pages/AttributionDebugScreens.h"
#include "sdk/debugger/pages/EnvironmentDebugScreen.h"
#include "sdk/debugger/pages/InfoDebugScreens.h"

namespace Content {

namespace {
using Engine::Color;
using namespace Zantry::Moxel::Debugger;
using T = DebuggerPagesTemplates;

template <class S>
void Page(const char* templateName, const std::string& name, const std::string& title,
          Color color, int order) {
    // Captures by value because the factory runs after this call has returned, when the strings
    // bound to the reference parameters are gone.
    Engine::Templates::Register(templateName, [name, title, color, order] {
        return DebuggerParts::ListedPage<S>(name, title, color, order);
    });
    // The canvas receives the name and not an object, so the name has to be one that Templates can
    // resolve.
    DebuggerCanvas::AddScreenTemplate(templateName);
}
}  // namespace

// The last argument is the page's order. The values run from 2 to 9 without a repeat, so a page
// put in the middle means renumbering those after it.
void DebuggerPagesTemplates::Register() {
    Page<EnvironmentDebugScreen>(T::kEnvironment, "EnvironmentDebugScreen", "Environment",
                                 Color(0.35f, 0.75f, 0.45f, 1), 2);
    Page<SDKListDebugScreen>(T::kSdkList, "SDKListDebugScreen", "SDK List",
                             Color(0.55f, 0.55f, 0.95f, 1), 3);
    Page<ZantrySettingsDebugScreen>(T::kSettings, "ZantrySettingsDebugScreen", "ZantrySettings",
                                    Color(0.7f, 0.7f, 0.7f, 1), 4);
    Page<PrivacyDebugScreen>(T::kPrivacy, "PrivacyDebugScreen", "Privacy",
                             Color(0.3f, 0.6f, 0.9f, 1), 5);
    Page<CrashReporterDebugScreen>(T::kCrashReporter, "CrashReporterDebugScreen", "Crash Reporter",
                                   Color(0.9f, 0.4f, 0.3f, 1), 6);
    Page<AnalyticsProviderDebugScreen>(T::kAnalyticsProviders, "AnalyticsProviderDebugScreen",
                                       "Analytics Providers", Color(0.95f, 0.6f, 0.1f, 1), 7);
    Page<Attribution::AttributionDebugScreen>(T::kAttribution, "AttributionDebugScreen",
                                              "Attribution", Color(0.8f, 0.5f, 0.9f, 1), 8);
    Page<Attribution::AttributionAdsDebugScreen>(T::kAttributionAds, "AttributionAdsDebugScreen",
                                                 "Attribution Ads", Color(0.8f, 0.4f, 0.7f, 1), 9);
}

}  // namespace Content
