#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
class EventSystem;
}

namespace Zantry::Moxel::Tools::AccessButton {

class BubbleButton;
class HidePanel;

// The floating button's root: its logo, or the blinking recording sign while the SDK
// records analytics events for export.
class AccessButton : public Engine::Component {
public:
    static constexpr float BlinkSpeed = 1.75f;
    static constexpr float BlinkPause = 0.9f;

    Engine::Ref<Engine::GameObject> zantryMoxelLogo;
    Engine::Ref<Engine::GameObject> recordingLogo;
    Engine::Ref<BubbleButton> bubbleButton;
    Engine::Ref<HidePanel> hidePanel;

    void Start() override;
    void OnDestroy() override;
    bool IsBlinking() const { return static_cast<bool>(blink_); }

private:
    void ApplyRecording(bool recording);
    Engine::Routine Blink();
    std::shared_ptr<Engine::Coroutine> blink_;
    bool subscribed_ = false;
};

// The draggable bubble: a tap opens the debugger, a drag moves it, a release snaps it to
// the nearer side, a drop on the hide zone throws it off screen until the device is held
// upside down.
class BubbleButton : public Engine::Component,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    static constexpr float MAXSize = 1.5f;
    static constexpr float DistanceHide = -1200.0f;
    static constexpr float DurationLerp = 0.1f;
    static constexpr const char* TAG = "AccessButton";
    static constexpr const char* NO_EVENT_SYSTEM =
        "No EventSystem on the scene. Add an EventSystem to use the Access Button";

    bool forceUpsideDown = false;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> parentRT;
    Engine::Ref<Engine::UI::RectTransform> myRect;
    Engine::Ref<Engine::UI::RectTransform> hideArea;

    void Start() override;
    void OnEnable() override;
    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    bool IsUsable() const { return _isUsable; }
    // Whether the device is held portrait upside down (tests replace it).
    static std::function<bool()>& UpsideDownSource();

private:
    Engine::Routine CheckUpsideDown();
    Engine::Routine Hide();
    Engine::Routine ShowAgain();
    Engine::Routine Snap();
    void PrepareSnap();
    void KeepInside();
    void SetShown(bool shown);

    bool _isUsable = true;
    bool _isDragged = false;
    Engine::Vector2 _startMousePos;
    Engine::Vector2 _startPos;
    float _halfWidth = 0;
    float _halfHeight = 0;
    Engine::Vector2 _endLerpPosition;
    Engine::Vector2 _startLerpPosition;
    Engine::Ref<Engine::UI::EventSystem> _eventSystem;
    std::shared_ptr<Engine::Coroutine> _refreshCoroutine;
    static std::unique_ptr<Engine::CancellationTokenSource>& MouseDownCts();
};

// The hide zone's panel, faded in while the bubble is held.
class HidePanel : public Engine::Component {
public:
    static constexpr float LogoOnY = 0.0f;
    static constexpr float LogoOffY = -256.0f;
    static constexpr float LogoSpeedAppear = 20.0f;
    static constexpr float BackgroundOn = 0.39f;
    static constexpr float BackgroundOff = 0.0f;
    static constexpr float BackgroundSpeedAppear = 0.02f;

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::RectTransform> logo;

    static Engine::Event<bool>& HideChangeState();

    void Start() override;
    void OnDestroy() override;
    void ChangeState(bool visible);
    bool IsVisible() const { return _visible; }

private:
    void Reset();
    Engine::Routine Appear(Engine::CancellationToken token);
    bool _visible = false;
    bool subscribed_ = false;
    static std::unique_ptr<Engine::CancellationTokenSource>& Cts();
};

}  // namespace Zantry::Moxel::Tools::AccessButton
