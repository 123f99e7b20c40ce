#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/debugger/framework/Screen.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Zantry::Moxel::Internal::ZantryOrvel {
class RemoteConfigRefreshResult;
enum class HurlicTransportDecision;
enum class ApplyOutcome;
struct ZantryOrvelInitAnalyticsInfoLog;
}  // namespace Zantry::Moxel::Internal::ZantryOrvel

namespace Zantry::Moxel::Debugger {

// Base of the remote-configuration pages: listed only when the build uses the remote
// configuration.
class ZantryOrvelDebugScreen : public Screen, public IConditionalScreen {
public:
    bool CanDisplay() override;
};

// What the remote-configuration client did at start and since, with the mid-session
// refresh and, once the admin lists loaded, the debug-selection pickers.
class ZantryOrvelHomeDebugScreen : public ZantryOrvelDebugScreen {
public:
    static constexpr const char* TAG = "ZantryOrvelHomeDebugScreen";
    static constexpr float LoadingStripHeight = 200;
    static constexpr const char* NEVER_REFRESHED = "Never refreshed";

    Engine::Ref<Engine::GameObject> _loadingRoot;
    Engine::Ref<Engine::GameObject> _normalDisplay;
    Engine::Ref<Engine::GameObject> _errorDisplay;
    Engine::Ref<Engine::UI::Label> _errorLabel;
    Engine::Ref<Engine::UI::Button> _retryButton;
    Engine::Ref<Engine::UI::RectTransform> _homeRoot;
    Engine::Ref<Engine::GameObject> _headerRoot;
    Engine::Ref<Screen> _abTestScreen;
    Engine::Ref<Screen> _segmentsScreen;
    Engine::Ref<Screen> _sandboxScreen;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnScreenShow() override;

    void Load();
    void TriggerRefresh();
    void ApplyPendingRefresh();
    void OnRefreshResult(const std::shared_ptr<Internal::ZantryOrvel::RemoteConfigRefreshResult>& result);
    // Empty does nothing; a whole number is stored as the local time-out; anything else
    // logs the error and stores nothing.
    static void OnNewTimeout(const std::string& text);

    bool HasPendingRefreshResult() const { return _pendingRefreshResult != nullptr; }
    const std::string& LastRefreshStatusText() const { return _lastRefreshStatusText; }
    const std::string& LastApplyOutcomeText() const { return _lastApplyOutcomeText; }
    bool IsLoading() const { return _loading; }

    static std::string ResponseName(int64_t httpCode);
    static std::string SourceText(const Internal::ZantryOrvel::ZantryOrvelInitAnalyticsInfoLog& record,
                                  bool prebuiltUsed);
    static std::string DecisionText(Internal::ZantryOrvel::HurlicTransportDecision decision);
    static std::string RotationText(int rotation);
    static std::string TransportText(Internal::ZantryOrvel::HurlicTransportDecision decision,
                                     bool fellBack);
    static std::string ApplyOutcomeText(Internal::ZantryOrvel::ApplyOutcome outcome);
    static std::string RefreshStatusText(const Internal::ZantryOrvel::RemoteConfigRefreshResult& result);

private:
    void SetLoadingLayout(bool loading);
    void OnLoadSucceeded();
    void OnLoadFailed(const std::string& message);
    void ShowFallbackInformation();
    void ShowCurrentConfiguration(bool loaded);
    void ShowInitRequest();
    void ShowConfigTransport();
    void ShowMidSessionRefresh();
    void Reload();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<Internal::ZantryOrvel::RemoteConfigRefreshResult> _pendingRefreshResult;
    std::string _lastRefreshStatusText = NEVER_REFRESHED;
    std::string _lastApplyOutcomeText;
    bool _loading = false;
    bool _homeRootPlaced = false;
    Engine::Vector2 _homeRootPosition;
    Engine::Vector2 _homeRootSize;
    bool _subscribed = false;
    bool _loaded = false;
    // Shared with the load's callbacks, which must do nothing once the page is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Every configuration class of the live configuration, formatted for reading.
class ZantryOrvelConfigurationDetailsScreen : public ZantryOrvelDebugScreen {
public:
    Engine::Ref<Engine::UI::Label> configurationDetailsLabel;
    Engine::Ref<Engine::UI::Button> copyButton;

    void Start() override;
    void OnScreenShow() override;
    static std::string Format(const std::map<std::string, std::string>& itemsJson);
};

// The stored server and version under the remote-configuration pages.
class DebugZOEnvironmentFooter : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _text;
    void OnEnable() override;
    static std::string Text();
};

}  // namespace Zantry::Moxel::Debugger
