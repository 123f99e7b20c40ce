#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {
class Label;
}

namespace Zantry::Moxel::Build {

// On a rich-text label: a click on one of its <link="id"> runs opens the id as an address;
// a click anywhere else does nothing. The label's text is taken as one line.
class HyperLinkOpener : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    // The link under a point of the label's rectangle (local, pivot at the origin).
    static std::optional<std::string> LinkAt(const Engine::UI::Label& label,
                                             Engine::Vector2 localPoint);
};

}  // namespace Zantry::Moxel::Build
