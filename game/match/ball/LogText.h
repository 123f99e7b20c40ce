#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"

// Numbers and vectors in the match's debug lines: the shortest text of a float, vectors with
// two decimals ("(0.00, 0.50, 1.00)"), whatever the device's culture.
namespace BallLogText {

inline std::string Number(float value) {
    return Engine::NumberFormat::ToString(value, {}, Engine::CultureInfo::InvariantCulture());
}

inline std::string Fixed2(float value) {
    return Engine::NumberFormat::ToString(value, "F2", Engine::CultureInfo::InvariantCulture());
}

inline std::string Vector(Engine::Vector3 v) {
    return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")";
}

}  // namespace BallLogText
