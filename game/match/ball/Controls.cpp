/*
 * Parses an embedded JSON description into an input asset and offers its two action maps through
 * typed views. The constructor builds the asset and fills Touch and Debug with raw pointers into
 * it, so those pointers last no longer than the asset. Listeners register through a view, which
 * binds their methods to the started, performed and canceled phases of the matching actions and
 * remembers the instance so it can be unbound later. Dispose unbinds the listeners, empties the
 * views and then frees the asset, in that order.
 */
#include "game/match/ball/Controls.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

using Engine::Delegate;
using Engine::Input::InputActionAsset;

// The map and action names here are looked up by string in the constructor, and "Main" in
// MainScheme, so a rename has to be made in both places. A binding refers to its action by name
// too. PrimaryPosition and HoldTouch read the same touch position; HoldTouch differs by its Hold
// interaction.
const char* const Controls::kDescription = R"({
  "version": 1,
  "name": "Controls",
  "maps": [
    {"name": "Touch", "id": "6f1d6c2e-5a57-4c5e-9a57-0c7f3b1a2d01",
     "actions": [
       {"name": "PrimaryPosition", "type": "PassThrough",
        "id": "0b7a4f1e-1c2d-4e3f-8a9b-1c2d3e4f5a01", "expectedControlType": "Vector2",
        "processors": "", "interactions": "", "initialStateCheck": true},
       {"name": "HoldTouch", "type": "PassThrough",
        "id": "0b7a4f1e-1c2d-4e3f-8a9b-1c2d3e4f5a02", "expectedControlType": "Vector2",
        "processors": "", "interactions": "Hold", "initialStateCheck": true},
       {"name": "PrimaryContact", "type": "Button",
        "id": "0b7a4f1e-1c2d-4e3f-8a9b-1c2d3e4f5a03", "expectedControlType": "Button",
        "processors": "", "interactions": "", "initialStateCheck": false}],
     "bindings": [
       {"name": "", "id": "9c3e2d1a-7b6f-4a5e-8d9c-2b1a0f9e8d01",
        "path": "<Touchscreen>/primaryTouch/position", "interactions": "", "processors": "",
        "groups": "Main", "action": "PrimaryPosition", "isComposite": false,
        "isPartOfComposite": false},
       {"name": "", "id": "9c3e2d1a-7b6f-4a5e-8d9c-2b1a0f9e8d02",
        "path": "<Touchscreen>/primaryTouch/position", "interactions": "", "processors": "",
        "groups": "Main", "action": "HoldTouch", "isComposite": false,
        "isPartOfComposite": false},
       {"name": "", "id": "9c3e2d1a-7b6f-4a5e-8d9c-2b1a0f9e8d03",
        "path": "<Touchscreen>/primaryTouch/press", "interactions": "", "processors": "",
        "groups": "", "action": "PrimaryContact", "isComposite": false,
        "isPartOfComposite": false}]},
    {"name": "Debug", "id": "6f1d6c2e-5a57-4c5e-9a57-0c7f3b1a2d02",
     "actions": [
       {"name": "Spacebar", "type": "Button", "id": "0b7a4f1e-1c2d-4e3f-8a9b-1c2d3e4f5a04",
        "expectedControlType": "Button", "processors": "", "interactions": "",
        "initialStateCheck": false}],
     "bindings": [
       {"name": "", "id": "9c3e2d1a-7b6f-4a5e-8d9c-2b1a0f9e8d04", "path": "<Keyboard>/space",
        "interactions": "", "processors": "", "groups": "", "action": "Spacebar",
        "isComposite": false, "isPartOfComposite": false}]}],
  "controlSchemes": [{"name": "Main", "bindingGroup": "Main", "devices": []}]
})";

namespace {

using Handler = Delegate<void(const Controls::Context&)>;

// Adds or removes one handler on the three phases of an action, so the listener must tell the
// phases apart from the context. A null action, as in an emptied view, is skipped.
void Follow(Engine::Input::InputAction* action, const Handler& handler, bool add) {
    if (!action) return;
    // The loop runs over addresses so that the action's own phase lists change and not copies of
    // them.
    for (auto* phase : {&action->started, &action->performed, &action->canceled}) {
        if (add)
            phase->Add(handler);
        else
            phase->Remove(handler);
    }
}

}  // namespace

// The asset is created in the initializer list because the lookups below need it. Passing true
// makes a missing name throw here instead of leaving a null pointer in a view. If that happens the
// destructor does not run, but the unique_ptr member still frees the asset.
Controls::Controls() : asset(InputActionAsset::FromJson(kDescription)) {
    Touch.map_ = asset->FindActionMap("Touch", true);
    Touch.PrimaryPosition = Touch.map_->FindAction("PrimaryPosition", true);
    Touch.HoldTouch = Touch.map_->FindAction("HoldTouch", true);
    Touch.PrimaryContact = Touch.map_->FindAction("PrimaryContact", true);
    Debug.map_ = asset->FindActionMap("Debug", true);
    Debug.Spacebar = Debug.map_->FindAction("Spacebar", true);
}

// Dispose may already have run, as it has when InputManager::OnDestroy called it; the second run
// finds empty lists and null pointers and does nothing.
Controls::~Controls() {
    Dispose();
}

// Goes through the asset and not a single map; Touch.Enable and Debug.Enable switch one map. Has
// no effect after Dispose.
void Controls::Enable() {
    if (asset) asset->Enable();
}
void Controls::Disable() {
    if (asset) asset->Disable();
}

void Controls::Dispose() {
    // Unbinding comes first because it needs the action pointers, which the next step clears.
    // SetCallbacks with null removes the registered instances and adds none.
    Touch.SetCallbacks(nullptr);
    Debug.SetCallbacks(nullptr);
    // Fresh views replace the old ones before the asset goes, so no view is left pointing into
    // freed actions.
    Touch = TouchActions{};
    Debug = DebugActions{};
    asset.reset();
}

// Returns a reference into the asset, so it must be called before Dispose and the reference must
// not be kept past it. The same holds for devices and controlSchemes.
std::optional<Engine::Input::InputBinding>& Controls::bindingMask() {
    return asset->bindingMask;
}
std::optional<std::vector<std::string>>& Controls::devices() {
    return asset->devices;
}
const std::vector<Engine::Input::InputControlScheme>& Controls::controlSchemes() const {
    return asset->controlSchemes();
}
// After Dispose this answers false, and actions and bindings answer with empty lists.
bool Controls::Contains(const Action* action) const {
    return asset && asset->Contains(action);
}
std::vector<Controls::Action*> Controls::actions() const {
    return asset ? asset->actions() : std::vector<Action*>{};
}
std::vector<Engine::Input::InputBinding> Controls::bindings() const {
    return asset ? asset->bindings() : std::vector<Engine::Input::InputBinding>{};
}
// Needs a live asset, as does FindBinding.
Controls::Action* Controls::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    return asset->FindAction(nameOrId, throwIfNotFound);
}
int Controls::FindBinding(const Engine::Input::InputBinding& mask, Action*& action) const {
    return asset->FindBinding(mask, action);
}

// The index is cached, not the scheme. It starts at -1, so the first call searches and later calls
// go straight to the list; with the one scheme described above the index is 0. A failed search
// leaves it negative and ends in the exception.
const Engine::Input::InputControlScheme& Controls::MainScheme() {
    if (mainSchemeIndex_ == -1) mainSchemeIndex_ = asset->FindControlSchemeIndex("Main");
    if (mainSchemeIndex_ < 0)
        throw Engine::ArgumentException("Controls: no control scheme \"Main\"");
    return asset->controlSchemes()[static_cast<size_t>(mainSchemeIndex_)];
}

// ---- Touch ----

void Controls::TouchActions::Enable() {
    // The map pointer is null once Dispose has emptied the view; the call then does nothing, and
    // enabled reports false.
    if (map_) map_->Enable();
}
void Controls::TouchActions::Disable() {
    if (map_) map_->Disable();
}
bool Controls::TouchActions::enabled() const {
    return map_ && map_->enabled();
}

// Pairs each action with the interface method of the same name. Removal binds a new handler from
// the same instance and method, so it relies on such handlers comparing equal. A new action in
// this map needs a line here as well as in the constructor.
void Controls::TouchActions::Subscribe(ITouchActions* instance, bool add) {
    Follow(PrimaryPosition, Handler::Bind(instance, &ITouchActions::OnPrimaryPosition), add);
    Follow(HoldTouch, Handler::Bind(instance, &ITouchActions::OnHoldTouch), add);
    Follow(PrimaryContact, Handler::Bind(instance, &ITouchActions::OnPrimaryContact), add);
}

// The list holds raw pointers and owns nothing, so an instance must be removed before it is
// destroyed. The duplicate check keeps one event from reaching the same instance twice.
void Controls::TouchActions::AddCallbacks(ITouchActions* instance) {
    if (!instance || std::find(callbacks_.begin(), callbacks_.end(), instance) != callbacks_.end())
        return;
    callbacks_.push_back(instance);
    Subscribe(instance, true);
}

// An instance that is not in the list, null included, is ignored, so handlers are removed only for
// an earlier AddCallbacks.
void Controls::TouchActions::RemoveCallbacks(ITouchActions* instance) {
    auto it = std::find(callbacks_.begin(), callbacks_.end(), instance);
    if (it == callbacks_.end()) return;
    callbacks_.erase(it);
    Subscribe(instance, false);
}

void Controls::TouchActions::SetCallbacks(ITouchActions* instance) {
    // Iterates over a copy because RemoveCallbacks erases from callbacks_, which would invalidate
    // the loop's iterators.
    for (ITouchActions* registered : std::vector<ITouchActions*>(callbacks_))
        RemoveCallbacks(registered);
    // With A and B registered, SetCallbacks(B) removes both and adds B again, leaving just B. Null
    // leaves the list empty.
    AddCallbacks(instance);
}

// ---- Debug ----

void Controls::DebugActions::Enable() {
    if (map_) map_->Enable();
}
void Controls::DebugActions::Disable() {
    if (map_) map_->Disable();
}
bool Controls::DebugActions::enabled() const {
    return map_ && map_->enabled();
}

// The same add-or-remove step as in TouchActions, for the single action of this map.
void Controls::DebugActions::Subscribe(IDebugActions* instance, bool add) {
    Follow(Spacebar, Handler::Bind(instance, &IDebugActions::OnSpacebar), add);
}

// Follows the rules of the Touch view: null and repeats are ignored, and the caller keeps
// ownership.
void Controls::DebugActions::AddCallbacks(IDebugActions* instance) {
    if (!instance || std::find(callbacks_.begin(), callbacks_.end(), instance) != callbacks_.end())
        return;
    callbacks_.push_back(instance);
    Subscribe(instance, true);
}

// The list entry and the handlers go together, so a later AddCallbacks of the same instance binds
// it again.
void Controls::DebugActions::RemoveCallbacks(IDebugActions* instance) {
    auto it = std::find(callbacks_.begin(), callbacks_.end(), instance);
    if (it == callbacks_.end()) return;
    callbacks_.erase(it);
    Subscribe(instance, false);
}

void Controls::DebugActions::SetCallbacks(IDebugActions* instance) {
    // The copy is needed here too, since the loop body shrinks callbacks_.
    for (IDebugActions* registered : std::vector<IDebugActions*>(callbacks_))
        RemoveCallbacks(registered);
    AddCallbacks(instance);
}
