/*
 * Decides whether a binding fits a mask. Matches tests path, action, name, id and groups in turn,
 * skips those the mask leaves empty and stops at the first mismatch, so a default mask fits every
 * binding. The remaining fields take no part.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace Engine::Input {

namespace {
bool IEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string> Groups(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    // Empty pieces are dropped, so "Main;;Touch;" gives "Main" and "Touch".
    while (std::getline(ss, item, ';'))
        if (!item.empty()) out.push_back(item);
    return out;
}
}  // namespace

bool InputBinding::Matches(const InputBinding& b) const {
    if (!path.empty() && !IEquals(path, b.path)) return false;
    if (!action.empty() && !IEquals(action, b.action)) return false;
    // Name and id must agree in case too, unlike path, action and groups.
    if (!name.empty() && name != b.name) return false;
    if (!id.empty() && id != b.id) return false;
    // One shared group is enough: "Main;Touch" fits a binding in "touch".
    if (!groups.empty()) {
        const auto theirs = Groups(b.groups);
        bool any = false;
        for (const auto& g : Groups(groups))
            for (const auto& t : theirs)
                if (IEquals(g, t)) any = true;
        if (!any) return false;
    }
    return true;
}

}  // namespace Engine::Input
