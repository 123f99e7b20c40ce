#pragma once

#include <string>

namespace Engine::Input {

// One binding of an action to a control path ("<Touchscreen>/position"). Used as a mask
// too: a mask matches a binding when each of its non-empty fields matches.
struct InputBinding {
    std::string id;
    std::string name;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // ';'-separated binding groups
    std::string action;  // the action's name
    bool isComposite = false;
    bool isPartOfComposite = false;

    static InputBinding MaskByGroup(const std::string& group) {
        InputBinding b;
        b.groups = group;
        return b;
    }
    bool Matches(const InputBinding& binding) const;
};

}  // namespace Engine::Input
