#include "sdk/debugger/pages/AccessButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel::Tools::AccessButton {

using Engine::Vector2;
using Engine::Vector3;
using Internal::Analytics::AnalyticsEventLogger;

namespace {
// The engine's coroutines have no millisecond wait; a pause this short is one frame.
constexpr float kMillisecond = 0.001f;
}  // namespace

// ---- AccessButton ------------------------------------------------------------------------

void AccessButton::Start() {
    AccessProcess::ButtonInstance() = gameObject();
    if (bubbleButton) bubbleButton->gameObject()->SetActive(true);
    if (hidePanel) hidePanel->gameObject()->SetActive(true);
    AnalyticsEventLogger& logger = AnalyticsEventLogger::GetInstance();
    ApplyRecording(logger.IsRecordingEvents());
    logger.OnRecordingStateChange().Add(Engine::Delegate<void(bool)>::Keyed(
        static_cast<const Engine::Object*>(this), [this](bool on) { ApplyRecording(on); }));
    subscribed_ = true;
    Engine::DontDestroyOnLoad(gameObject());
}

void AccessButton::OnDestroy() {
    if (subscribed_) {
        AnalyticsEventLogger::GetInstance().OnRecordingStateChange().Remove(
            Engine::Delegate<void(bool)>::Keyed(static_cast<const Engine::Object*>(this),
                                                [](bool) {}));
    }
    if (AccessProcess::ButtonInstance().Get() == gameObject()) AccessProcess::ButtonInstance() = {};
}

void AccessButton::ApplyRecording(bool recording) {
    if (zantryMoxelLogo) zantryMoxelLogo->SetActive(!recording);
    if (recordingLogo) recordingLogo->SetActive(recording);
    if (recording && !blink_) {
        blink_ = StartCoroutine(Blink());
    } else if (!recording && blink_) {
        StopCoroutine(blink_);
        blink_.reset();
    }
}

Engine::Routine AccessButton::Blink() {
    while (true) {
        Engine::UI::Image* sign =
            recordingLogo ? recordingLogo->GetComponent<Engine::UI::Image>() : nullptr;
        float alpha = 1;
        if (sign) sign->color.a = alpha;
        while (alpha > 0) {
            co_await Engine::NextFrame{};
            alpha = std::max(0.0f, alpha - BlinkSpeed * Engine::Time::deltaTime());
            if (sign) sign->color.a = alpha;
        }
        while (alpha < 1) {
            co_await Engine::NextFrame{};
            alpha = std::min(1.0f, alpha + BlinkSpeed * Engine::Time::deltaTime());
            if (sign) sign->color.a = alpha;
        }
        co_await Engine::WaitForSeconds(BlinkPause);
    }
}

// ---- BubbleButton ------------------------------------------------------------------------

std::unique_ptr<Engine::CancellationTokenSource>& BubbleButton::MouseDownCts() {
    static auto* cts = new std::unique_ptr<Engine::CancellationTokenSource>();
    return *cts;
}

std::function<bool()>& BubbleButton::UpsideDownSource() {
    static auto* source = new std::function<bool()>([] {
        return Engine::Screen::orientation() == Engine::ScreenOrientation::PortraitUpsideDown;
    });
    return *source;
}

void BubbleButton::Start() {
    _eventSystem = Engine::UI::EventSystem::current();
    if (!_eventSystem) Core::ZantryMoxelLogger::Debugger().InfoTag(TAG, NO_EVENT_SYSTEM);
    if (myRect) {
        const Vector2 size = myRect->size();
        _halfWidth = size.x / 2;
        _halfHeight = size.y / 2;
    }
    // The authored place may lie past the edge of a narrower screen.
    KeepInside();
    SetShown(true);
}

void BubbleButton::OnEnable() {
    _refreshCoroutine = StartCoroutine(CheckUpsideDown());
}

void BubbleButton::SetShown(bool shown) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(shown ? 1 : 0);
    canvasGroup->interactable = shown;
    canvasGroup->blocksRaycasts = shown;
}

Engine::Routine BubbleButton::CheckUpsideDown() {
    while (true) {
        co_await Engine::WaitForSeconds(1);
        if (_isUsable) continue;
        const bool upsideDown = forceUpsideDown || (UpsideDownSource() && UpsideDownSource()());
        forceUpsideDown = false;
        if (upsideDown) co_await ShowAgain();
    }
}

void BubbleButton::OnPointerDown(Engine::UI::PointerEventData& data) {
    if (!_isUsable || !myRect) return;
    _startPos = myRect->anchoredPosition();
    _startMousePos = data.position;
    HidePanel::HideChangeState().Invoke(true);
}

void BubbleButton::OnBeginDrag(Engine::UI::PointerEventData&) {
    if (!_isUsable) return;
    if (MouseDownCts()) MouseDownCts()->Cancel();
    _isDragged = true;
}

void BubbleButton::OnDrag(Engine::UI::PointerEventData& data) {
    if (!_isUsable || !myRect || !parentRT) return;
    const float scale = std::min(MAXSize, myRect->transform()->localScale().x + 0.2f);
    myRect->transform()->SetLocalScale({scale, scale, 1});
    const Vector2 moved =
        parentRT->ScreenToLocalPoint(data.position) - parentRT->ScreenToLocalPoint(_startMousePos);
    myRect->SetAnchoredPosition(_startPos + moved);
    KeepInside();
}

void BubbleButton::KeepInside() {
    if (!myRect || !parentRT) return;
    const Vector2 parent = parentRT->size();
    const float maxX = std::max(0.0f, parent.x / 2 - _halfWidth);
    const float maxY = std::max(0.0f, parent.y / 2 - _halfHeight);
    Vector2 p = myRect->anchoredPosition();
    p.x = std::clamp(p.x, -maxX, maxX);
    p.y = std::clamp(p.y, -maxY, maxY);
    myRect->SetAnchoredPosition(p);
}

void BubbleButton::PrepareSnap() {
    if (!myRect || !parentRT) return;
    _startLerpPosition = myRect->anchoredPosition();
    const float edge = parentRT->size().x / 2 - _halfWidth;
    _endLerpPosition = {_startLerpPosition.x < 0 ? -edge : edge, _startLerpPosition.y};
}

void BubbleButton::OnPointerUp(Engine::UI::PointerEventData& data) {
    if (!_isUsable) return;
    if (!_isDragged) {
        if (ZantryMoxelBehaviour* host = ZantryMoxelBehaviour::Internal::Instance())
            host->OpenDebugger();
        else
            DebuggerModuleLocator::TryOpen();
    }
    PrepareSnap();
    if (hideArea && hideArea->ContainsScreenPoint(data.position)) StartCoroutine(Hide());
    HidePanel::HideChangeState().Invoke(false);
}

void BubbleButton::OnEndDrag(Engine::UI::PointerEventData&) {
    if (!_isUsable) return;
    StartCoroutine(Snap());
}

Engine::Routine BubbleButton::Hide() {
    _isUsable = false;
    _isDragged = false;
    if (MouseDownCts()) MouseDownCts()->Cancel();
    while (myRect && myRect->anchoredPosition().y > DistanceHide) {
        Vector2 p = myRect->anchoredPosition();
        myRect->SetAnchoredPosition({p.x, p.y - 100});
        co_await Engine::WaitForSecondsRealtime(kMillisecond);
    }
    if (myRect) myRect->SetAnchoredPosition({myRect->anchoredPosition().x, DistanceHide});
    SetShown(false);
}

Engine::Routine BubbleButton::ShowAgain() {
    SetShown(true);
    if (myRect) myRect->SetAnchoredPosition({myRect->anchoredPosition().x, -200});
    PrepareSnap();
    co_await Engine::WaitForSecondsRealtime(0.5f);
    co_await Snap();
    co_await Engine::WaitForSecondsRealtime(0.5f);
    _isUsable = true;
}

Engine::Routine BubbleButton::Snap() {
    _isDragged = false;
    MouseDownCts() = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = MouseDownCts()->Token();
    float elapsed = 0;
    while (myRect && !token.IsCancellationRequested()) {
        co_await Engine::WaitForSecondsRealtime(kMillisecond);
        if (!myRect || token.IsCancellationRequested()) break;
        const float scale = std::max(1.0f, myRect->transform()->localScale().x - 0.2f);
        myRect->transform()->SetLocalScale({scale, scale, 1});
        elapsed += Engine::Time::deltaTime();
        if (elapsed >= DurationLerp) {
            myRect->SetAnchoredPosition(_endLerpPosition);
            break;
        }
        const float t = std::clamp(elapsed / DurationLerp, 0.0f, 1.0f);
        myRect->SetAnchoredPosition(_startLerpPosition +
                                    (_endLerpPosition - _startLerpPosition) * t);
    }
    KeepInside();
}

// ---- HidePanel ---------------------------------------------------------------------------

Engine::Event<bool>& HidePanel::HideChangeState() {
    static auto* event = new Engine::Event<bool>();
    return *event;
}

std::unique_ptr<Engine::CancellationTokenSource>& HidePanel::Cts() {
    static auto* cts = new std::unique_ptr<Engine::CancellationTokenSource>();
    return *cts;
}

void HidePanel::Start() {
    if (background) background->color.a = BackgroundOff;
    if (logo) logo->SetAnchoredPosition({logo->anchoredPosition().x, LogoOffY});
    HideChangeState().Add(Engine::Delegate<void(bool)>::Keyed(
        static_cast<const Engine::Object*>(this), [this](bool on) { ChangeState(on); }));
    subscribed_ = true;
}

void HidePanel::OnDestroy() {
    Cts().reset();
    if (subscribed_)
        HideChangeState().Remove(Engine::Delegate<void(bool)>::Keyed(
            static_cast<const Engine::Object*>(this), [](bool) {}));
}

void HidePanel::Reset() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (background) background->color.a = BackgroundOff;
    if (logo) logo->SetAnchoredPosition({logo->anchoredPosition().x, LogoOffY});
    _visible = false;
}

void HidePanel::ChangeState(bool visible) {
    const bool wasVisible = _visible;
    if (Cts()) Cts()->Cancel();
    Cts() = std::make_unique<Engine::CancellationTokenSource>();
    Reset();
    if (visible && !wasVisible) StartCoroutine(Appear(Cts()->Token()));
}

Engine::Routine HidePanel::Appear(Engine::CancellationToken token) {
    _visible = true;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    while (!token.IsCancellationRequested()) {
        co_await Engine::WaitForSecondsRealtime(0.025f);
        if (token.IsCancellationRequested()) break;
        bool done = true;
        if (background) {
            background->color.a =
                std::min(BackgroundOn, background->color.a + BackgroundSpeedAppear);
            done = done && background->color.a >= BackgroundOn;
        }
        if (logo) {
            const float y = std::min(LogoOnY, logo->anchoredPosition().y + LogoSpeedAppear);
            logo->SetAnchoredPosition({logo->anchoredPosition().x, y});
            done = done && y >= LogoOnY;
        }
        if (done) break;
    }
}

}  // namespace Zantry::Moxel::Tools::AccessButton
