#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <vector>

#include "engine/input/InputState.h"

namespace Engine::Input {

namespace {
struct Stroke {
    int id = 0;
    Vector2 from;
    Vector2 to;
    double start = 0;
    double duration = 0;
    bool down = false;
};

std::vector<Stroke>& Strokes() {
    static std::vector<Stroke> s;
    return s;
}

void PushPointer(detail::RawEvent::Type type, int id, Vector2 p, double time) {
    detail::RawEvent e;
    e.type = type;
    e.id = id;
    e.position = p;
    e.time = time;
    detail::Push(std::move(e));
}

Vector2 PointAt(const Stroke& s, double now) {
    if (s.duration <= 0) return s.to;
    const float t = static_cast<float>(std::clamp((now - s.start) / s.duration, 0.0, 1.0));
    return Vector2::Lerp(s.from, s.to, t);
}

void Add(int id, Vector2 from, Vector2 to, float delay, float duration) {
    Stroke s;
    s.id = id;
    s.from = from;
    s.to = to;
    s.start = detail::Now() + std::max(0.0f, delay);
    s.duration = std::max(0.0f, duration);
    Strokes().push_back(s);
}
}  // namespace

void ScriptedInput::Tap(Vector2 position, float delay, float holdSeconds, int pointerId) {
    Add(pointerId, position, position, delay, holdSeconds);
}

void ScriptedInput::Swipe(Vector2 from, Vector2 to, float duration, float delay, int pointerId) {
    Add(pointerId, from, to, delay, duration);
}

bool ScriptedInput::IsIdle() {
    return Strokes().empty();
}

void ScriptedInput::Clear() {
    const double now = detail::Now();
    for (const auto& s : Strokes())
        if (s.down) PushPointer(detail::RawEvent::Type::Up, s.id, PointAt(s, now), now);
    Strokes().clear();
}

namespace detail {

void PlayScript(double now) {
    auto& strokes = Strokes();
    for (auto it = strokes.begin(); it != strokes.end();) {
        Stroke& s = *it;
        if (!s.down) {
            if (now + 1e-9 < s.start) {
                ++it;
                continue;
            }
            PushPointer(RawEvent::Type::Down, s.id, s.from, s.start);
            s.down = true;
            // The finger starts to move from the next frame, so its first frame reads `from`.
            if (now + 1e-9 < s.start + s.duration) {
                ++it;
                continue;
            }
        }
        const double end = s.start + s.duration;
        if (now + 1e-9 >= end) {
            if (!(s.from == s.to)) PushPointer(RawEvent::Type::Move, s.id, s.to, end);
            PushPointer(RawEvent::Type::Up, s.id, s.to, end);
            it = strokes.erase(it);
            continue;
        }
        if (!(s.from == s.to)) PushPointer(RawEvent::Type::Move, s.id, PointAt(s, now), now);
        ++it;
    }
}

void ClearScript() {
    Strokes().clear();
}

}  // namespace detail

}  // namespace Engine::Input
