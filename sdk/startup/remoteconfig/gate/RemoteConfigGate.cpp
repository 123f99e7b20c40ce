/*
 * Connects the SDK host to the remote-configuration client through the shared bindings object. A
 * load-time hook prepares the manager, the integration and the refresh controller, then fills the
 * bindings with functions that forward to them. Start-up later enters through one of those
 * bindings, which converts the settings asset and runs the gate. Reads made through the facade
 * look up the engine type, ask the configuration manager for its records and hand out copies, so
 * callers do not hold the live records.
 */
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"

#include "engine/core/LoadStages.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelStudioReader.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelTypes.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelIntegration.h"
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

void RemoteConfigGate::Run(const std::optional<RemoteConfigSettings>& settings,
                           std::function<void()> onDone) {
    // The manager gets the settings before the switch is checked, so it also learns that they are
    // absent or that remote configuration is off.
    ZantryOrvelManager::SetSettings(settings);
    if (!settings || !settings->useRemoteConfig) {
        // An empty callback is accepted on this path; skipping the check would make the call throw
        // std::bad_function_call.
        if (onDone) onDone();
        return;
    }
    ZantryOrvelIntegration::Initialize(std::move(onDone));
}

// Only a null pointer gives an empty result. An asset with the switch off still gives settings,
// with useRemoteConfig false, and Run ends at once in both cases.
std::optional<RemoteConfigSettings> RemoteConfigSettingsFrom(const ZantrySettings* settings) {
    if (!settings) return std::nullopt;
    RemoteConfigSettings rc;
    rc.useRemoteConfig = settings->UseRemoteConfig();
    rc.zantryOrvelInitTimeoutInMillisecondsWithoutCache =
        settings->zantryOrvelInitTimeoutInMillisecondsWithoutCache;
    // One address per server, so the debugger's server choice decides where the next start
    // fetches.
    rc.serviceAddresses.byServer = {settings->zantryOrvelServiceAddress,
                                    settings->zantryOrvelStagingServiceAddress,
                                    settings->zantryOrvelDevServiceAddress};
    return rc;
}

namespace {

using ItemRead = ZantryMoxelBindings::ItemRead;
using RecordRead = ZantryMoxelBindings::RecordRead;

// These names go to the read-before-init guard, so they must match the facade operation that the
// caller used.
const char* OperationName(ItemRead read) {
    return read == ItemRead::Item ? "GetItem" : "GetItemOrDefault";
}

const char* OperationName(RecordRead read) {
    switch (read) {
        case RecordRead::Items:
            return "GetItems";
        case RecordRead::ItemsOrDefaults:
            return "GetItemsOrDefaults";
        case RecordRead::SubclassesItems:
            return "GetSubclassesItems";
    }
    return "GetItems";
}

// Fills the caller's object from the first record of the type. It returns false for an
// unregistered type, a null item, no record, or JSON that does not read back cleanly.
bool ReadItem(const std::type_info& type, void* item, ItemRead read, bool guarded) {
    const ::Engine::TypeInfo* info = ::Engine::TypeRegistry::Find(type);
    if (!info || !item) return false;
    // The guard needs the type's full name, so it runs after the lookup; an unregistered type has
    // already returned without reaching it.
    if (guarded)
        ZantryOrvelStudioReader::GuardReadBeforeInit(OperationName(read), info->fullName());
    const RecordList copies = ZantryOrvelManager::ConfigurationManager()->CopiesOf(*info);
    if (copies.empty()) return false;
    // The caller's object is of the registered type itself; its fields are filled from
    // the record's own written form, which leaves nothing shared with the live record.
    ::Engine::JsonReadResult result;
    return info->ReadJsonInto(info->WriteJson(copies.front().get()), item, result) && result.ok();
}

// An unregistered type gives an empty list before the guard runs. The read kind selects only where
// the records come from; the guard applies to all three kinds alike.
std::vector<::Engine::AnyRecord> ReadRecords(const std::type_info& type, RecordRead read,
                                             bool guarded) {
    const ::Engine::TypeInfo* info = ::Engine::TypeRegistry::Find(type);
    if (!info) return {};
    if (guarded)
        ZantryOrvelStudioReader::GuardReadBeforeInit(OperationName(read), info->fullName());
    const auto manager = ZantryOrvelManager::ConfigurationManager();
    RecordList out;
    switch (read) {
        case RecordRead::Items:
            out = manager->CopiesOf(*info);
            break;
        // Each fallback runs only while the list is still empty: live records first, then the
        // defaults, then one newly created object. With no live record and two defaults the caller
        // gets copies of those two. With neither, it gets one created object, or an empty list if
        // the type cannot be created.
        case RecordRead::ItemsOrDefaults:
            out = manager->CopiesOf(*info);
            if (out.empty())
                for (const auto& record : manager->GetOrParseDefaults(*info))
                    if (auto copy = record.DeepCopy()) out.push_back(std::move(copy));
            if (out.empty() && info->canCreate()) out.push_back(info->Create());
            break;
        // The records of the subtypes are joined in the order GetSubclassTypes returns them, and
        // subtypes without records add nothing.
        case RecordRead::SubclassesItems:
            for (const ::Engine::TypeInfo* sub :
                 ZantryOrvelConfigurationManager::GetSubclassTypes(*info))
                for (auto& record : manager->CopiesOf(*sub)) out.push_back(std::move(record));
            break;
    }
    return out;
}

}  // namespace

// The state queries are bound as functions, not values: each call asks the manager again, so an
// answer follows the state at call time and not at installation.
void InstallZantryOrvelItemReader() {
    auto& b = ZantryMoxelBindings::Get();
    b.readItem = ReadItem;
    b.readRecords = ReadRecords;
    b.isZantryOrvelReady = [] { return ZantryOrvelManager::IsInitialized(); };
    b.mainAbTestCohortName = [] { return ZantryOrvelManager::GetMainAbTestCohortName(); };
    b.abTestCohortIds = [] { return ZantryOrvelManager::GetAbTestCohortUuidsAsList(); };
    b.abTestCohortNames = [] { return ZantryOrvelManager::GetAbTestCohortNamesAsList(); };
}

void InstallBackendBindings() {
    auto& b = ZantryMoxelBindings::Get();
    b.isHurlicEnabled = [] { return ZantryOrvelManager::IsHurlicEnabled(); };
    b.setHurlicConnection = [](const std::string& endpoint, const std::string& serverKey) {
        HurlicConnectionSource::SetGameSupplied(endpoint, serverKey);
    };
    b.setPreviousHurlicDeviceId = [](const std::string& previousDeviceId) {
        PreviousDeviceIdSource::SetGameSupplied(previousDeviceId);
    };
    b.notifyHurlicSignedOut = [] { HurlicSignOut::Notify(); };
    b.notifyHurlicSignedIn = [](const std::optional<std::string>& previousDeviceId) {
        HurlicSignIn::Notify(previousDeviceId);
    };
    // An id that TryGet leaves unset reaches the caller as an empty optional.
    b.stickyDeviceId = [] {
        std::optional<std::string> id;
        StickyDeviceId::TryGet(id);
        return id;
    };
    b.rotateStickyDeviceId = [] { StickyDeviceId::Rotate(); };
}

void RegisterRemoteConfigHooks(std::function<std::optional<RemoteConfigSettings>()> settings) {
    ::Engine::LoadStages::Register(
        ::Engine::LoadStage::SubsystemRegistration, "ZantryMoxel.RemoteConfig.ResetAndPrewarm",
        [settings = std::move(settings)] {
            // The settings function is called when the stage runs, not at registration, and its
            // result reaches the manager ahead of the reset and prewarm.
            if (settings) ZantryOrvelManager::SetSettings(settings());
            // Record types must be known before the next call loads the local configuration,
            // because records are found through the type registry.
            RegisterZantryOrvelTypes();
            ZantryOrvelManager::ResetAndPrewarm();
            InstallZantryOrvelItemReader();
            ZantryOrvelIntegration::RegisterAtLoad();
            ZantryOrvelRefreshController::ResetState();
            // The integration supplies the ports and the refresh count is added here. This has to
            // happen before SetPorts, since the local object is moved from there.
            ZantryOrvelGatePorts ports = ZantryOrvelIntegration::GatePorts();
            ports.persistedRefreshCount = [] {
                return ZantryOrvelRefreshController::PersistedRefreshCount();
            };
            ZantryOrvelManager::SetPorts(std::move(ports));
            auto& bindings = ZantryMoxelBindings::Get();
            bindings.connectZantryOrvelPorts = [] { ZantryOrvelIntegration::ConnectPorts(); };
            bindings.zantryOrvelPortsConnected = [] {
                return ZantryOrvelIntegration::PortsConnected();
            };
            InstallBackendBindings();
            ZantryOrvelRefreshController::InstallBindings();
            // The needed values are copied out of the asset during this call, so Run does not
            // depend on the asset staying alive.
            ZantryMoxelBindings::Get().initZantryOrvel = [](std::shared_ptr<const ZantrySettings> s,
                                                            std::function<void()> onDone) {
                RemoteConfigGate::Run(RemoteConfigSettingsFrom(s.get()), std::move(onDone));
            };
        });
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
