/*
 * Connects SDK modules through function slots. Analytics and crash reporting get lambdas that
 * query the remote configuration manager on each call, so they hold no copy that could go stale
 * after a refresh; the host bindings get the app rater's entry points. Separately,
 * ApplyServiceAddresses copies service addresses and the tracking key out of the settings.
 */
#include "app/ServiceWiring.h"

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/apprater/AppRater.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/privacy/PrivacyAPI.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace App {

namespace {
using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelManager;

// Turns a missing value into empty text for the crash context; the analytics slots pass the
// manager's result on unconverted.
std::string OrEmpty(const std::optional<std::string>& text) {
    return text.value_or("");
}
}  // namespace

void BindServices() {
    auto& qel = Zantry::Moxel::Internal::Analytics::ZantryAnalyticsConfig::GetBindings();
    qel.sdkVersion = [] { return Zantry::Moxel::ZantryMoxel::Version(); };
    qel.segmentationUuid = [] { return ZantryOrvelManager::GetSegmentationUuid(); };
    qel.abTestUuids = [] { return ZantryOrvelManager::GetAbTestUuids(); };
    qel.abTestCohortUuids = [] { return ZantryOrvelManager::GetAbTestCohortUuids(); };
    qel.abTestTreatmentUuids = [] { return ZantryOrvelManager::GetAbTestTreatmentUuids(); };
    qel.abTestVersionUuid = [] { return ZantryOrvelManager::GetAbTestVersionUuid(); };
    // One handler at a time: a new one replaces the earlier subscription.
    qel.setZantryConfigAppliedHandler = [](std::function<void()> handler) {
        using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelRefreshController;
        // Id of the current subscription, with 0 meaning none. Being static, it carries over from
        // one call to the next, and the heap allocation keeps it valid through static destruction
        // at exit.
        static int* subscription = new int(0);
        if (*subscription) ZantryOrvelRefreshController::RemoveOnConfigApplied(*subscription);
        *subscription = 0;
        // An empty handler just unsubscribes: the old subscription is already removed and the id
        // is back to 0.
        if (!handler) return;
        *subscription = ZantryOrvelRefreshController::AddOnConfigApplied(
            [handler = std::move(handler)](const auto& types) {
                // Only a refresh that applied ZantryConfig matters to the handler, and types are
                // matched by record address.
                const auto* abRecord = Engine::TypeRegistry::Find<
                    Zantry::Moxel::Internal::ZantryOrvel::ZantryConfig>();
                // Returning at the first match runs the handler once per refresh, even if the list
                // held the type twice. The null test keeps a null entry from matching should the
                // lookup itself have given null.
                for (const auto* type : types)
                    if (type && type == abRecord) return handler();
            });
    };

    auto& crash = Zantry::Moxel::CrashReport::CrashReportContext::Get();
    crash.segmentationUuid = [] { return OrEmpty(ZantryOrvelManager::GetSegmentationUuid()); };
    crash.abTestUuid = [] { return OrEmpty(ZantryOrvelManager::GetAbTestUuids()); };
    crash.abTestCohortUuid = [] { return OrEmpty(ZantryOrvelManager::GetAbTestCohortUuids()); };
    crash.abTestTreatmentUuid = [] {
        return OrEmpty(ZantryOrvelManager::GetAbTestTreatmentUuids());
    };
    crash.abTestVersionUuid = [] { return OrEmpty(ZantryOrvelManager::GetAbTestVersionUuid()); };
    crash.configUrl = [] { return OrEmpty(ZantryOrvelManager::LastLocalZoUrl()); };
    crash.configId = [] { return OrEmpty(ZantryOrvelManager::GetConfigurationId()); };

    auto& host = Zantry::Moxel::ZantryMoxelBindings::Get();
    host.initAppRater = [](const Zantry::Moxel::ZantrySettings& s) {
        Zantry::Moxel::AppRater::Initialize(
            s.AppleStoreId, Engine::Application::identifier(), s.AppRaterDelayAfterLaunchInSeconds,
            s.AppRaterPostponeCooldownInSeconds, s.AppRaterMinimumNumberOfGamesPlayed);
    };
    host.tryToShowAppRater = [] { Zantry::Moxel::AppRater::TryToShow(); };
}

// Null settings act as default-constructed ones: the addresses and key are then overwritten with
// their defaults, not left as they were.
void ApplyServiceAddresses(const Zantry::Moxel::ZantrySettings* settings) {
    const Zantry::Moxel::ZantrySettings none;
    // Both operands are const lvalues of one type, so this binds to the caller's object or to the
    // local default without copying; the local must therefore outlive every use of the reference.
    const auto& s = settings ? *settings : none;
    Zantry::Moxel::Privacy::PrivacyAPI::SetBaseAddresses(s.privacyServiceAddress,
                                                         s.privacyServiceDevAddress);
    auto& deployment = Zantry::Moxel::Internal::Analytics::ZantryAnalyticsConfig::GetDeployment();
    deployment.gatewayUrlPattern = s.qelGatewayUrlPattern;
    deployment.trackingKey = s.qelTrackingKey;
}

}  // namespace App
