#pragma once

#include <functional>
#include <memory>

#include "sdk/startup/remoteconfig/gate/ZantryOrvelGatePorts.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The SDK's adapters behind the host ports (stateless; each forwards on the caller's thread).
class ZantryMoxelCrashReporter final : public IZantryOrvelCrashReporter {
public:
    void Log(const std::string& message) override;
    void LogException(std::exception_ptr exception) override;
    void ForgetConfigUrl() override;
};

class ZantryMoxelTelemetry final : public IZantryOrvelTelemetry {
public:
    void TrackCall(RsConfigStatusOrigin origin, const std::string& url) override;
    void TrackApplyConfig(RsConfigStatusOrigin origin, bool timeout) override;
    void TrackStatus(RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
                     const std::string& errorMessage,
                     const EventContextProperties& transportData) override;
    void TrackAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info) override;
    void TrackAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info) override;
    void TrackEvent(Analytics::QelEventName eventName,
                    const Analytics::AnalyticsDictionary& data) override;
    void TrackCustomEvent(const std::string& eventName,
                          const EventContextProperties& contextProperties) override;
};

class ZantryMoxelPlayerAccount final : public IZantryOrvelPlayerAccount {
public:
    void SetGamingId(const std::string& gamingId) override;
    void ClearGamingId() override;
    bool UserRequestedToBeForgotten() override;
};

class ZantryMoxelRequestContext final : public IZantryOrvelRequestContext {
public:
    std::string SessionId() override;
    // The sticky device id source, main thread only.
    bool TryGetStickyDeviceId(std::string& stickyDeviceId) override;
};

class ZantryMoxelPlayerLocalFacts final : public IPlayerLocalFacts {
public:
    bool TryGetNumber(const std::string& name, double& value) const override;
    bool TryGetText(const std::string& name, std::string& value) const override;
};

// Binds the remote-configuration client to this SDK. Main thread.
class ZantryOrvelIntegration {
public:
    // Fills the five host ports with new adapters (replacing any set before).
    static void ConnectPorts();
    static bool PortsConnected();
    // Subscribes to data deletion, starts the adapters and starts the client.
    static void Initialize(std::function<void()> initFinishedCallback);
    // Exactly one subscription however often it runs.
    static void SubscribeToDeleteData();
    // Once per process.
    static void StartAdapters();
    static void ForgetAdapters();
    // Removes the debugger's saved selections (segments, cohorts and A/B tests, sandbox) and
    // its server and version choice; true (with a warning) when there was any.
    static bool ClearDebuggerOverrides();
    // What the start-up gate reaches through: the host ports and the parameter store.
    static ZantryOrvelGatePorts GatePorts();
    // Load time: lists the SDK's parameter providers and cleans old metrics.
    static void RegisterAtLoad();

    struct Internal {
        static bool AdaptersStarted();
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
