#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>

namespace Engine::Input {

namespace {
const char* const kFixedNames[] = {
    "",          "space",     "enter",      "escape",     "backspace",
    "tab",       "delete",    "leftArrow",  "rightArrow", "upArrow",
    "downArrow", "leftShift", "rightShift", "leftCtrl",   "rightCtrl",
};
constexpr int kFixedCount = static_cast<int>(sizeof(kFixedNames) / sizeof(kFixedNames[0]));

bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string KeyName(Key key) {
    const int k = static_cast<int>(key);
    if (k < kFixedCount) return kFixedNames[k];
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + (k - static_cast<int>(Key::A))));
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return "digit" + std::to_string(k - static_cast<int>(Key::Digit0));
    if (key >= Key::F1 && key <= Key::F12)
        return "f" + std::to_string(k - static_cast<int>(Key::F1) + 1);
    return "";
}

Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::None;
    if (IEquals(name, "return")) return Key::Enter;
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        if (IEquals(name, KeyName(static_cast<Key>(k)))) return static_cast<Key>(k);
    return Key::None;
}

}  // namespace Engine::Input
