/*
 * Keeps one process-wide table of 32 layer names and translates between names, indices and bit
 * masks.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without the test for an empty name, "" would match slot
    // 3 of the starting table.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && Names()[i] == name) return i;
    return -1;
}
std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}
int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. With the starting names, Water and UI give 16 + 32 = 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}
void LayerMask::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[layer] = name;
}

}  // namespace Engine
