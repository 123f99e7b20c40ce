#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Privacy::UI {

class PrivacyCanvas;

// The screens' container, the settings asset (main colour) and the texts document sent by
// the privacy service (none before its first answer).
struct IPrivacyUIManagerParameters {
    Engine::Ref<PrivacyCanvas> canvas;
    std::shared_ptr<const ZantrySettings> settings;
    std::optional<std::string> texts;
};

}  // namespace Zantry::Moxel::Privacy::UI
