/*
 * Turns binding paths into controls and reads their current values. ResolvePath works on text
 * alone and gives a Control; Read takes that Control and samples the shared input state from S().
 * Paths that can't be resolved give Kind::None, which reads as a sample at rest, so callers need
 * no error handling.
 */
#include "engine/input/InputControls.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Debug.h"
#include "engine/input/InputState.h"

namespace Engine::Input::detail {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void WarnOnce(const std::string& path) {
    static std::set<std::string> warned;
    // insert reports true only for a new entry, so each spelling of a path is logged once per run.
    if (warned.insert(path).second)
        Debug::LogWarning("Input binding path '" + path + "' names no known control");
}
}  // namespace

Control ResolvePath(const std::string& raw) {
    Control c;
    const std::string path = Lower(raw);
    if (path.size() < 3 || path[0] != '<') {
        // An empty path is accepted silently as a binding to nothing.
        if (!raw.empty()) WarnOnce(raw);
        return c;
    }
    const size_t close = path.find('>');
    // The length test must come before the index, as '>' may be the last character.
    if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != '/') {
        WarnOnce(raw);
        return c;
    }
    const std::string device = path.substr(1, close - 1);
    // For "<Keyboard>/space" the '>' is at 9: the device is the 8 characters from 1, the control
    // starts at 11.
    std::string control = path.substr(close + 2);
    // Pointer and mouse are other names for the touchscreen, so all three read the same primary
    // contact.
    if (device == "touchscreen" || device == "pointer" || device == "mouse") {
        c.device = "Touchscreen";
        // Drops the 13 characters of "primarytouch/", so "primaryTouch/press" and "press" mean the
        // same.
        if (control.rfind("primarytouch/", 0) == 0) control = control.substr(13);
        if (control == "position")
            c.kind = Control::Kind::PrimaryPosition;
        else if (control == "delta")
            c.kind = Control::Kind::PrimaryDelta;
        else if (control == "press" || control == "leftbutton" || control == "touchcontact")
            c.kind = Control::Kind::PrimaryPress;
    } else if (device == "keyboard") {
        c.device = "Keyboard";
        if (control == "anykey") {
            c.kind = Control::Kind::AnyKey;
        } else if (Key k = KeyFromName(control); k != Key::None) {
            c.kind = Control::Kind::Key;
            c.key = k;
        }
    }
    // A known device with an unknown control still keeps its device name, though it reads as
    // nothing.
    if (c.kind == Control::Kind::None) WarnOnce(raw);
    return c;
}

ControlSample Read(const Control& c) {
    const State& s = S();
    ControlSample out;
    switch (c.kind) {
        case Control::Kind::None:
            break;
        case Control::Kind::PrimaryPosition:
            // Contact decides here, not the value, so a touch at (0, 0) counts as actuated.
            out.actuated = s.pressed;
            out.vector = s.position;
            out.scalar = s.position.magnitude();
            out.time = s.primaryTime;
            break;
        case Control::Kind::PrimaryDelta:
            out.vector = s.delta;
            out.scalar = s.delta.magnitude();
            // A delta has no contact test: it is actuated only while there is movement.
            out.actuated = out.scalar > 0;
            out.time = s.primaryTime;
            break;
        case Control::Kind::PrimaryPress:
            out.actuated = s.pressed;
            out.scalar = s.pressed ? 1.0f : 0.0f;
            out.vector = {out.scalar, 0};
            out.time = s.primaryTime;
            break;
        case Control::Kind::Key: {
            const size_t k = static_cast<size_t>(c.key);
            out.actuated = s.keyDown[k];
            out.scalar = out.actuated ? 1.0f : 0.0f;
            out.vector = {out.scalar, 0};
            out.time = s.keyTime[k];
            break;
        }
        case Control::Kind::AnyKey:
            for (size_t k = 1; k < State::kKeys; ++k) {
                if (!s.keyDown[k]) continue;
                out.actuated = true;
                // Takes the latest time among the keys held: with times 1.0 and 2.5 it gives 2.5.
                // With none held it stays 0.
                out.time = std::max(out.time, s.keyTime[k]);
            }
            out.scalar = out.actuated ? 1.0f : 0.0f;
            out.vector = {out.scalar, 0};
            break;
    }
    return out;
}

}  // namespace Engine::Input::detail
