#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::Privacy::UI {

// One line of the consent screen: its text, what its link opens and its checkbox.
struct ConsentLineParameters {
    std::string text;
    std::function<void()> onLink;
    bool isChecked = false;
    bool visible = true;
};

}  // namespace Zantry::Moxel::Privacy::UI
