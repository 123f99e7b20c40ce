#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/JsonFwd.h"

namespace Zantry::Moxel::Core::Utils {

struct DeepValue;
// A JSON array as plain values.
using DeepList = std::vector<DeepValue>;
// A JSON object as plain values, members in document order.
using DeepDictionary = std::vector<std::pair<std::string, DeepValue>>;

// One plain value read from JSON.
struct DeepValue {
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, DeepList,
                 DeepDictionary>
        value;

    bool operator==(const DeepValue&) const = default;
};

// Reads JSON into plain values: objects into dictionaries, arrays into lists, integers into
// 32-bit integers when they fit and 64-bit ones otherwise, anything else into its plain
// value. It only reads.
class DeepObjectConverter {
public:
    static DeepValue Read(const ::Engine::Json& json);
    // Always an InvalidOperationException: the converter does not write.
    [[noreturn]] static void Write(const DeepValue& value);
};

}  // namespace Zantry::Moxel::Core::Utils
