#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/startup/remoteconfig/backend/HurlicTransportDecision.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigSettings.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelGatePorts.h"

namespace Engine::Http {
class Client;
}

namespace Zantry::Moxel::Internal::ZantryOrvel {

class HurlicFetchReport;
class HurlicHttpConfigFetcher;
class IConfigFetcher;
class ZantryOrvelConfigApplier;
class ZantryOrvelInitHttpStack;

// The remote-configuration client's core: the process's configuration manager, the
// start-up fetch on pool threads raced against the UI time-out, its outcome applied on
// the main thread, and the host's continuation called exactly once: as soon as a fresh
// configuration is live, or when the UI time-out fires first (start-up then goes on with
// the configuration loaded at load time, and the late answer is only stored for the next
// start). Main thread unless stated.
class ZantryOrvelManager {
public:
    static constexpr int DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE = 3000;
    static constexpr int MaxInitTimeoutInMillisecondsWithoutCache = 10000;
    static constexpr const char* InitSupersededByRefreshKey = "init_superseded_by_refresh";
    static constexpr const char* LogTag = "ZantryOrvelManager";

    // The settings asset's values; none while no asset exists. The configuration manager
    // takes the service addresses when it is created.
    static void SetSettings(std::optional<RemoteConfigSettings> settings);
    static std::optional<RemoteConfigSettings> Settings();
    static void SetPorts(ZantryOrvelGatePorts ports);
    static ZantryOrvelGatePorts Ports();

    // Load time (subsystem registration): creates the configuration manager (which loads
    // the local configuration), replaces the HTTP stack and warms it up once.
    static void ResetAndPrewarm();

    // The start-up entry. A later call runs its callback at once when already initialized,
    // and otherwise does nothing.
    static void Initialize(std::function<void()> initFinishedCallback);

    static bool IsInitialized();
    static int CurrentTimeoutInMilliseconds();
    static std::chrono::system_clock::time_point InitStartUtc();
    static std::shared_ptr<ZantryOrvelConfigurationManager> ConfigurationManager();
    static bool PrebuiltConfigUsedThisSession();
    static HurlicTransportDecision LastTransportDecision();
    static bool LastTransportFellBackToDirect();
    static bool IsInitHurlicSyncInFlight();
    static std::optional<std::string> LastLocalZoUrl();
    // The stored configuration text is not empty.
    static bool HasCache();
    static int EpochAtInitRequest();
    static std::shared_ptr<IConfigFetcher> InitFetcher();
    // The start-up transport when it is the backend fetcher, else none.
    static std::shared_ptr<HurlicHttpConfigFetcher> HurlicTransport();
    // The remote switch of the backend transport.
    static bool IsHurlicEnabled();
    static std::shared_ptr<ZantryOrvelInitHttpStack> HttpStack();
    static std::shared_ptr<::Engine::Http::Client> RefreshHttpClient();
    static std::shared_ptr<ZantryOrvelConfigApplier> Applier();
    // Before a forget wipes the cache: the start-up analytics keep the state the request saw.
    static void KeepInitCacheStateForReporting();

    template <class T>
    static std::shared_ptr<T> GetItem() {
        return ConfigurationManager()->GetItem<T>();
    }
    template <class T>
    static std::shared_ptr<T> GetItemOrDefault() {
        return ConfigurationManager()->GetItemOrDefault<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItems() {
        return ConfigurationManager()->GetItems<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItemsOrDefaults() {
        return ConfigurationManager()->GetItemsOrDefaults<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetSubclassesItems() {
        return ConfigurationManager()->GetSubclassesItems<T>();
    }

    // The live A/B record's values; none (or an empty list) without one.
    static std::optional<std::string> GetConfigurationId();
    static std::optional<std::string> GetSegmentationUuid();
    static std::optional<std::string> GetAbTestUuids();
    static std::optional<std::string> GetAbTestCohortUuids();
    static std::optional<std::string> GetAbTestTreatmentUuids();
    static std::optional<std::string> GetAbTestCohortNames();
    static std::optional<std::string> GetAbTestVersionUuid();
    static std::optional<std::string> GetMainAbTestUuid();
    static std::optional<std::string> GetMainAbTestCohortUuid();
    static std::optional<std::string> GetMainAbTestCohortName();
    static std::vector<std::string> GetSegmentationUuidsAsList();
    static std::vector<std::string> GetAbTestUuidsAsList();
    static std::vector<std::string> GetAbTestCohortUuidsAsList();
    static std::vector<std::string> GetAbTestTreatmentUuidsAsList();
    static std::vector<std::string> GetAbTestCohortNamesAsList();
    static bool GetDebuggerAuthorization();
    static std::optional<std::string> GetRawConfiguration();
    static JsonTable GetItemsJson();
    static std::string GetNextSessionConfigurationUrl();

    struct Internal {
        // Forgets everything of the process (a new process, for tests); posts still queued
        // from the old one are ignored.
        static void Reset();
        // The client the next HTTP stack uses instead of its own (tests: one that trusts
        // their loopback server's certificate).
        static void UseHttpClient(std::shared_ptr<::Engine::Http::Client> client);
    };

private:
    static void ChooseTimeout();
    static void LoadConfiguration();
    static void OnUiTimeoutFired();
    static void OnLoadConfigurationFaulted(std::exception_ptr exception);
    static void RaiseInitializationFinishedCallback();
    static void ApplyDefaultsIfForgottenSinceRequest();
    static void StartOnDefaultsAfterForget(const HurlicFetchReport& report);
    friend struct ZantryOrvelManagerAccess;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
