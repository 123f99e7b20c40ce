#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

// The game's input actions, built from the embedded description "Controls": the map
// "Touch" (PrimaryPosition, HoldTouch, PrimaryContact) and the map "Debug" (Spacebar),
// with the control scheme "Main".
class Controls {
public:
    using Context = Engine::Input::InputAction::CallbackContext;
    using Action = Engine::Input::InputAction;
    using Map = Engine::Input::InputActionMap;

    class ITouchActions {
    public:
        virtual ~ITouchActions() = default;
        virtual void OnPrimaryPosition(const Context& context) = 0;
        virtual void OnHoldTouch(const Context& context) = 0;
        virtual void OnPrimaryContact(const Context& context) = 0;
    };
    class IDebugActions {
    public:
        virtual ~IDebugActions() = default;
        virtual void OnSpacebar(const Context& context) = 0;
    };

    // A view of the map "Touch".
    class TouchActions {
    public:
        Action* PrimaryPosition = nullptr;
        Action* HoldTouch = nullptr;
        Action* PrimaryContact = nullptr;

        Map* Get() const { return map_; }
        void Enable();
        void Disable();
        bool enabled() const;
        // Registers an instance once (null and repeats are ignored): its handlers follow the
        // started, performed and canceled phases of the matching actions.
        void AddCallbacks(ITouchActions* instance);
        void RemoveCallbacks(ITouchActions* instance);
        // Forgets every registered instance, then adds this one.
        void SetCallbacks(ITouchActions* instance);

    private:
        friend class Controls;
        void Subscribe(ITouchActions* instance, bool add);
        Map* map_ = nullptr;
        std::vector<ITouchActions*> callbacks_;
    };

    // A view of the map "Debug".
    class DebugActions {
    public:
        Action* Spacebar = nullptr;

        Map* Get() const { return map_; }
        void Enable();
        void Disable();
        bool enabled() const;
        void AddCallbacks(IDebugActions* instance);
        void RemoveCallbacks(IDebugActions* instance);
        void SetCallbacks(IDebugActions* instance);

    private:
        friend class Controls;
        void Subscribe(IDebugActions* instance, bool add);
        Map* map_ = nullptr;
        std::vector<IDebugActions*> callbacks_;
    };

    // The embedded description.
    static const char* const kDescription;

    // ArgumentException when the description lacks a map or an action.
    Controls();
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    std::unique_ptr<Engine::Input::InputActionAsset> asset;
    TouchActions Touch;
    DebugActions Debug;

    void Enable();
    void Disable();
    // Destroys the asset; the views are empty afterwards.
    void Dispose();

    // Pass-through to the asset.
    std::optional<Engine::Input::InputBinding>& bindingMask();
    std::optional<std::vector<std::string>>& devices();
    const std::vector<Engine::Input::InputControlScheme>& controlSchemes() const;
    bool Contains(const Action* action) const;
    std::vector<Action*> actions() const;
    std::vector<Engine::Input::InputBinding> bindings() const;
    Action* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const Engine::Input::InputBinding& mask, Action*& action) const;
    // The scheme "Main", looked up once.
    const Engine::Input::InputControlScheme& MainScheme();

private:
    int mainSchemeIndex_ = -1;
};
