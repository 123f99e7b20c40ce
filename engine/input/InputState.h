#pragma once

// Shared state of the input module's translation units; not for use outside engine/input.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Engine::Input {
class InputAction;
}

namespace Engine::Input::detail {

struct RawEvent {
    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };
    Type type = Type::Move;
    int id = 0;
    Vector2 position;
    Key key = Key::None;
    std::string text;
    double time = 0;
};

struct State {
    std::deque<RawEvent> queue;
    std::vector<Touch> touches;  // in contact, or ended this frame; in order of beginning

    int primaryId = -1;
    Touch primary;
    Vector2 position;
    Vector2 delta;
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    double primaryTime = 0;

    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyPressed{};
    std::array<bool, kKeys> keyReleased{};
    std::array<double, kKeys> keyTime{};
    std::string text;

    Vector2 lastTapPosition;
    double lastTapTime = -1e9;
    int lastTapCount = 0;

    int enhancedCount = 0;
    bool warnedEnhanced = false;

    std::vector<InputAction*> enabledActions;
};

State& S();
double Now();
void Push(RawEvent event);
// Feeds the scripted taps and swipes that are due.
void PlayScript(double now);
void ClearScript();

}  // namespace Engine::Input::detail
