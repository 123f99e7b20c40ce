#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/sys/Task.h"
#include "sdk/core/utils/TypeName.h"
#include "sdk/startup/HandledAction.h"
#include "sdk/startup/ZantryMoxelInitCallbackResult.h"
#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel {

namespace Ads::Bridge {
class AdsWrapper;
}
namespace Privacy {
class IRequest;
namespace UI {
class PrivacyCanvas;
}
}  // namespace Privacy

class IPrivacyConsentInitSteps;
class ZantryMoxelHostServices;
struct PostConsentInitOutcome;

// The SDK host: the one scene component that starts the SDK and owns its start-up state for
// the whole process. It sits at the root of the game's scene, is kept across scene loads
// (a later copy destroys itself), starts the SDK's modules in a fixed order, raises the
// init-finished event once consent is known, and then relays connectivity, focus, pause
// and privacy events. Main thread.
class ZantryMoxelBehaviour : public Engine::Component {
public:
    using AdsWrapper = ::Zantry::Moxel::Ads::Bridge::AdsWrapper;
    using PrivacyCanvasComponent = ::Zantry::Moxel::Privacy::UI::PrivacyCanvas;
    using InitHandler = Engine::Delegate<void(const ZantryMoxelInitCallbackResult&)>;

    static constexpr const char* TAG = "ZantryMoxelBehaviour";
    static constexpr const char* NOT_AT_ROOT_MESSAGE =
        "ZantryMoxel prefab HAS to be at the ROOT level!";
    static constexpr const char* MISSING_SETTINGS_MESSAGE =
        "Can't find ZantryMoxel settings file. Please check you have created the file using "
        "Assets/Create/ZantryMoxel/Settings File";
    static constexpr const char* MISSING_PRIVACY_CANVAS_MESSAGE =
        "No Privacy Canvas, please make sure the Privacy Canvas is set in the ZantryMoxel prefab";
    static constexpr const char* INACTIVE_HOST_MESSAGE =
        "Cannot start a coroutine: the ZantryMoxelBehaviour host is inactive or disabled.";

    // Designer values of the host's template.
    Engine::Template _appRaterPrefab;
    Engine::Template _privacyCanvasPrefab;
    Engine::Template _accessButton;
    Engine::Template _performanceDisplayPrefab;

    ZantryMoxelBehaviour();
    ~ZantryMoxelBehaviour() override;

    // --- Init-finished event ------------------------------------------------------------
    // After init finished the handler runs at once, during this call, with the stored
    // result and without a guard; before, it joins the list once.
    static void SubscribeOnInitFinishedEvent(InitHandler handler);
    // Does nothing once the event has fired.
    static void UnSubscribeOnInitFinishedEvent(const InitHandler& handler);
    static bool IsInitFinished();

    // --- Services for the rest of the SDK -----------------------------------------------
    static AdsWrapper* Ads();
    // The privacy screens' container, made under the host on first use.
    PrivacyCanvasComponent* PrivacyCanvas();
    // On the surviving host; none without one, or (with an error) when it is inactive or
    // disabled.
    static std::shared_ptr<Engine::Coroutine> InvokeCoroutine(Engine::Routine routine);
    static void KillCoroutine(const std::shared_ptr<Engine::Coroutine>& handle);
    // Adds T to a new child object named after T, or to the host object itself; none
    // without a host.
    template <class T>
    static T* AddComponent(bool newChild);
    void EnableEngineAnalytics();
    void OpenDebugger();
    void CloseDebugger();
    void InitPerformanceDisplay();

    // --- Host events (plain multicast: a throwing subscriber stops the raise) ------------
    static Engine::Event<>& OnInternetConnect();
    static Engine::Event<>& OnPrivacyOpened();
    static Engine::Event<>& OnPrivacyClosed();
    static Engine::Event<>& OnDeleteDataRequested();
    static Engine::Event<bool>& OnAnalyticsConsentEvent();
    static Engine::Event<bool>& OnApplicationPauseEvent();

    // --- Engine callbacks ---------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    struct Internal {
        // The calls the host makes into other modules (the default ones when none).
        static void SetServices(std::shared_ptr<ZantryMoxelHostServices> services);
        static ZantryMoxelHostServices& Services();
        // Forgets the whole process state: host, init state, result, subscribers, events
        // and the privacy core it registered (a new process, for tests).
        static void Reset();
        // Stores the result and raises init-finished, as a consent hand-off ends.
        static void FinishInit(const ZantryMoxelInitCallbackResult& result);
        static const std::optional<ZantryMoxelInitCallbackResult>& Result();
        static ZantryMoxelBehaviour* Instance();
        static bool IsInitStarted();
    };

private:
    static ZantryMoxelBehaviour* Surviving();
    // This copy is the one that owns the process state.
    bool IsSurvivor() const;

    void ContinueCreation();
    void InitZantryOrvel();
    void InitZantryMoxel();
    void InitCrashReport();
    void InitAppRater();
    void InitPrivacy();

    void OnPrivacyConsent(const Privacy::GdprConsent& consent);
    void RecordPrivacyConsentMetrics(const Privacy::GdprConsent& consent);
    std::shared_ptr<IPrivacyConsentInitSteps> ResolveConsentInitSteps() const;
    static void FinalizeConsentInitResult(const Privacy::GdprConsent& consent,
                                          const PostConsentInitOutcome& outcome);
    static void CompleteInitFinished();
    static void OnPrivacyUpdate(const Privacy::GdprConsent& consent);
    static void OnPrivacyShown(bool shown);
    static std::function<void()> PrivacyDeleteDataCallback();
    static void OnMediationNameChanged(const std::optional<std::string>& mediation);

    Engine::Routine CheckInternetAvailability();
    static void RaiseInternetConnect();

    std::shared_ptr<const ZantrySettings> _settings;
    Engine::Ref<PrivacyCanvasComponent> _privacyCanvas;
    bool privacyCanvasMade_ = false;
    std::shared_ptr<Privacy::IRequest> _request;
    // The privacy core's pending instantiation. The host holds it and its continuation only
    // looks at it weakly: a task that never completes must not keep itself alive.
    std::shared_ptr<Engine::Task<void>> _privacyInstantiation;
    std::shared_ptr<IPrivacyConsentInitSteps> _defaultConsentInitSteps;
};

template <class T>
T* ZantryMoxelBehaviour::AddComponent(bool newChild) {
    ZantryMoxelBehaviour* host = Surviving();
    if (!host) return nullptr;
    if (!newChild) return host->gameObject()->template AddComponent<T>();
    Engine::GameObject* child = Engine::GameObject::Create(
        Core::Utils::TypeName::ShortName(Core::Utils::TypeName::Of(typeid(T))));
    child->transform()->SetParent(host->transform(), false);
    return child->template AddComponent<T>();
}

}  // namespace Zantry::Moxel
