/*
 * Holds references to its toggles and keeps one on at a time: a toggle coming on calls
 * NotifyToggleOn, which switches off the others that are on through SetIsOn, so their listeners
 * hear of it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::Register(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Empty references are swept out along with the toggle asked for.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Walks a copy, since a listener run by SetIsOn may register or unregister toggles and so
    // change toggles_.
    const auto snapshot = toggles_;
    for (const auto& t : snapshot)
        if (Toggle* other = t.Get(); other && other != toggle && other->isOn())
            other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool old = allowSwitchOff;
    allowSwitchOff = true;
    const auto snapshot = toggles_;
    for (const auto& t : snapshot)
        if (t) t->SetIsOn(false);
    allowSwitchOff = old;
}

}  // namespace Engine::UI
