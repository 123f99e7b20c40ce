#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The skill-tree tab. Until its screen comes, showing and hiding its root is all it does.
class SkillTreeUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> skillTreeUI;  // the screen root

    virtual void Show(bool value);
};
