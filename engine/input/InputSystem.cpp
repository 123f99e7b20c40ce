#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputState.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace Engine::Input {

float InputSystem::tapTime = 0.2f;
float InputSystem::tapRadius = 5.0f;
float InputSystem::multiTapDelayTime = 0.75f;

namespace detail {

State& S() {
    static State s;
    return s;
}

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

void Push(RawEvent event) {
    S().queue.push_back(std::move(event));
}

}  // namespace detail

using detail::RawEvent;
using detail::S;

namespace {

Touch* FindInProgress(int id) {
    for (auto& t : S().touches)
        if (t.touchId == id && t.isInProgress()) return &t;
    return nullptr;
}

size_t KeyIndex(Key key) {
    return static_cast<size_t>(key);
}

bool ValidKey(Key key) {
    return key != Key::None && key != Key::Count;
}

void RetirePreviousFrame() {
    auto& s = S();
    for (const auto& t : s.touches)
        if (!t.isInProgress() && t.touchId == s.primaryId) s.primaryId = -1;
    std::erase_if(s.touches, [](const Touch& t) { return !t.isInProgress(); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vector2::zero();
        t.isTap = false;
    }
    s.pressedThisFrame = false;
    s.releasedThisFrame = false;
    s.delta = Vector2::zero();
    s.keyPressed.fill(false);
    s.keyReleased.fill(false);
    s.text.clear();
}

void CountTap(Touch& t) {
    auto& s = S();
    const double held = t.time - t.startTime;
    const float moved = Vector2::Distance(t.screenPosition, t.startScreenPosition);
    t.isTap = held <= InputSystem::tapTime && moved <= InputSystem::tapRadius;
    if (!t.isTap) {
        t.tapCount = 0;
        return;
    }
    const bool follows =
        t.time - s.lastTapTime <= InputSystem::multiTapDelayTime &&
        Vector2::Distance(t.screenPosition, s.lastTapPosition) <= InputSystem::tapRadius;
    t.tapCount = follows ? s.lastTapCount + 1 : 1;
    s.lastTapCount = t.tapCount;
    s.lastTapTime = t.time;
    s.lastTapPosition = t.screenPosition;
}

// Applies the queued events. A touch that began in this frame keeps its end for the next
// frame (and so does a key), so each press is visible for at least one frame; later events
// of a held-back finger wait behind it to keep their order.
void ProcessQueue() {
    auto& s = S();
    std::set<int> began, ended, heldBack;
    std::set<size_t> keyHeldBack;
    std::deque<RawEvent> later;
    while (!s.queue.empty()) {
        RawEvent e = std::move(s.queue.front());
        s.queue.pop_front();
        const bool pointer = e.type == RawEvent::Type::Down || e.type == RawEvent::Type::Move ||
                             e.type == RawEvent::Type::Up || e.type == RawEvent::Type::Cancel;
        if (pointer && heldBack.count(e.id)) {
            later.push_back(std::move(e));
            continue;
        }
        switch (e.type) {
            case RawEvent::Type::Down: {
                if (ended.count(e.id)) {
                    heldBack.insert(e.id);
                    later.push_back(std::move(e));
                    break;
                }
                if (Touch* t = FindInProgress(e.id)) {  // a second press without release
                    t->delta += e.position - t->screenPosition;
                    t->screenPosition = e.position;
                    t->time = e.time;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    break;
                }
                Touch t;
                t.touchId = e.id;
                t.phase = TouchPhase::Began;
                t.screenPosition = t.startScreenPosition = e.position;
                t.startTime = t.time = e.time;
                const bool anyInContact =
                    std::any_of(s.touches.begin(), s.touches.end(),
                                [](const Touch& x) { return x.isInProgress(); });
                if (!anyInContact && s.primaryId < 0) {
                    s.primaryId = e.id;
                    s.pressedThisFrame = true;
                }
                s.touches.push_back(t);
                began.insert(e.id);
                break;
            }
            case RawEvent::Type::Move: {
                Touch* t = FindInProgress(e.id);
                if (!t) break;
                t->delta += e.position - t->screenPosition;
                t->screenPosition = e.position;
                t->time = e.time;
                if (t->phase != TouchPhase::Began && !(t->delta == Vector2::zero()))
                    t->phase = TouchPhase::Moved;
                break;
            }
            case RawEvent::Type::Up:
            case RawEvent::Type::Cancel: {
                Touch* t = FindInProgress(e.id);
                if (!t) break;
                if (began.count(e.id)) {
                    heldBack.insert(e.id);
                    later.push_back(std::move(e));
                    break;
                }
                if (e.type == RawEvent::Type::Up) {
                    t->delta += e.position - t->screenPosition;
                    t->screenPosition = e.position;
                }
                t->time = e.time;
                t->phase = e.type == RawEvent::Type::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                if (t->phase == TouchPhase::Ended)
                    CountTap(*t);
                else
                    t->tapCount = 0;
                ended.insert(e.id);
                break;
            }
            case RawEvent::Type::KeyDown: {
                if (!ValidKey(e.key)) break;
                const size_t k = KeyIndex(e.key);
                if (keyHeldBack.count(k) || s.keyReleased[k]) {
                    keyHeldBack.insert(k);
                    later.push_back(std::move(e));
                    break;
                }
                if (s.keyDown[k]) break;
                s.keyDown[k] = s.keyPressed[k] = true;
                s.keyTime[k] = e.time;
                break;
            }
            case RawEvent::Type::KeyUp: {
                if (!ValidKey(e.key)) break;
                const size_t k = KeyIndex(e.key);
                if (keyHeldBack.count(k) || s.keyPressed[k]) {
                    keyHeldBack.insert(k);
                    later.push_back(std::move(e));
                    break;
                }
                if (!s.keyDown[k]) break;
                s.keyDown[k] = false;
                s.keyReleased[k] = true;
                s.keyTime[k] = e.time;
                break;
            }
            case RawEvent::Type::Text:
                s.text += e.text;
                break;
        }
    }
    s.queue = std::move(later);
}

void UpdatePrimary() {
    auto& s = S();
    if (s.primaryId < 0) {
        s.pressed = false;
        return;
    }
    for (const auto& t : s.touches) {
        if (t.touchId != s.primaryId) continue;
        s.primary = t;
        s.position = t.screenPosition;
        s.delta = t.delta;
        s.primaryTime = t.time;
        s.pressed = t.isInProgress();
        if (!s.pressed) s.releasedThisFrame = true;
        return;
    }
    s.pressed = false;
}

void RunActions() {
    auto& s = S();
    const double now = detail::Now();
    const int frame = Time::frameCount();
    const auto snapshot = s.enabledActions;
    for (InputAction* a : snapshot) {
        // A callback may disable (or destroy) actions later in the snapshot.
        if (std::find(s.enabledActions.begin(), s.enabledActions.end(), a) ==
            s.enabledActions.end())
            continue;
        a->Evaluate(now, frame);
    }
}

}  // namespace

void InputSystem::Update() {
    detail::PlayScript(detail::Now());
    RetirePreviousFrame();
    ProcessQueue();
    UpdatePrimary();
    RunActions();
}

void InputSystem::Reset() {
    auto& s = S();
    auto actions = std::move(s.enabledActions);
    const int enhanced = s.enhancedCount;
    s = detail::State();
    s.enabledActions = std::move(actions);
    s.enhancedCount = enhanced;
    detail::ClearScript();
}

// ---- hooks ----

}  // namespace Engine::Input

namespace Engine {
void RegisterInputHooks() {
    Input::InputSystem::Reset();
    PlayerLoop::AddSystem(LoopPhase::Initialization, "Engine.Input",
                          [] { Input::InputSystem::Update(); });
}
}  // namespace Engine

namespace Engine::Input {

// ---- feed ----

namespace {
void PushPointer(RawEvent::Type type, int id, Vector2 position) {
    RawEvent e;
    e.type = type;
    e.id = id;
    e.position = position;
    e.time = detail::Now();
    detail::Push(std::move(e));
}
void PushKey(RawEvent::Type type, Key key) {
    RawEvent e;
    e.type = type;
    e.key = key;
    e.time = detail::Now();
    detail::Push(std::move(e));
}
}  // namespace

void InputFeed::PointerDown(int id, Vector2 p) {
    PushPointer(RawEvent::Type::Down, id, p);
}
void InputFeed::PointerMove(int id, Vector2 p) {
    PushPointer(RawEvent::Type::Move, id, p);
}
void InputFeed::PointerUp(int id, Vector2 p) {
    PushPointer(RawEvent::Type::Up, id, p);
}
void InputFeed::PointerCancel(int id) {
    PushPointer(RawEvent::Type::Cancel, id, Vector2::zero());
}
void InputFeed::KeyDown(Key key) {
    PushKey(RawEvent::Type::KeyDown, key);
}
void InputFeed::KeyUp(Key key) {
    PushKey(RawEvent::Type::KeyUp, key);
}
void InputFeed::Text(const std::string& utf8) {
    if (utf8.empty()) return;
    RawEvent e;
    e.type = RawEvent::Type::Text;
    e.text = utf8;
    e.time = detail::Now();
    detail::Push(std::move(e));
}
void InputFeed::CancelAll() {
    std::set<int> ids;
    for (const auto& t : S().touches)
        if (t.isInProgress()) ids.insert(t.touchId);
    for (const auto& e : S().queue)
        if (e.type == RawEvent::Type::Down) ids.insert(e.id);
    for (int id : ids) PointerCancel(id);
    for (size_t k = 1; k < detail::State::kKeys; ++k)
        if (S().keyDown[k]) KeyUp(static_cast<Key>(k));
}

// ---- devices ----

std::vector<Touch> Touch::activeTouches() {
    auto& s = S();
    if (s.enhancedCount <= 0) {
        if (!s.warnedEnhanced) {
            s.warnedEnhanced = true;
            Debug::LogError("Enhanced touch support has not been enabled");
        }
        return {};
    }
    return s.touches;
}

void EnhancedTouchSupport::Enable() {
    ++S().enhancedCount;
}
void EnhancedTouchSupport::Disable() {
    if (S().enhancedCount > 0) --S().enhancedCount;
}
bool EnhancedTouchSupport::enabled() {
    return S().enhancedCount > 0;
}

Vector2 Touchscreen::position() {
    return S().position;
}
Vector2 Touchscreen::delta() {
    return S().delta;
}
bool Touchscreen::isPressed() {
    return S().pressed;
}
bool Touchscreen::wasPressedThisFrame() {
    return S().pressedThisFrame;
}
bool Touchscreen::wasReleasedThisFrame() {
    return S().releasedThisFrame;
}
Touch Touchscreen::primaryTouch() {
    return S().primary;
}
const std::vector<Touch>& Touchscreen::touches() {
    return S().touches;
}

bool Keyboard::IsPressed(Key key) {
    return ValidKey(key) && S().keyDown[KeyIndex(key)];
}
bool Keyboard::WasPressedThisFrame(Key key) {
    return ValidKey(key) && S().keyPressed[KeyIndex(key)];
}
bool Keyboard::WasReleasedThisFrame(Key key) {
    return ValidKey(key) && S().keyReleased[KeyIndex(key)];
}
bool Keyboard::anyKeyPressed() {
    const auto& d = S().keyDown;
    return std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}
const std::string& Keyboard::textThisFrame() {
    return S().text;
}

}  // namespace Engine::Input
