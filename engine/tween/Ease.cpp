/*
 * Maps tween progress to an eased value and converts eases to and from text. EaseValue is a pure
 * function of its arguments, with the bounce and elastic curves in helpers that the in, out and
 * in-out variants share. The name table is indexed by the enum's integer value, so it serves both
 * directions of the text conversion.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::Tweening {

namespace {
constexpr float kPi = 3.14159265358979f;

// The order must match the Ease enum, because an index is cast straight to an Ease: entry 9 is
// OutCubic. A new ease needs its entry at the same position.
const char* const kNames[] = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

// Four parabolas in a row, each shifted to its own centre and raised so that it meets its
// neighbour at 1. At t = 0.5 the second applies: t becomes about -0.045 and the result is 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float period, bool in) {
    // The ends are fixed because the formula misses them slightly: with period 0.3 the out curve
    // would give about 1.0005 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float w = 2 * kPi / period;
    if (in) return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * w);
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * w) + 1;
}
}  // namespace

// Progress is not clamped here. Only the Back eases read s and only the Elastic ones read period.
float EaseValue(Ease ease, float t, float s, float period) {
    using std::pow;
    switch (ease) {
        // Unset is plain linear at this level; no default ease is looked up here.
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle, so the curve has no jump. At t = 0.75 the second
            // gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return pow(t, 4.0f);
        case Ease::OutQuart:
            return 1 - pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the start is set to exactly 0.
            return t <= 0 ? 0 : pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps the root from becoming NaN when t runs slightly past 1.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - pow(-2 * t + 2, 2.0f))) + 1) / 2;
        case Ease::InElastic:
            // Elastic divides by the period, so zero or a negative one is replaced by the default
            // first.
            return Elastic(t, period > 0 ? period : 0.3f, true);
        case Ease::OutElastic:
            return Elastic(t, period > 0 ? period : 0.3f, false);
        case Ease::InOutElastic: {
            const float p = period > 0 ? period : 0.45f;
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // The out-elastic curve on each half, the first half mirrored.
            return t < 0.5f ? (1 - Elastic(1 - 2 * t, p, false)) / 2
                            : (Elastic(2 * t - 1, p, false) + 1) / 2;
        }
        case Ease::InBack:
            // The negative term wins early on: with s = 1.70158, t = 0.5 gives about -0.088.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot. The larger
            // factor makes up for it, keeping the dip near 0.1 for s = 1.70158.
            const float c = s * 1.525f;
            return t < 0.5f ? (pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            // The out curve turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by an integer cast to Ease that names no enumerator; it is treated as linear.
    return t;
}

std::string EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "";
}

// Tries the text as an integer first, then as a name. `out` is written only on success, so a
// caller's preset value survives a failure.
bool TryParseEase(std::string_view text, Ease& out) {
    if (text.empty()) return false;
    int n = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must use up the whole text: "9" is OutCubic, while "9x" goes on to the name
    // search and fails there.
    if (ec == std::errc() && ptr == text.data() + text.size()) {
        if (n < 0 || n >= kCount) return false;
        out = static_cast<Ease>(n);
        return true;
    }
    for (int i = 0; i < kCount; ++i) {
        const std::string_view name = kNames[i];
        // Equal lengths are required before std::equal, which would otherwise read past the end of
        // a shorter text.
        if (name.size() != text.size()) continue;
        if (std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                // tolower is undefined for negative values, which a plain char may hold.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Engine::Tweening
