/*
 * Translates the input system's active touches into touch samples for the recorder. The
 * constructor switches enhanced touch on and the destructor switches it off, so Read depends on a
 * living source. Register installs a factory that makes a new source on each call.
 */
#include "sdk/replay/engine/InputSystemTouchSource.h"

#include <memory>

#include "engine/input/Touch.h"
#include "sdk/replay/core/TouchSources.h"

namespace OstrimEngine {

using Engine::Input::TouchPhase;
using OstrimCore::FingerPhase;

InputSystemTouchSource::InputSystemTouchSource() {
    Engine::Input::EnhancedTouchSupport::Enable();
}

InputSystemTouchSource::~InputSystemTouchSource() {
    Engine::Input::EnhancedTouchSupport::Disable();
}

void InputSystemTouchSource::Read(std::vector<OstrimCore::TouchSample>& into) {
    for (const Engine::Input::Touch& touch : Engine::Input::Touch::activeTouches()) {
        FingerPhase phase;
        switch (touch.phase) {
            case TouchPhase::Began:
                phase = FingerPhase::Began;
                break;
            // A resting finger is passed on as a move, so a held touch still gives a sample on
            // each read.
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                phase = FingerPhase::Moved;
                break;
            case TouchPhase::Ended:
                phase = FingerPhase::Ended;
                break;
            case TouchPhase::Canceled:
                phase = FingerPhase::Canceled;
                break;
            default:
                continue;
        }
        // Appends without clearing; a caller that wants just the current touches empties the list
        // first.
        into.push_back(
            {touch.touchId, phase, touch.time, touch.screenPosition.x, touch.screenPosition.y});
    }
}

void InputSystemTouchSource::Register() {
    OstrimCore::TouchSources::RegisterInputSystem(
        [] { return std::make_unique<InputSystemTouchSource>(); });
}

}  // namespace OstrimEngine
