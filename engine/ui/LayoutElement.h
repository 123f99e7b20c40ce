#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Sizes a layout group gives its object. A negative value means "not set": the object's
// own size is used.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace Engine::UI
