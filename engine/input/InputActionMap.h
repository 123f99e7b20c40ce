/*
 * Declares a named group of actions with the bindings that drive them, owned by the map and usable
 * with or without an asset.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace Engine::Input {

// A forward declaration is enough for the back pointer, and the asset's header includes this one.
class InputActionAsset;

class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    ~InputActionMap();
    // Actions point back to their map, so a copy would need its own actions and pointers.
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }

    InputAction* AddAction(const std::string& name, InputActionType type);
    void AddBinding(InputBinding binding);

    std::vector<InputAction*> actions() const;
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // By name (case-insensitive) or id; ArgumentException when asked to throw.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // True when any action of the map is enabled.
    bool enabled() const;

private:
    // The asset sets id_ and asset_ after construction; there are no public setters.
    friend class InputActionAsset;
    std::string name_;
    std::string id_;
    // Stays null for a map that was not added through an asset.
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

}  // namespace Engine::Input
