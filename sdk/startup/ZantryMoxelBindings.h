#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel {

class ZantrySettings;

namespace Internal::ZantryOrvel {
// The refresh controller's answer; defined by the remote-configuration client.
class RemoteConfigRefreshResult;
}  // namespace Internal::ZantryOrvel

// What the SDK host and the facade reach in modules this target does not link: the
// remote-configuration client (it stands above the host) and the parts of analytics and
// the app rater that are not in this build yet. Each is a plain function the module fills
// in from its load-time hook; an empty one takes the answer noted beside it, which is what
// the SDK does with that module switched off. Main thread.
struct ZantryMoxelBindings {
    using RefreshResult = std::shared_ptr<Internal::ZantryOrvel::RemoteConfigRefreshResult>;
    using RefreshHandler = Engine::Delegate<void(const RefreshResult&)>;

    // The configuration reads of the facade (the read-before-init guard names them).
    enum class ItemRead { Item, ItemOrDefault };
    enum class RecordRead { Items, ItemsOrDefaults, SubclassesItems };

    // --- Remote configuration ---------------------------------------------------------
    // The start-up gate: calls onDone exactly once, on the main thread, when a fresh
    // configuration is live or the UI time-out fired. Empty: onDone at once, as with remote
    // configuration switched off (the configuration loaded at load time stays live).
    std::function<void(std::shared_ptr<const ZantrySettings> settings,
                       std::function<void()> onDone)>
        initZantryOrvel;
    // The client's host ports (nothing when empty); whether they are connected (false).
    std::function<void()> connectZantryOrvelPorts;
    std::function<bool()> zantryOrvelPortsConnected;
    // Fills `item`, an object of `type`, from the configuration; false when it has no
    // record of that type (also when empty). `guarded` reports reads made before init.
    std::function<bool(const std::type_info& type, void* item, ItemRead read, bool guarded)>
        readItem;
    // Records of `type` (none when empty).
    std::function<std::vector<Engine::AnyRecord>(const std::type_info& type, RecordRead read,
                                                 bool guarded)>
        readRecords;
    std::function<bool()> isZantryOrvelReady;                          // false
    std::function<std::optional<std::string>()> mainAbTestCohortName;  // none
    std::function<std::vector<std::string>()> abTestCohortIds;         // none
    std::function<std::vector<std::string>()> abTestCohortNames;       // none
    // The mid-session refresh (a completed task with no result when empty).
    std::function<Engine::Task<RefreshResult>(Engine::CancellationToken)> refreshRemoteConfig;
    std::function<void(RefreshHandler)> subscribeRemoteConfigRefreshed;
    std::function<void(const RefreshHandler&)> unsubscribeRemoteConfigRefreshed;
    // The backend transport's switch, connection and sign-in state (false / nothing).
    std::function<bool()> isHurlicEnabled;
    std::function<void(const std::string& endpoint, const std::string& serverKey)>
        setHurlicConnection;
    std::function<void(const std::string& previousDeviceId)> setPreviousHurlicDeviceId;
    std::function<void()> notifyHurlicSignedOut;
    std::function<void(const std::optional<std::string>& previousDeviceId)> notifyHurlicSignedIn;
    // The sticky device id (none) and its rotation after a data deletion (nothing).
    std::function<std::optional<std::string>()> stickyDeviceId;
    std::function<void()> rotateStickyDeviceId;

    // --- Analytics parts not in this build --------------------------------------------
    // Funnel steps, checked against the settings' funnels (nothing).
    std::function<void(const std::string& funnelName, const std::string& funnelStep,
                       const EventContextProperties* contextProperties)>
        trackFunnel;
    // The second analytics pipeline's session context (nothing).
    std::function<void(const std::string& key, const ContextValue& value,
                       const std::vector<std::string>* selectedEventNames)>
        addAnalyticsContextParameter;
    // The attribution partner's id, refreshed (the callback gets none).
    std::function<void(bool hasAdsConsent, bool adjustEnforcement,
                       std::function<void(const std::optional<std::string>&)> callback)>
        refreshAdjustId;
    // Registers the campaign-attribution services at the end of the SDK's init (nothing).
    std::function<void()> initCampaignAttribution;

    // --- App rater --------------------------------------------------------------------
    // Starts the rater with the settings' values (nothing); asks it to show (nothing).
    std::function<void(const ZantrySettings& settings)> initAppRater;
    std::function<void()> tryToShowAppRater;

    static ZantryMoxelBindings& Get();
    // Empties every binding (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel
