#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zantry::Moxel {

// A value of a JSON document read into plain types: objects become dictionaries and arrays
// lists, recursively; whole numbers are int64_t (uint64_t only above its range).
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> value;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // The text, or null when the value is not a text.
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const Object* AsObject() const { return std::get_if<Object>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    bool operator==(const JsonValue&) const = default;
};

using JsonDictionary = JsonValue::Object;

// Small helpers for JSON texts built or read by hand.
class JsonUtils {
public:
    // The members of a JSON object; an empty dictionary for an empty text. Malformed JSON
    // throws the parser's exception; a document that is not an object throws
    // Engine::FormatException.
    static JsonDictionary DeserializeAsDictionary(std::string_view json);

    // Appends a member before the last closing brace: ,"key":"value"}. Key and text value are
    // written as JSON strings, so quotes, backslashes and control characters are escaped.
    // The double is written culture-free ("2.5" whatever the device's locale). A text
    // without "}" throws Engine::ArgumentOutOfRangeException.
    static std::string AddToJson(std::string_view json, std::string_view key,
                                 std::string_view value);
    static std::string AddToJson(std::string_view json, std::string_view key, const char* value) {
        return AddToJson(json, key, std::string_view(value));
    }
    static std::string AddToJson(std::string_view json, std::string_view key, int32_t value);
    static std::string AddToJson(std::string_view json, std::string_view key, double value);

    // The text with its last occurrence of oldValue replaced; unchanged when there is none.
    static std::string ReplaceLastOccurrence(std::string_view json, std::string_view oldValue,
                                             std::string_view newValue);
};

}  // namespace Zantry::Moxel
