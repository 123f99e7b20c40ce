#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

// How two surfaces' values mix at a contact. When the two materials ask for different
// modes the later one in this order wins: Average, Minimum, Multiply, Maximum.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Surface values shared by colliders. Changes apply to contacts that start afterwards.
class PhysicMaterial : public Object {
public:
    PhysicMaterial() : Object("PhysicMaterial") {}
    explicit PhysicMaterial(std::string materialName) : Object(std::move(materialName)) {}

    // The simulation has one friction coefficient per contact; it uses dynamicFriction.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);
};

}  // namespace Engine
