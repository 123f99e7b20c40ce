#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Children from top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Engine::UI
