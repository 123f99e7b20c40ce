/*
 * Holds the actions and bindings of one map and finds actions by name or id. Each action is
 * allocated on its own, so pointers from AddAction survive growth of actions_. Bindings refer to
 * actions by text and are tied to them only when that text is passed to FindAction. The map keeps
 * no enabled flag: Enable and Disable go to each action, and enabled asks the actions.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"

namespace Engine::Input {

namespace {
bool IEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Ids may be written with or without braces.
std::string StripBraces(const std::string& id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}
}  // namespace

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)) {}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::AddAction(const std::string& name, InputActionType type) {
    if (name.empty()) throw ArgumentException("An action needs a name");
    // This also compares ids, so a name equal to another action's id in this map is refused.
    if (FindAction(name))
        throw ArgumentException("Map '" + name_ + "' already has an action '" + name + "'");
    actions_.push_back(std::make_unique<InputAction>(name, type));
    actions_.back()->map_ = this;
    return actions_.back().get();
}

void InputActionMap::AddBinding(InputBinding binding) {
    // The action name is not checked here; InputActionAsset::FromJson does that before it calls.
    bindings_.push_back(std::move(binding));
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> out;
    for (const auto& a : actions_) out.push_back(a.get());
    return out;
}

InputAction* InputActionMap::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    const std::string id = StripBraces(nameOrId);
    // The first action that fits wins. The test for an empty id keeps an empty search text from
    // matching actions without one.
    for (const auto& a : actions_)
        if (IEquals(a->name(), nameOrId) || (!a->id().empty() && StripBraces(a->id()) == id))
            return a.get();
    if (throwIfNotFound)
        throw ArgumentException("Cannot find action '" + nameOrId + "' in map '" + name_ + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const auto& a) { return a->enabled(); });
}

}  // namespace Engine::Input
