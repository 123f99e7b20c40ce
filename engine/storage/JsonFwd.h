#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Engine {

// JSON documents keep their members in document order (records are written in field
// order, configuration documents are walked in the order they came).
using Json = nlohmann::ordered_json;

struct JsonReadOptions {
    // Integer fields also take a float (rounded half to even) and a text holding a number;
    // float fields take a numeric text; text fields take a number or a boolean as its JSON
    // text. Off: a value of another kind fails the field.
    bool lenientValues = false;
    // A member that matches no field exactly matches one that differs only in case.
    bool caseInsensitiveKeys = false;
};

struct JsonWriteOptions {
    bool pretty = false;
    int indent = 4;
    // Enumerations listed with ENGINE_ENUM are written by member name instead of number.
    bool enumsAsNames = false;
};

// What went wrong while reading: one line per field that could not be read ("level:
// expected an integer, got string"). Fields not named here were read or left at their
// values.
struct JsonReadResult {
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
    explicit operator bool() const { return ok(); }
    // The errors joined with "; ".
    std::string ErrorText() const;
};

}  // namespace Engine
