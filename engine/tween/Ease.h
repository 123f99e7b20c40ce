#pragma once

#include <string>
#include <string_view>

namespace Engine::Tweening {

// The standard eases. The integer values are stable (designer data stores them).
enum class Ease : int {
    Unset = 0,  // the default ease (Tweens::defaultEase)
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Progress 0..1 mapped through the ease (Back and Elastic leave 0..1 on the way).
// `overshoot` is the Back eases' overshoot; `period` the Elastic eases' (0: their default).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// "OutCubic" for Ease::OutCubic.
std::string EaseName(Ease ease);
// By name, case-insensitive ("OutCubic", "outcubic"), or by its integer as text ("9").
bool TryParseEase(std::string_view text, Ease& out);

}  // namespace Engine::Tweening
