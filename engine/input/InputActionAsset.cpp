/*
 * Builds an asset of action maps from a JSON description and answers lookups across those maps.
 * FromJson adds each map, then its actions, then its bindings, so that a binding can be checked
 * against actions already present; control schemes come last. Lookups and the enable calls walk
 * maps_ in the order of adding and hand the work to each map. The asset owns its maps through
 * unique_ptr, so the raw pointers it returns stay valid as more maps are added and end with the
 * asset. BindingInUse applies bindingMask and devices to a binding without changing it.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/input/InputControls.h"
#include "engine/storage/JsonUtility.h"

namespace Engine::Input {

namespace {
bool IEquals(const std::string& a, const std::string& b) {
    // The sizes must be compared first: this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, and a plain char
               // may be negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Brings "{a1}" and "a1" to the same text "a1". Text with a brace on one side only, or a single
// character, comes back as it is.
std::string StripBraces(const std::string& id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}

// A missing key and an explicit null both read as "", so callers can't tell them from an empty
// string. Another type is refused instead of converted: "name": 5 throws.
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return "";
    if (!it->is_string())
        throw ArgumentException(std::string("Input actions: '") + key + "' must be a string");
    return it->get<std::string>();
}

bool Flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_boolean())
        throw ArgumentException(std::string("Input actions: '") + key + "' must be true or false");
    return it->get<bool>();
}

const nlohmann::json& List(const nlohmann::json& j, const char* key) {
    // List returns a reference, so the stand-by empty list has to outlive the call; callers can
    // then loop over an absent key without a special case. Otherwise the reference points into j
    // and lives only as long as j does.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array())
        throw ArgumentException(std::string("Input actions: '") + key + "' must be a list");
    return *it;
}

InputActionType ParseType(const std::string& text) {
    // An action without a type counts as Value; an unknown word throws, so a misspelt type can't
    // pass as the default.
    if (text.empty() || IEquals(text, "Value")) return InputActionType::Value;
    if (IEquals(text, "Button")) return InputActionType::Button;
    if (IEquals(text, "PassThrough")) return InputActionType::PassThrough;
    throw ArgumentException("Input actions: unknown action type '" + text + "'");
}
}  // namespace

InputActionAsset::InputActionAsset() = default;

InputActionAsset::~InputActionAsset() = default;

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& json) {
    nlohmann::json doc = JsonUtility::ParseOrDiscard<nlohmann::json>(json);
    // Two failures meet here: text that can't be parsed, and valid JSON whose top level is not an
    // object, such as "[]".
    if (doc.is_discarded() || !doc.is_object())
        throw ArgumentException("Input actions: the description is not a JSON object");
    // From here on a throw frees the half-built asset through the unique_ptr, so a caller gets a
    // whole asset or none.
    auto asset = std::make_unique<InputActionAsset>();
    asset->name = Text(doc, "name");
    for (const auto& m : List(doc, "maps")) {
        if (!m.is_object()) throw ArgumentException("Input actions: a map must be an object");
        // AddActionMap throws on an empty or taken name, which makes "name" mandatory for a map
        // although Text accepts its absence.
        InputActionMap* map = asset->AddActionMap(Text(m, "name"));
        map->id_ = Text(m, "id");
        for (const auto& a : List(m, "actions")) {
            if (!a.is_object())
                throw ArgumentException("Input actions: an action must be an object");
            InputAction* action = map->AddAction(Text(a, "name"), ParseType(Text(a, "type")));
            action->id_ = Text(a, "id");
            action->expectedControlType_ = Text(a, "expectedControlType");
            action->processors_ = Text(a, "processors");
            action->interactions_ = Text(a, "interactions");
            action->initialStateCheck_ = Flag(a, "initialStateCheck");
        }
        // Bindings are read after the map's whole action list, since the check below looks actions
        // up in the map.
        for (const auto& b : List(m, "bindings")) {
            if (!b.is_object())
                throw ArgumentException("Input actions: a binding must be an object");
            InputBinding binding;
            binding.id = Text(b, "id");
            binding.name = Text(b, "name");
            binding.path = Text(b, "path");
            binding.interactions = Text(b, "interactions");
            binding.processors = Text(b, "processors");
            binding.groups = Text(b, "groups");
            binding.action = Text(b, "action");
            binding.isComposite = Flag(b, "isComposite");
            binding.isPartOfComposite = Flag(b, "isPartOfComposite");
            // The lookup covers this map only, and takes a name in any case or an id. A binding
            // with no action is accepted.
            if (!binding.action.empty() && !map->FindAction(binding.action))
                throw ArgumentException("Input actions: a binding of map '" + map->name() +
                                        "' names the unknown action '" + binding.action + "'");
            map->AddBinding(std::move(binding));
        }
    }
    for (const auto& s : List(doc, "controlSchemes")) {
        if (!s.is_object())
            throw ArgumentException("Input actions: a control scheme must be an object");
        InputControlScheme scheme;
        scheme.name = Text(s, "name");
        scheme.bindingGroup = Text(s, "bindingGroup");
        for (const auto& d : List(s, "devices")) {
            if (!d.is_object()) throw ArgumentException("Input actions: bad device requirement");
            scheme.deviceRequirements.push_back({Text(d, "devicePath"), Flag(d, "isOptional")});
        }
        asset->AddControlScheme(std::move(scheme));
    }
    return asset;
}

InputActionMap* InputActionAsset::AddActionMap(const std::string& mapName) {
    if (mapName.empty()) throw ArgumentException("An action map needs a name");
    // FindActionMap compares ids as well, so a new name equal to an existing map's id is refused
    // too.
    if (FindActionMap(mapName))
        throw ArgumentException("The asset already has a map '" + mapName + "'");
    maps_.push_back(std::make_unique<InputActionMap>(mapName));
    // A plain back pointer without ownership. It can't go stale by a move, because the asset is
    // neither copyable nor movable.
    maps_.back()->asset_ = this;
    return maps_.back().get();
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> out;
    for (const auto& m : maps_) out.push_back(m.get());
    return out;
}

// Returns the first map that fits by name or by id. Names ignore case, ids don't: with an id "m2",
// "{m2}" finds the map and "M2" does not. Maps without an id are left out of the id test, or an
// empty search text would match them.
InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId,
                                                bool throwIfNotFound) const {
    const std::string id = StripBraces(nameOrId);
    for (const auto& m : maps_)
        if (IEquals(m->name(), nameOrId) || (!m->id().empty() && StripBraces(m->id()) == id))
            return m.get();
    if (throwIfNotFound)
        throw ArgumentException("Cannot find action map '" + nameOrId + "' in '" + name + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    // Only the first slash splits the text: "Debug/a/b" looks for the action "a/b" in the map
    // "Debug". Either half may be an id. Text with a slash is never tried as a plain action name
    // in all maps.
    const size_t slash = nameOrId.find('/');
    if (slash != std::string::npos) {
        if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
    } else {
        for (const auto& m : maps_)
            if (InputAction* a = m->FindAction(nameOrId)) return a;
    }
    // An unknown map and an unknown action in a known map both end here, with the same message.
    if (throwIfNotFound)
        throw ArgumentException("Cannot find action '" + nameOrId + "' in '" + name + "'");
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    // One enabled action in one map is enough, so this can be true while other maps are off. An
    // asset without maps is not enabled.
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& m) { return m->enabled(); });
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    controlSchemes_.push_back(std::move(scheme));
}

int InputActionAsset::FindControlSchemeIndex(const std::string& schemeName) const {
    // With equal names the first scheme added wins; AddControlScheme appends without comparing
    // names.
    for (size_t i = 0; i < controlSchemes_.size(); ++i)
        if (IEquals(controlSchemes_[i].name, schemeName)) return static_cast<int>(i);
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    if (!action) return false;
    // Compares addresses and does not read through the pointer, so an action of another asset just
    // gives false.
    for (const auto& m : maps_)
        for (InputAction* a : m->actions())
            if (a == action) return true;
    return false;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> out;
    for (const auto& m : maps_) {
        auto here = m->actions();
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> out;
    // These are copies, so editing them leaves the maps alone. Their order, map by map, is the
    // numbering that FindBinding returns.
    for (const auto& m : maps_) out.insert(out.end(), m->bindings().begin(), m->bindings().end());
    return out;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    // The count runs on across maps and does not restart: after a first map with three bindings,
    // the second map's first binding has index 3.
    int index = 0;
    for (const auto& m : maps_) {
        for (const auto& b : m->bindings()) {
            if (mask.Matches(b)) {
                // Looked up in the map that holds the binding, as another map may have an action
                // of the same name. The result can be null beside a valid index when the binding
                // names no action.
                action = m->FindAction(b.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

bool InputActionAsset::BindingInUse(const InputBinding& binding) const {
    // The mask and the device list both have to accept the binding; one that isn't set accepts
    // everything.
    if (bindingMask && !bindingMask->Matches(binding)) return false;
    if (devices) {
        // The path is resolved first, so "<Mouse>/leftButton" counts as "Touchscreen" and is let
        // in by that name, not by "Mouse". A list that is set but empty lets no binding through.
        const std::string device = detail::ResolvePath(binding.path).device;
        return std::any_of(devices->begin(), devices->end(),
                           [&](const std::string& d) { return IEquals(d, device); });
    }
    return true;
}

}  // namespace Engine::Input
