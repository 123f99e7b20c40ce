#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

// The default path's process-wide settings, and what it needs of the SDK modules that
// stand above analytics (the facade, remote configuration). The SDK host fills the
// functions at start-up; an empty one takes the answer noted beside it. Main thread.
struct ZantryAnalyticsConfig {
    // A configuration supplied ahead of time; else the remote record is read.
    static std::optional<AnalyticsConfig>& Config();
    // From the SDK settings when the path is instantiated.
    static bool& IsLocalTimestampEnabled();

    struct Bindings {
        // The SDK version text (none when empty).
        std::function<std::string()> sdkVersion;
        // The live remote configuration's segment, A/B test, cohort, treatment and version
        // ids (none when empty).
        std::function<std::optional<std::string>()> segmentationUuid;
        std::function<std::optional<std::string>()> abTestUuids;
        std::function<std::optional<std::string>()> abTestCohortUuids;
        std::function<std::optional<std::string>()> abTestTreatmentUuids;
        std::function<std::optional<std::string>()> abTestVersionUuid;
        // Installs the one handler to run when an applied configuration change includes the
        // ZantryConfig record, replacing any earlier one (nothing when empty).
        std::function<void(std::function<void()> handler)> setZantryConfigAppliedHandler;
    };
    static Bindings& GetBindings();

    // What a deployment sets (the app copies it from the SDK settings at load time).
    struct Deployment {
        // The gateway address pattern ("{0}" for the server); empty: nothing is sent.
        std::string gatewayUrlPattern;
        // The key of the records' tracking ids, shared with the gateway. A secret: never
        // logged.
        std::string trackingKey;
    };
    // Set before the first event; read on the reporting and upload threads after that.
    static Deployment& GetDeployment();
    // The settings field that holds the gateway pattern (named in the log when it is empty).
    static constexpr const char* kGatewaySetting = "qelGatewayUrlPattern";

    // The gateway address: the pattern with the saved analytics server; empty without a
    // pattern.
    static std::string GatewayUrl();
    // Forgets the configuration, the switch, the bindings and the deployment (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
