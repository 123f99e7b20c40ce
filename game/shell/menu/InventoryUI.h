#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The inventory tab. Until its screen comes, showing and hiding its root is all it does.
class InventoryUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> inventoryUI;  // the screen root

    virtual void Show(bool value);
};
