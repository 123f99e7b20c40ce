/*
 * Reads a JSON object into nested plain values and adds to or edits JSON texts by hand. Reading
 * parses the text once and then copies the parsed tree recursively into JsonValue. The appenders
 * do not parse at all: they search for the last closing brace and splice an already serialised
 * member in front of it, so their result is valid JSON only if their input was.
 */
#include "sdk/startup/settings/JsonUtils.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/NumberFormat.h"

namespace Zantry::Moxel {

namespace {
using Json = nlohmann::json;

JsonValue Convert(const Json& j) {
    JsonValue out;
    switch (j.type()) {
        case Json::value_t::boolean:
            out.value = j.get<bool>();
            break;
        case Json::value_t::number_integer:
            out.value = j.get<int64_t>();
            break;
        // The parser gives a non-negative whole number as unsigned, so 3 arrives here and is
        // stored as int64_t 3, while 9223372036854775808 stays uint64_t.
        case Json::value_t::number_unsigned:
            // Whole numbers read as signed unless they do not fit.
            if (j.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX))
                out.value = j.get<int64_t>();
            else
                out.value = j.get<uint64_t>();
            break;
        case Json::value_t::number_float:
            out.value = j.get<double>();
            break;
        case Json::value_t::string:
            out.value = j.get<std::string>();
            break;
        case Json::value_t::array: {
            JsonValue::Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(Convert(e));
            out.value = std::move(a);
            break;
        }
        case Json::value_t::object: {
            JsonValue::Object o;
            for (auto it = j.begin(); it != j.end(); ++it) o[it.key()] = Convert(it.value());
            out.value = std::move(o);
            break;
        }
        // A JSON null ends here and leaves the variant at monostate, which IsNull reports.
        default:
            break;
    }
    return out;
}

// With the replace handler, bytes that are not valid UTF-8 become the replacement character, where
// the default handler would throw.
std::string Quoted(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Puts `member` ("key":value) in place of the last closing brace.
std::string Append(std::string_view json, std::string_view key, const std::string& value) {
    // The search is purely textual: in [{"a":1}] the member goes into the inner object, and the
    // "]" behind the brace is copied back at the end.
    const size_t brace = json.rfind('}');
    if (brace == std::string_view::npos)
        throw Engine::ArgumentOutOfRangeException(
            "The JSON text has no closing brace. (Parameter 'startIndex')");
    // An object without members takes no separating comma.
    const std::string_view head = json.substr(0, brace);
    const size_t last = head.find_last_not_of(" \t\r\n");
    const bool empty = last != std::string_view::npos && head[last] == '{';
    std::string out(json.substr(0, brace));
    if (!empty) out += ",";
    out += Quoted(key);
    out += ":";
    out += value;
    out += "}";
    out.append(json.substr(brace + 1));
    return out;
}
}  // namespace

JsonDictionary JsonUtils::DeserializeAsDictionary(std::string_view json) {
    if (json.empty()) return {};
    const Json j = Engine::JsonUtility::ParseOrThrow<Json>(json);
    // Without this check std::get below would throw std::bad_variant_access for a text such as
    // [1,2].
    if (!j.is_object()) throw Engine::FormatException("The JSON text is not an object.");
    JsonValue converted = Convert(j);
    return std::get<JsonValue::Object>(std::move(converted.value));
}

std::string JsonUtils::AddToJson(std::string_view json, std::string_view key,
                                 std::string_view value) {
    return Append(json, key, Quoted(value));
}

std::string JsonUtils::AddToJson(std::string_view json, std::string_view key, int32_t value) {
    return Append(json, key, std::to_string(value));
}

std::string JsonUtils::AddToJson(std::string_view json, std::string_view key, double value) {
    // Looked up on the first call and kept; passing it explicitly makes the result independent of
    // the current culture.
    static const Engine::CultureInfo& enUs = []() -> const Engine::CultureInfo& {
        const Engine::CultureInfo* c = Engine::CultureInfo::Find("en-US");
        return c ? *c : Engine::CultureInfo::InvariantCulture();
    }();
    return Append(json, key, Engine::NumberFormat::ToString(value, "", enUs));
}

std::string JsonUtils::ReplaceLastOccurrence(std::string_view json, std::string_view oldValue,
                                             std::string_view newValue) {
    // An empty oldValue counts as not found, since rfind would match it at the end and newValue
    // would be appended.
    const size_t at = oldValue.empty() ? std::string_view::npos : json.rfind(oldValue);
    if (at == std::string_view::npos) return std::string(json);
    std::string out(json.substr(0, at));
    out += newValue;
    out.append(json.substr(at + oldValue.size()));
    return out;
}

}  // namespace Zantry::Moxel
