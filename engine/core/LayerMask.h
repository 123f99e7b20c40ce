#pragma once

#include <initializer_list>
#include <string>

namespace Engine {

// Layer names by index (0..31); the content defines the game's own.
struct LayerMask {
    int value = -1;                                   // every layer
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    static void Define(int layer, const std::string& name);
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)); }
};

}  // namespace Engine
