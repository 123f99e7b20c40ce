/*
 * Decides whether the debugger may open and passes screens and popups on to its single canvas.
 * TryOpen checks the local access facts first; if none grants access it asks the store, whose
 * answer arrives in OnAppUpdateStatusReceived and either opens the canvas or shows a refusal
 * popup. The canvas, the last store answer and the fact sources live in function-local statics
 * that these calls share. Most entry points create the canvas on demand, while TryClose and
 * Previous act only on one already kept.
 */
#include "sdk/debugger/framework/Debugger.h"

#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerConstants.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Debugger {

namespace {
Engine::Ref<DebuggerCanvas>& Kept() {
    static Engine::Ref<DebuggerCanvas> canvas;
    return canvas;
}
// Holds the last store answer. It reads SAME_VERSION until a store check has finished, so the
// description reports no access through the store before then.
AppUpdateStatus& Status() {
    static AppUpdateStatus status = AppUpdateStatus::SAME_VERSION;
    return status;
}
DebuggerAccessFacts& Facts() {
    static DebuggerAccessFacts facts = DebuggerAccessFacts::Default();
    return facts;
}
// A fact without a source counts as false, so a replaced set of facts may leave members empty.
bool Ask(const std::function<bool()>& fact) {
    return fact && fact();
}
}  // namespace

DebuggerAccessFacts DebuggerAccessFacts::Default() {
    DebuggerAccessFacts f;
    f.isTestApplication = [] {
        return Engine::Application::identifier() ==
               ::Zantry::Moxel::Internal::LoggerSettingsManager::SdkTestApplicationIdentifier;
    };
    f.useRemoteConfig = [] {
        auto settings = ZantrySettings::Get();
        return settings && settings->UseRemoteConfig();
    };
    f.isDebugBuild = [] { return Core::Utils::DevelopmentBuild::IsDevelopmentBuild(); };
    f.isAuthorized = [] {
        return ::Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelManager::
            GetDebuggerAuthorization();
    };
    f.isSandbox = [] { return Core::Utils::AppInfo::IsSandbox(); };
    f.hasNetwork = [] {
        return Engine::Application::internetReachability() !=
               Engine::NetworkReachability::NotReachable;
    };
    f.getAppUpdateStatus = [](std::function<void(AppUpdateStatus)> callback) {
        Core::Utils::AppInfo::GetAppUpdateStatus(std::move(callback));
    };
    return f;
}

bool Debugger::IsAvailable() {
    return WidgetUtility::IsBankAvailable();
}

// Looks for the kept canvas first, then for one already in the scene, and creates one only as a
// last resort. This keeps a second canvas from appearing beside an existing one. The result is
// null when the widget bank is unavailable, so callers have to test it.
DebuggerCanvas* Debugger::GetOrCreateDebugger() {
    if (Kept()) return Kept().Get();
    if (auto* found = Engine::FindFirstObjectByType<DebuggerCanvas>(true)) {
        Kept() = found;
        return found;
    }
    if (!IsAvailable()) return nullptr;
    Kept() = WidgetUtility::InstantiateDebugger();
    return Kept().Get();
}

void Debugger::OpenDebugger() {
    if (auto* canvas = GetOrCreateDebugger()) {
        Core::ZantryMoxelLogger::Debugger().InfoTag("Debugger", "Access granted, opening.");
        canvas->Open();
    }
}

void Debugger::TryOpen() {
    if (!IsAvailable()) return;
    const DebuggerAccessFacts& f = Facts();
    // Every condition is asked, in this order, before any decides.
    const bool testApp = Ask(f.isTestApplication);
    const bool useRemoteConfig = Ask(f.useRemoteConfig);
    const bool debugBuild = Ask(f.isDebugBuild);
    const bool authorized = Ask(f.isAuthorized);
    const bool sandbox = Ask(f.isSandbox);
    // Remote configuration switched off is no access right of its own: a release build
    // shipped without it would otherwise let any player wipe the store or switch servers.
    // Such a build falls through to the store check like any refused device.
    (void)useRemoteConfig;
    // One granting fact is enough, and then the store is not asked.
    if (testApp || debugBuild || authorized || sandbox) {
        OpenDebugger();
        return;
    }
    Core::ZantryMoxelLogger::Debugger().InfoTag("Debugger", "No access right; asking the store.");
    // The outcome comes through the callback, so TryOpen can return before anything is visible.
    if (f.getAppUpdateStatus) f.getAppUpdateStatus(&Debugger::OnAppUpdateStatusReceived);
}

void Debugger::TryClose() {
    if (Kept()) Kept()->Close();
}

void Debugger::Show(Screen* screen) {
    auto* canvas = GetOrCreateDebugger();
    if (!canvas || !screen) return;
    // The canvas is opened before the push, so the screen's OnScreenShow runs with the canvas
    // enabled.
    if (!canvas->IsOpened()) canvas->Open();
    canvas->Push(screen);
}

void Debugger::Toggle(Screen* screen) {
    auto* canvas = GetOrCreateDebugger();
    if (!canvas || !screen) return;
    if (!canvas->IsOpened()) canvas->Open();
    canvas->Toggle(screen);
}

void Debugger::Previous() {
    auto* canvas = Kept().Get();
    if (!canvas) return;
    // The home screen is the bottom of the stack and Pop refuses to remove it, so going back from
    // there closes the debugger instead.
    if (canvas->IsHome())
        canvas->Close();
    else
        canvas->Pop();
}

void Debugger::DisplayPopup(const std::string& message) {
    DisplayPopup("Warning", message);
}

void Debugger::DisplayPopup(const std::string& title, const std::string& message) {
    DebuggerPopupConfig config;
    config.title = title;
    config.message = message;
    config.showCancelButton = false;
    config.confirmText = "Ok";
    DisplayPopup(config);
}

void Debugger::DisplayPopup(const DebuggerPopupConfig& config) {
    if (auto* canvas = GetOrCreateDebugger()) canvas->ShowPopup(config);
}

std::string Debugger::GetDebuggerAuthorizationDescription() {
    const DebuggerAccessFacts& f = Facts();
    if (Ask(f.isTestApplication)) return "Can access. User is using the test app.";
    if (!Ask(f.useRemoteConfig)) return "Cannot access. Remote configuration is disabled.";
    if (Ask(f.isDebugBuild)) return "Can access. Debug build is enabled.";
    if (Ask(f.isAuthorized)) return "Can access. User is whitelisted.";
    if (Ask(f.isSandbox)) return "Can access. App is running in a sandbox.";
    // Uses the remembered answer and starts no new store check, so the text can change after the
    // next TryOpen.
    switch (Status()) {
        case AppUpdateStatus::SAME_VERSION:
            return "Cannot access. Store version is the same.";
        case AppUpdateStatus::NEED_UPDATE:
            return "Cannot access. App version is lesser than store version.";
        case AppUpdateStatus::UNKNOWN:
            return "Cannot access. Unknown reason.";
        case AppUpdateStatus::TEST_MODE:
        default:
            return "Can access. User is authorized to use the debugger.";
    }
}

void Debugger::OnAppUpdateStatusReceived(AppUpdateStatus status) {
    // Stored before any branch, so the description and LastStatus reflect a refusal as well as a
    // grant.
    Status() = status;
    if (status == AppUpdateStatus::TEST_MODE) {
        OpenDebugger();
        return;
    }
    const DebuggerAccessFacts& f = Facts();
    DebuggerPopupConfig config;
    // A missing network is reported ahead of the status, whatever that status is. With a network,
    // UNKNOWN gets its own message and the remaining statuses share one.
    if (!Ask(f.hasNetwork))
        config.message = DebuggerConstants::ERROR_MESSAGE_NO_INTERNET;
    else if (status == AppUpdateStatus::UNKNOWN)
        config.message = DebuggerConstants::ERROR_MESSAGE_ZANTRYORVEL;
    else
        config.message = DebuggerConstants::ERROR_MESSAGE_VERSION_OR_ZANTRYORVEL;
    config.showCancelButton = false;
    config.confirmText = "Close";
    std::shared_ptr<Privacy::IPrivacyCore> privacy;
    // Without a privacy service the popup appears with no identifiers added. The vendor id is
    // shown only when it is not empty; the advertising id is requested only after ads consent has
    // been given.
    if (Core::ZantryMoxelServices::TryGet<Privacy::IPrivacyCore>(privacy) && privacy) {
        config.idfv = privacy->GetVendorId();
        config.showIdfv = !config.idfv.empty();
        if (privacy->HasAdsConsent()) {
            config.idfa = privacy->GetAdvertisingId(false);
            config.showIdfa = true;
        }
    }
    Core::ZantryMoxelLogger::Debugger().InfoTag("Debugger", "Access refused: " + config.message);
    DisplayPopup(config);
}

void Debugger::Internal::SetFacts(DebuggerAccessFacts facts) {
    Facts() = std::move(facts);
}

// Forgets the canvas without destroying it, so GetOrCreateDebugger can find the same object again
// if it still exists in the scene.
void Debugger::Internal::Reset() {
    Kept() = nullptr;
    Status() = AppUpdateStatus::SAME_VERSION;
    Facts() = DebuggerAccessFacts::Default();
}

AppUpdateStatus Debugger::Internal::LastStatus() {
    return Status();
}

}  // namespace Zantry::Moxel::Debugger
