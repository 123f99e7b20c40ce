/*
 * Plain record of a control scheme, filled by InputActionAsset::FromJson.
 */
#pragma once

#include <string>
#include <vector>

namespace Engine::Input {

struct InputControlScheme {
    // FromJson fills this by position, so the field order matters.
    struct DeviceRequirement {
        std::string controlPath;
        bool isOptional = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;
};

}  // namespace Engine::Input
