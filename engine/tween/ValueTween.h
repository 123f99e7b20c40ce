#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

namespace detail {
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace detail

// A tween of a value read by a getter and written by a setter (float, Vector2, Vector3 or
// Color). The start is the getter's value when the delay ends, unless From fixes it.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    ValueTween& From(T start) {
        start_ = start;
        fixedStart_ = true;
        return *this;
    }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Capture() override {
        if (!fixedStart_ && get_) start_ = get_();
    }
    void Apply(float eased) override {
        if (set_) set_(eased == 1.0f ? end_ : detail::LerpUnclamped(start_, end_, eased));
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
    bool fixedStart_ = false;
};

}  // namespace Engine::Tweening
