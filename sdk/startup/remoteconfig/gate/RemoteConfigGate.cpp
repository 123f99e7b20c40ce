#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"

#include "engine/core/LoadStages.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelStudioReader.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelTypes.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

void RemoteConfigGate::Run(const std::optional<RemoteConfigSettings>& settings,
                           std::function<void()> onDone) {
    ZantryOrvelManager::SetSettings(settings);
    if (!settings || !settings->useRemoteConfig) {
        if (onDone) onDone();
        return;
    }
    ZantryOrvelManager::Initialize(std::move(onDone));
}

std::optional<RemoteConfigSettings> RemoteConfigSettingsFrom(const ZantrySettings* settings) {
    if (!settings) return std::nullopt;
    RemoteConfigSettings rc;
    rc.useRemoteConfig = settings->UseRemoteConfig();
    rc.zantryOrvelInitTimeoutInMillisecondsWithoutCache =
        settings->zantryOrvelInitTimeoutInMillisecondsWithoutCache;
    rc.serviceAddresses.byServer.fill(settings->zantryOrvelServiceAddress);
    return rc;
}

void InstallZantryOrvelItemReader() {
    ZantryMoxel::Internal::SetItemReader([](const std::type_info& type, void* item) -> bool {
        const ::Engine::TypeInfo* info = ::Engine::TypeRegistry::Find(type);
        if (!info || !item) return false;
        ZantryOrvelStudioReader::GuardReadBeforeInit("GetItemOrDefault", info->fullName());
        const RecordList copies = ZantryOrvelManager::ConfigurationManager()->CopiesOf(*info);
        if (copies.empty()) return false;
        // The caller's object is of the registered type itself; its fields are filled from
        // the record's own written form, which leaves nothing shared with the live record.
        ::Engine::JsonReadResult result;
        return info->ReadJsonInto(info->WriteJson(copies.front().get()), item, result) &&
               result.ok();
    });
}

void RegisterRemoteConfigHooks(std::function<std::optional<RemoteConfigSettings>()> settings) {
    ::Engine::LoadStages::Register(::Engine::LoadStage::SubsystemRegistration,
                                   "ZantryMoxel.RemoteConfig.ResetAndPrewarm",
                                   [settings = std::move(settings)] {
                                       if (settings) ZantryOrvelManager::SetSettings(settings());
                                       RegisterZantryOrvelTypes();
                                       ZantryOrvelManager::ResetAndPrewarm();
                                       InstallZantryOrvelItemReader();
                                       ZantryMoxelBindings::Get().initZantryOrvel =
                                           [](std::shared_ptr<const ZantrySettings> s,
                                              std::function<void()> onDone) {
                                               RemoteConfigGate::Run(
                                                   RemoteConfigSettingsFrom(s.get()),
                                                   std::move(onDone));
                                           };
                                   });
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
