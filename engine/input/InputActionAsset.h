#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace Engine::Input {

// Action maps built from a JSON description:
//   {"version": 1, "name": "...",
//    "maps": [{"name", "id", "actions": [{"name", "type": "Button"|"Value"|"PassThrough",
//              "id", "expectedControlType", "processors", "interactions",
//              "initialStateCheck"}],
//              "bindings": [{"name", "id", "path", "interactions", "processors", "groups",
//              "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional"}]}]}
class InputActionAsset {
public:
    InputActionAsset();
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // ArgumentException on malformed text (a binding naming an unknown action included).
    static std::unique_ptr<InputActionAsset> FromJson(const std::string& json);

    std::string name;

    InputActionMap* AddActionMap(const std::string& name);
    std::vector<InputActionMap*> actionMaps() const;
    InputActionMap* FindActionMap(const std::string& nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", an action name (first map that has it) or an action id.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    bool enabled() const;

    // Limits the bindings in use to those the mask matches (nullopt: all).
    std::optional<InputBinding> bindingMask;
    // Limits the bindings in use to these devices by name ("Touchscreen", "Keyboard").
    std::optional<std::vector<std::string>> devices;

    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
    void AddControlScheme(InputControlScheme scheme);
    // Index by name (case-insensitive), -1 when absent.
    int FindControlSchemeIndex(const std::string& name) const;

    bool Contains(const InputAction* action) const;
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;
    // Index (over bindings()) of the first binding the mask matches, its action in
    // `action`; -1 and null when none.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    // Whether a binding is in use under the mask and device list.
    bool BindingInUse(const InputBinding& binding) const;

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> controlSchemes_;
};

}  // namespace Engine::Input
