#include "sdk/debugger/pages/EnvironmentDebugScreen.h"

#include "sdk/debugger/pages/PrivacyCoreLookup.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Application.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/privacy/PrivacyEnvironment.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Debugger {

namespace {
namespace Admin = Internal::ZantryOrvel::Admin;
using Internal::ZantryOrvel::SavedStatusToName;
using Internal::ZantryOrvel::ZantryOrvelPersistentData;
using Executor = Internal::Utils::EngineThreadExecutor;

std::string NewServer(const std::string& what, const std::string& value) {
    return Core::Diagnostics::CompositeFormat::Format(EnvironmentDebugScreen::NEW_SERVER_MESSAGE,
                                                      {what, value});
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* ServerName(int value) {
    static const char* names[] = {"tech", "staging", "dev"};
    return value >= 0 && value < 3 ? names[value] : "";
}

const char* StatusId(EnvironmentDebugScreen::Status status) {
    return status == EnvironmentDebugScreen::Status::wip       ? "wip"
           : status == EnvironmentDebugScreen::Status::history ? "history"
                                                                : "live";
}

const char* PrivacyName(int value) {
    return value == static_cast<int>(Privacy::PrivacyEnvironment::Stage) ? "Stage" : "Public";
}

const char* GdprName(int value) {
    return value == static_cast<int>(Privacy::PrivacyAPI::Environment::Dev) ? "Dev" : "Prod";
}
}  // namespace

bool EnvironmentDebugScreen::CanDisplay() {
    const auto settings = ZantrySettings::Get();
    return settings && (settings->UseZantryAnalytics() || settings->UseRemoteConfig());
}

DebugToggleButton* EnvironmentDebugScreen::Find(const Toggles& toggles, int value) {
    const auto it = toggles.find(value);
    return it == toggles.end() ? nullptr : it->second.Get();
}

void EnvironmentDebugScreen::Show(const Toggles& toggles) {
    for (const auto& [value, toggle] : toggles)
        if (toggle) toggle->Refresh();
}

bool EnvironmentDebugScreen::Choose(const Toggles& toggles, int& current, int value, bool on) {
    if (!on || value == current) {
        Show(toggles);
        return false;
    }
    current = value;
    Show(toggles);
    return true;
}

void EnvironmentDebugScreen::Start() {
    const auto settings = ZantrySettings::Get();
    const bool analytics = settings && settings->UseZantryAnalytics();
    const bool remoteConfig = settings && settings->UseRemoteConfig();
    _privacyCore = PrivacyCoreOrNone();

    if (analytics) {
        InputField(
            "Proxy Server", "Enter proxy server...",
            [](const std::string& text) { EnvironmentSettings::SaveProxyServer(text); },
            [] { return EnvironmentSettings::GetProxyServer(); });
    }
    // Each toggle's object is named after its group and value ("AnalyticsServer_Staging"),
    // so a scripted tester can name it.
    auto toggle = [this](Toggles& group, const std::string& name, int value, const std::string& label,
                         int* current, void (EnvironmentDebugScreen::*handler)(int, bool)) {
        DebugToggleButton* t = Toggle(
            label, *current == value, [this, value, handler](bool on) { (this->*handler)(value, on); },
            [current, value] { return *current == value; });
        if (t) t->gameObject()->name = name;
        group[value] = t;
    };
    if (remoteConfig) {
        OpenFoldout("ZantryOrvel", true);
        _zantryOrvelServer = static_cast<int>(ZantryOrvelPersistentData::SavedServer());
        for (int v = 0; v < 3; ++v)
            toggle(_zoToggle, std::string("ZantryOrvelServer_") + ServerName(v), v, _server[v], &_zantryOrvelServer, &EnvironmentDebugScreen::OnServer);
        Label("Changing the server will affect remote config and remote config debugger.");
        _zantryOrvelVersion = static_cast<int>(ZantryOrvelPersistentData::SavedStatus());
        for (Status s : {Status::live, Status::wip})
            toggle(_versionToggle, std::string("ZantryOrvelVersion_") + StatusId(s), static_cast<int>(s),
                   SavedStatusToName(s), &_zantryOrvelVersion,
                   &EnvironmentDebugScreen::OnVersion);
        Label("Changing the version will affect the remote config debugger.");
        CloseFoldout();
    }
    if (analytics) {
        OpenFoldout("Analytics", true);
        _analyticsServer = static_cast<int>(EnvironmentSettings::GetAnalyticsServer());
        for (int v = 0; v < 3; ++v)
            toggle(_analyticsToggle,
                   "AnalyticsServer_" + EnvironmentSettings::ServerName(static_cast<EnvironmentSettings::Server>(v)),
                   v, _server[v], &_analyticsServer,
                   &EnvironmentDebugScreen::OnAnalytics);
        Label("Changing the server will affect analytics.");
        CloseFoldout();
    }
    OpenFoldout("GDPR API", true);
    _gdprApiEnvironment = static_cast<int>(Privacy::PrivacyAPI::CurrentEnvironment());
    for (int v = 0; v < 2; ++v) {
        const auto env = static_cast<Privacy::PrivacyAPI::Environment>(v);
        toggle(_gdprApiToggle, std::string("GdprApi_") + GdprName(v), v,
               std::string(GdprName(v)) + " - " + Privacy::PrivacyAPI::GetUrl(env),
               &_gdprApiEnvironment, &EnvironmentDebugScreen::OnGdprApi);
    }
    CloseFoldout();
    if (Core::Utils::PlatformUtils::ENGINE_ANDROID && !Core::Utils::PlatformUtils::IsEditor()) {
        OpenFoldout("Privacy", true);
        _privacyServer = _privacyCore ? _privacyCore->GetEnvironment() : 0;
        for (int v = 0; v < 2; ++v)
            toggle(_privacyToggle, std::string("PrivacyEnvironment_") + PrivacyName(v), v, PrivacyName(v), &_privacyServer,
                   &EnvironmentDebugScreen::OnPrivacy);
        Label("Changing the server will affect CMP.");
        CloseFoldout();
    }
}

void EnvironmentDebugScreen::OnServer(int value, bool on) {
    if (!Choose(_zoToggle, _zantryOrvelServer, value, on)) return;
    ZantryOrvelPersistentData::SetSavedServer(static_cast<ServerType>(value));
    _debugPopup.Show(NewServer(SavedStatusToName(ZantryOrvelPersistentData::SavedStatus()),
                               ServerName(value)));
}

void EnvironmentDebugScreen::OnAnalytics(int value, bool on) {
    if (!Choose(_analyticsToggle, _analyticsServer, value, on)) return;
    const auto server = static_cast<EnvironmentSettings::Server>(value);
    EnvironmentSettings::SaveAnalyticsServer(server);
    _debugPopup.Show(NewServer(Lower(_server[value]), EnvironmentSettings::ServerName(server)));
}

void EnvironmentDebugScreen::OnPrivacy(int value, bool on) {
    if (!Choose(_privacyToggle, _privacyServer, value, on)) return;
    if (_privacyCore) {
        _privacyCore->CacheEnvironment(value);
        _privacyCore->ClearCMPCache();
    }
    _debugPopup.Show(NewServer("CMP", PrivacyName(value)));
}

void EnvironmentDebugScreen::OnGdprApi(int value, bool on) {
    if (!Choose(_gdprApiToggle, _gdprApiEnvironment, value, on)) return;
    Privacy::PrivacyAPI::Set(static_cast<Privacy::PrivacyAPI::Environment>(value));
    _debugPopup.Show(NewServer("GDPR API", GdprName(value)));
}

void EnvironmentDebugScreen::OnVersion(int value, bool on) {
    const auto previous = static_cast<Status>(_zantryOrvelVersion);
    if (!Choose(_versionToggle, _zantryOrvelVersion, value, on)) return;
    SwitchVersion(previous, static_cast<Status>(value));
}

void EnvironmentDebugScreen::SwitchVersion(Status previous, Status next) {
    using Admin::ZantryOrvelAdminException;
    _debugPopup.Show(LOADING_MESSAGE);
    auto client = std::make_shared<Admin::ZantryOrvelClient>(Admin::ZantryOrvelClient::ForSavedServer());
    if (!client->IsConfigured()) {
        // No address or key for the stored server type: nothing is sent.
        VersionFailed(previous, ZantryOrvelAdminException(Admin::ZantryOrvelClient::NotConfiguredMessage));
        return;
    }
    Engine::Ref<EnvironmentDebugScreen> self(this);
    // The client is kept by its own callbacks until one of them ran.
    const auto failed = [self, previous, client](const ZantryOrvelAdminException& e) {
        Executor::Execute([self, previous, e] {
            if (self) {
                self->VersionFailed(previous, e);
            } else {
                ZantryMoxel::LogException(e);
            }
        });
    };
    client->GetVersion(
        Engine::Application::identifier(), next,
        [self, next, failed, client](std::optional<Admin::ZoVersion> version) {
            if (!version || !version->AppId) {
                failed(ZantryOrvelAdminException(
                    version ? "The AppId returned by the service is null."
                            : "The Version returned by the service is null for the app with id " +
                                  Engine::Application::identifier() + " and status " +
                                  StatusId(next) + "."));
                return;
            }
            const std::string appId = *version->AppId;
            Executor::Execute([self, next, appId] {
                Core::ZantryMoxelLogger::Debugger().InfoTag(
                    TAG, "Fetched app id " + appId + " for Environment " + SavedStatusToName(next));
                ZantryOrvelPersistentData::SetSavedStatus(next);
                ZantryOrvelPersistentData::SetSavedAppId(appId);
                if (self)
                    self->_debugPopup.Show(Core::Diagnostics::CompositeFormat::Format(
                        NEW_ZANTRY_ORVEL_VERSION_MESSAGE, {SavedStatusToName(next)}));
            });
        },
        failed);
}

void EnvironmentDebugScreen::VersionFailed(Status previous, const std::exception& error) {
    Core::ZantryMoxelLogger::Debugger().ErrorTag(
        TAG, "Error fetching version id for Environment " +
                 SavedStatusToName(ZantryOrvelPersistentData::SavedStatus()) +
                 " | message = " + error.what());
    ZantryMoxel::LogException(error);
    _zantryOrvelVersion = static_cast<int>(previous);
    Show(_versionToggle);
    _debugPopup.Show(GENERAL_ERROR_MESSAGE);
}

}  // namespace Zantry::Moxel::Debugger
