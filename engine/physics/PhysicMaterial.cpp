/*
 * Reduces two surface values to the one a contact uses, by ranking the two requested modes and
 * applying the higher one.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {

namespace {
// The enum's numbers don't follow the ranking (Multiply is 1, Minimum is 2), so comparing them
// directly would let Minimum beat Multiply.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    // 0.6 with Average against 0.2 with Multiply gives Multiply, so 0.12. Equal ranks mean equal
    // modes, so swapping the two sides changes nothing.
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace Engine
