#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Children from left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace Engine::UI
