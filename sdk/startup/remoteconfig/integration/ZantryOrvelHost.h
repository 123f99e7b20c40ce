/*
 * Defines the interfaces through which the remote-configuration client reaches crash reporting,
 * analytics, the player's account and request data, and the static registry that holds one
 * implementation of each. An integration layer installs adapters through the setters, and client
 * code fetches them through the getters at the moment of use. The fifth port, local facts, has its
 * interface in the params folder.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/analytics/hub/ZantryOrvelAbTestAnalyticsInfo.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/remoteconfig/gate/RsConfigStatusOrigin.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitAnalyticsInfo.h"
#include "sdk/startup/remoteconfig/params/IPlayerLocalFacts.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

using ZantryOrvelAbTestAnalyticsInfo = Analytics::ZantryOrvelAbTestAnalyticsInfo;

// LogException takes an exception_ptr so that a caller can pass on whatever it caught, including
// types not derived from std::exception.
class IZantryOrvelCrashReporter {
public:
    virtual ~IZantryOrvelCrashReporter() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void ForgetConfigUrl() = 0;
};

class IZantryOrvelTelemetry {
public:
    virtual ~IZantryOrvelTelemetry() = default;
    virtual void TrackCall(RsConfigStatusOrigin origin, const std::string& url) = 0;
    virtual void TrackApplyConfig(RsConfigStatusOrigin origin, bool timeout) = 0;
    virtual void TrackStatus(RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
                             const std::string& errorMessage,
                             const EventContextProperties& transportData) = 0;
    virtual void TrackAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info) = 0;
    virtual void TrackAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info) = 0;
    virtual void TrackEvent(Analytics::QelEventName eventName,
                            const Analytics::AnalyticsDictionary& data) = 0;
    virtual void TrackCustomEvent(const std::string& eventName,
                                  const EventContextProperties& contextProperties) = 0;
};

class IZantryOrvelPlayerAccount {
public:
    virtual ~IZantryOrvelPlayerAccount() = default;
    virtual void SetGamingId(const std::string& gamingId) = 0;
    virtual void ClearGamingId() = 0;
    virtual bool UserRequestedToBeForgotten() = 0;
};

class IZantryOrvelRequestContext {
public:
    virtual ~IZantryOrvelRequestContext() = default;
    virtual std::string SessionId() = 0;
    // The id comes back through the argument, which is meaningful only when the result is true.
    virtual bool TryGetStickyDeviceId(std::string& stickyDeviceId) = 0;
};

// The rest of the SDK as the remote-configuration client reaches it. A port left empty is
// skipped by its callers. Read from any thread.
class ZantryOrvelHost {
public:
    // Each getter may return null. Keep the result in a local variable and test that, since a
    // second call can give a different answer when another thread sets or clears the port in
    // between.
    static std::shared_ptr<IZantryOrvelCrashReporter> CrashReporter();
    static std::shared_ptr<IZantryOrvelTelemetry> Telemetry();
    static std::shared_ptr<IZantryOrvelPlayerAccount> PlayerAccount();
    static std::shared_ptr<IZantryOrvelRequestContext> RequestContext();
    static std::shared_ptr<const IPlayerLocalFacts> LocalFacts();

    // The host shares ownership of the adapter. Passing null empties the port again, and
    // MissingPorts then lists it.
    static void SetCrashReporter(std::shared_ptr<IZantryOrvelCrashReporter> port);
    static void SetTelemetry(std::shared_ptr<IZantryOrvelTelemetry> port);
    static void SetPlayerAccount(std::shared_ptr<IZantryOrvelPlayerAccount> port);
    static void SetRequestContext(std::shared_ptr<IZantryOrvelRequestContext> port);
    static void SetLocalFacts(std::shared_ptr<const IPlayerLocalFacts> port);

    // The names of the ports still empty, in declaration order, joined with ", ".
    static std::string MissingPorts();
    // Empties every port (tests).
    static void Clear();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
