#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/match/ball/Controls.h"
#include "game/match/round/ITouchReader.h"

// The scene's single touch reader: follows the primary touch, samples its positions,
// classifies the gesture as horizontal or vertical once, restarts it when the finger turns
// or stops, and reports touch start, update and end and the swipes to its subscribers (in
// subscription order). Positions are screen pixels (x right, y up); times are seconds of
// real time since start-up. Main thread only.
class InputManager : public ITouchReader {
public:
    using Context = Controls::Context;
    using Positions = std::vector<Engine::Vector2>;

    // The cached instance, else the first one found in the scene.
    static InputManager* Instance();

    // ---- designer values ----
    float horizontalSwipeAngle = 0.3f;  // |n.y| below it: a horizontal gesture
    float swipeMaximumDuration = 0.6f;  // seconds

    // ---- state ----
    float touchDetectionDelay = 0.01f;  // least time between two samples
    float touchDetectionTimer = 0;
    Positions touchPositions;  // the current gesture's samples, oldest first
    Engine::Vector2 touchStartPosition;
    float touchStartTime = 0;
    bool isEnabled = false;
    bool isTouching = false;
    bool isHolding = false;
    bool isHorizontalInput = false;
    bool isVerticalInput = false;
    bool directionComputed = false;

    // OnStartTouch and OnEndTouch come from ITouchReader.
    Engine::Event<Engine::Vector2> OnUpdateTouch;
    // The live sample list and the gesture's duration in seconds.
    Engine::Event<const Positions&, float> OnSwipeVertical;
    Engine::Event<const Positions&, float> OnSwipeHorizontal;

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    ~InputManager() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    bool IsTouching() const { return isTouching; }
    bool IsHorizontalInput() const { return isHorizontalInput; }
    bool IsVerticalInput() const { return isVerticalInput; }
    // Touch starts are accepted only while enabled; a touch already down still ends.
    void Enable(bool value) { isEnabled = value; }
    // The primary position over the screen's size, each clamped to [0, 1].
    Engine::Vector2 GetNormalizedTouchPosition() const;
    void StartHoldTouch(const Context& context);
    void EndHoldTouch(const Context& context);

    Controls* controls() const { return controls_.get(); }

private:
    void TouchStart(const Context& context);
    void TouchEnd(const Context& context);
    void DebugAction(const Context& context);
    void Bind(bool add);
    Engine::Vector2 PrimaryPosition() const;

    std::unique_ptr<Controls> controls_;
    // Only a gesture this reader started can end in a swipe.
    bool gestureStarted_ = false;
};
