#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/remoteconfig/backend/HurlicTransportDecision.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/gate/RsConfigStatusOrigin.h"

namespace Engine::Http {
class Client;
}

namespace Zantry::Moxel::Internal::ZantryOrvel {

class IConfigFetcher;
class ZantryConfig;
struct ConfigSyncOutcome;
struct ZantryOrvelInitAnalyticsInfo;

// What the start-up gate reports to and asks of the rest of the SDK: analytics, crash
// reporting, the request parameters and the player's account state, A/B tracking, the
// refresh controller and the backend transport. Each one left empty is skipped (nothing is
// reported; the parameters are none; the account never changes; no backend transport).
struct ZantryOrvelGatePorts {
    // Names of the host ports not connected yet; empty when all are.
    std::function<std::string()> missingPorts;

    std::function<void(RsConfigStatusOrigin origin, const std::string& url)> trackCall;
    std::function<void(RsConfigStatusOrigin origin, bool hasTimeout)> trackApplyConfig;
    std::function<void(RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
                       const std::string& message, const EventContextProperties& transportData)>
        trackStatus;
    std::function<void(const std::string& eventName, const EventContextProperties& context)>
        trackCustomEvent;

    std::function<void(const std::string& message)> crashLog;
    std::function<void(std::exception_ptr exception)> crashLogException;

    std::function<void()> paramStoreInitialize;
    std::function<ZantryOrvelParameters()> captureParameters;
    std::function<int()> accountEpoch;
    std::function<bool(int epoch)> forgottenSince;
    std::function<int()> persistedRefreshCount;

    std::function<void(const ZantryConfig& config)> trackAbTestModifications;

    // The backend transport for this request, or none (then the direct service serves
    // it). `decision` names why; `requestAddress` is where the backend is asked.
    std::function<std::shared_ptr<IConfigFetcher>(
        std::shared_ptr<::Engine::Http::Client> client,
        const std::optional<ZantryOrvelParamSnapshot>& snapshot, int epoch,
        HurlicTransportDecision& decision, std::string& requestAddress)>
        tryCreateBackendFetcher;

    // A backend answer's parameter sync, for the request stamped with `epoch`; false when
    // the player was forgotten since (empty: nothing applied).
    std::function<bool(const ConfigSyncOutcome& outcome, int epoch)> applySyncOutcome;

    // After the continuation ran: the backend sign-in and account refresh hooks.
    std::function<void()> onInitialized;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
