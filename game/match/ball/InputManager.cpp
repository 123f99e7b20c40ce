/*
 * Turns the primary touch into start, update, end and swipe events. Awake creates the Controls and
 * binds the private handlers; contact start opens a gesture, Update samples the finger while it is
 * down, and contact end closes the gesture and may report a swipe. The handlers and Update share
 * the sample list, the start position and time and the direction flags, and Update moves the start
 * forward when the gesture restarts. OnDestroy unbinds before it disposes of the Controls.
 */
#include "game/match/ball/InputManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"

using Engine::Delegate;
using Engine::Vector2;

namespace {

Engine::Ref<InputManager> instance;

using Handler = Delegate<void(const InputManager::Context&)>;

// The length must be exceeded: a drag of exactly 50 pixels is no swipe.
constexpr float kMinimumSwipeLength = 50;  // pixels
constexpr float kStillDistance = 0.1f;     // pixels between two samples of a still finger

}  // namespace

InputManager* InputManager::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<InputManager>(true);
    return instance.Get();
}

InputManager::~InputManager() = default;

void InputManager::Awake() {
    if (!instance) instance = this;
    controls_ = std::make_unique<Controls>();
    Bind(true);
    // Must be set before the TouchStart below, which returns at once while the reader is disabled.
    isEnabled = true;
    // One start and end with no input event: leaves the reader clean, and whoever listens
    // already hears one start and one end at the current position.
    TouchStart(Context{});
    // Start and end are at the same position, so the distance is 0 and no swipe is reported.
    TouchEnd(Context{});
}

// Adds or removes the same five handlers, so that what Awake binds is what OnDestroy unbinds. It
// returns early once the asset is gone, since the action pointers are null by then.
void InputManager::Bind(bool add) {
    if (!controls_ || !controls_->asset) return;
    auto follow = [add](Engine::Input::InputAction::Callback& phase, const Handler& h) {
        if (add)
            phase.Add(h);
        else
            phase.Remove(h);
    };
    follow(controls_->Touch.PrimaryContact->started,
           Handler::Bind(this, &InputManager::TouchStart));
    follow(controls_->Touch.PrimaryContact->canceled, Handler::Bind(this, &InputManager::TouchEnd));
    follow(controls_->Debug.Spacebar->started, Handler::Bind(this, &InputManager::DebugAction));
    follow(controls_->Touch.HoldTouch->started, Handler::Bind(this, &InputManager::StartHoldTouch));
    follow(controls_->Touch.HoldTouch->canceled, Handler::Bind(this, &InputManager::EndHoldTouch));
}

void InputManager::OnEnable() {
    if (controls_) controls_->Enable();
}

void InputManager::OnDisable() {
    if (controls_) controls_->Disable();
}

void InputManager::OnDestroy() {
    // Has to precede Dispose, which clears the actions the handlers are attached to.
    Bind(false);
    if (controls_) controls_->Dispose();
    if (instance.Get() == this) instance = nullptr;
}

Vector2 InputManager::PrimaryPosition() const {
    // Before Awake and after Dispose there is no action to read, and the position is (0, 0).
    if (!controls_ || !controls_->Touch.PrimaryPosition) return Vector2::zero();
    return controls_->Touch.PrimaryPosition->ReadValue<Vector2>();
}

Vector2 InputManager::GetNormalizedTouchPosition() const {
    const Vector2 p = PrimaryPosition();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The size checks avoid a division by zero; a screen without width or height gives 0 on that
    // axis.
    return {w > 0 ? Engine::Mathf::Clamp01(p.x / w) : 0.0f,
            h > 0 ? Engine::Mathf::Clamp01(p.y / h) : 0.0f};
}

void InputManager::StartHoldTouch(const Context&) {
    isHolding = true;
}

void InputManager::EndHoldTouch(const Context&) {
    isHolding = false;
}

// The debug key shakes the match camera.
void InputManager::DebugAction(const Context&) {
    if (CameraMovement* camera = CameraMovement::Main()) camera->Shake(0.2f, 0.5f);
}

void InputManager::TouchStart(const Context& context) {
    // While disabled, gestureStarted_ stays false, so the matching touch end still raises
    // OnEndTouch but cannot become a swipe.
    if (!isEnabled) return;
    touchPositions.clear();
    isTouching = true;
    gestureStarted_ = true;
    touchStartPosition = PrimaryPosition();
    touchStartTime = static_cast<float>(context.startTime);
    isHorizontalInput = false;
    isVerticalInput = false;
    // Reset here and not on a restart in Update, so the direction is decided at most once per
    // touch.
    directionComputed = false;
    OnStartTouch.Invoke(touchStartPosition);
}

void InputManager::Update() {
    if (!isTouching) return;
    const Vector2 p = PrimaryPosition();
    touchDetectionTimer += Engine::Time::deltaTime();
    // Sampling is limited by time, not by frame: at 0.004 s a frame the timer passes 0.01 on the
    // third frame. OnUpdateTouch is still raised on frames that take no sample.
    if (touchDetectionTimer > touchDetectionDelay) {
        touchDetectionTimer = 0;
        touchPositions.push_back(p);
        const size_t n = touchPositions.size();
        if (n >= 3) {
            const Vector2 a = touchPositions[n - 1];
            const Vector2 b = touchPositions[n - 2];
            const Vector2 c = touchPositions[n - 3];
            const float ab = a.y - b.y;
            const float bc = b.y - c.y;
            // The vertical movement turned, two steps in a row were flat, or the finger
            // stopped: the gesture starts again here.
            if ((ab >= 0 && bc <= 0) || (ab < 0 && bc > 0) ||
                Vector2::Distance(a, b) < kStillDistance) {
                touchStartPosition = p;
                touchStartTime = Engine::Time::realtimeSinceStartup();
                // Keeps the current point as the first sample, so two more are needed before the
                // direction can be computed.
                touchPositions.assign(1, p);
            }
        }
        if (!directionComputed && touchPositions.size() >= 3) {
            const size_t m = touchPositions.size();
            const Vector2 dir = (touchPositions[m - 1] - touchPositions[m - 3]).normalized();
            if (dir == Vector2::zero()) return;
            directionComputed = true;
            // The direction has length 1, so y measures steepness: (0.8, 0.6) is vertical and
            // (0.96, 0.28) is horizontal. At exactly 0.3 or -0.3 neither flag is set.
            isVerticalInput = dir.y > horizontalSwipeAngle || dir.y < -horizontalSwipeAngle;
            isHorizontalInput = -horizontalSwipeAngle < dir.y && dir.y < horizontalSwipeAngle;
        }
    }
    OnUpdateTouch.Invoke(PrimaryPosition());
}

void InputManager::TouchEnd(const Context& context) {
    isTouching = false;
    // Read and cleared before the listeners run, so a second end without a new start cannot report
    // a swipe.
    const bool started = gestureStarted_;
    gestureStarted_ = false;
    const Vector2 q = PrimaryPosition();
    const float t = static_cast<float>(context.time);
    OnEndTouch.Invoke(q);
    // Measured from the last restart, not from where the finger first came down. An end at (30,
    // 80) from the start, about 85 pixels away, is a vertical swipe if it took less than 0.6 s.
    const Vector2 delta = q - touchStartPosition;
    const float duration = t - touchStartTime;
    if (started && delta.magnitude() > kMinimumSwipeLength && duration < swipeMaximumDuration &&
        !isHorizontalInput) {
        const float dx = std::fabs(delta.x);
        const float dy = std::fabs(delta.y);
        // Equal horizontal and vertical distances report neither swipe. Listeners get the live
        // list, which the next touch start clears, so they must copy what they want to keep.
        if (dx > dy && !OnSwipeHorizontal.Empty())
            OnSwipeHorizontal.Invoke(touchPositions, duration);
        else if (dx < dy && !OnSwipeVertical.Empty())
            OnSwipeVertical.Invoke(touchPositions, duration);
    }
    isHorizontalInput = false;
    isVerticalInput = false;
}
