#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/DateTime.h"
#include "engine/storage/Guid.h"
#include "engine/storage/JsonFwd.h"
#include "engine/storage/Record.h"

namespace Engine {

namespace detail {

class JsonReader {
public:
    JsonReader(const JsonReadOptions& options, JsonReadResult& result)
        : options(options), result(result) {}
    // Records the failure of the value at the current path; always false.
    bool Fail(const std::string& message);

    const JsonReadOptions& options;
    JsonReadResult& result;
    std::string path;
};

// Appends a member name or an index to the reader's path for a scope.
class JsonPathScope {
public:
    JsonPathScope(JsonReader& r, std::string_view member) : r_(r), size_(r.path.size()) {
        if (!r.path.empty()) r.path.push_back('.');
        r.path += member;
    }
    JsonPathScope(JsonReader& r, size_t index) : r_(r), size_(r.path.size()) {
        r.path += "[" + std::to_string(index) + "]";
    }
    ~JsonPathScope() { r_.path.resize(size_); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonReader& r_;
    size_t size_;
};

std::string JsonKindName(const Json& j);
bool ReadJsonInt64(const Json& j, JsonReader& r, int64_t min, int64_t max, int64_t& out);
bool ReadJsonUInt64(const Json& j, JsonReader& r, uint64_t max, uint64_t& out);
bool ReadJsonDouble(const Json& j, JsonReader& r, double& out);
bool ReadJsonText(const Json& j, JsonReader& r, std::string& out);
bool ReadJsonDateTime(const Json& j, JsonReader& r, DateTime& out);
bool ReadJsonGuid(const Json& j, JsonReader& r, Guid& out);
const Json* FindJsonMember(const Json& object, std::string_view name, bool ignoreCase);
// A float as the shortest decimal that reads back to it (0.1f is 0.1, not 0.100000001).
Json JsonFloat(float value);

// Reads `j` into `value`. A value of the wrong kind records an error and leaves `value` as
// it was; a nested record is read field by field, each failing on its own.
template <class T>
bool ReadJson(const Json& j, T& value, JsonReader& r) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return r.Fail("expected a boolean, got " + JsonKindName(j));
        value = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t v = 0;
        if (!ReadJsonInt64(j, r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
            return false;
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t v = 0;
        if (!ReadJsonUInt64(j, r, std::numeric_limits<T>::max(), v)) return false;
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!ReadJsonDouble(j, r, v)) return false;
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadJsonText(j, r, value);
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_string()) {
            auto e = EnumParse<T>(j.get_ref<const std::string&>(), true);
            if (!e) return r.Fail("\"" + j.get<std::string>() + "\" names no member");
            value = *e;
            return true;
        }
        int64_t v = 0;
        if (!ReadJsonInt64(j, r, std::numeric_limits<int64_t>::min(),
                           std::numeric_limits<int64_t>::max(), v))
            return false;
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ReadJsonDateTime(j, r, value);
    } else if constexpr (std::is_same_v<T, Guid>) {
        return ReadJsonGuid(j, r, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = j;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type v{};
        if (!ReadJson(j, v, r)) return false;
        value = std::move(v);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if constexpr (std::is_abstract_v<E> || !std::is_default_constructible_v<E>) {
            // JSON carries no type names, so nothing says which derived type to make.
            return r.Fail("cannot read a value of an abstract type");
        } else {
            auto p = std::make_shared<E>();
            if (!ReadJson(j, *p, r)) return false;
            value = std::move(p);
            return true;
        }
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_array()) return r.Fail("expected an array, got " + JsonKindName(j));
        T out;
        out.reserve(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            JsonPathScope scope(r, i);
            typename T::value_type e{};
            ok = ReadJson(j[i], e, r) && ok;
            out.push_back(std::move(e));
        }
        if (!ok) return false;
        value = std::move(out);
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) return r.Fail("expected an array, got " + JsonKindName(j));
        if (j.size() != value.size())
            return r.Fail("expected " + std::to_string(value.size()) + " elements, got " +
                          std::to_string(j.size()));
        T out = value;
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            JsonPathScope scope(r, i);
            ok = ReadJson(j[i], out[i], r) && ok;
        }
        if (!ok) return false;
        value = std::move(out);
        return true;
    } else if constexpr (IsMap<T>::value) {
        static_assert(std::is_same_v<typename T::key_type, std::string>,
                      "map fields are keyed by text");
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_object()) return r.Fail("expected an object, got " + JsonKindName(j));
        T out;
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            JsonPathScope scope(r, it.key());
            typename T::mapped_type e{};
            ok = ReadJson(it.value(), e, r) && ok;
            out[it.key()] = std::move(e);
        }
        if (!ok) return false;
        value = std::move(out);
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_null()) {
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                          std::is_move_assignable_v<T>)
                value = T{};
            return true;
        }
        if (!j.is_object()) return r.Fail("expected an object, got " + JsonKindName(j));
        VisitFields(value, [&j, &r](const char* name, auto& field) {
            const Json* member = FindJsonMember(j, name, r.options.caseInsensitiveKeys);
            if (!member) return;  // absent: the field keeps its value
            JsonPathScope scope(r, name);
            ReadJson(*member, field, r);
        });
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
        return false;
    }
}

template <class T>
Json WriteJson(const T& value, const JsonWriteOptions& o) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        if (o.enumsAsNames)
            if (auto name = EnumName(value)) return Json(std::string(*name));
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Json(value.ToStoredText());
    } else if constexpr (std::is_same_v<T, Guid>) {
        return Json(value.ToString());
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (!value) return Json(nullptr);
        return WriteJson(*value, o);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json out = Json::array();
        for (const auto& e : value) out.push_back(WriteJson<typename T::value_type>(e, o));
        return out;
    } else if constexpr (IsMap<T>::value) {
        static_assert(std::is_same_v<typename T::key_type, std::string>,
                      "map fields are keyed by text");
        std::vector<const typename T::value_type*> entries;
        for (const auto& e : value) entries.push_back(&e);
        // Hash maps are written in key order, so the same value always gives the same text.
        std::sort(entries.begin(), entries.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        Json out = Json::object();
        for (const auto* e : entries) out[e->first] = WriteJson(e->second, o);
        return out;
    } else if constexpr (Record<T>) {
        Json out = Json::object();
        VisitFields(value, [&out, &o](const char* name, const auto& field) {
            out[name] = WriteJson(field, o);
        });
        return out;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
        return Json();
    }
}

}  // namespace detail

// JSON of records (ENGINE_RECORD) and of the values records are made of: public fields by
// name in declaration order, enumerations as integers, date-times as their stored text.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        JsonWriteOptions o;
        o.pretty = prettyPrint;
        return ToJson(value, o);
    }
    template <class T>
    static std::string ToJson(const T& value, const JsonWriteOptions& options) {
        return Dump(ToJsonValue(value, options), options);
    }
    template <class T>
    static Json ToJsonValue(const T& value, const JsonWriteOptions& options = {}) {
        return detail::WriteJson(value, options);
    }

    // Reads the members of a JSON object into the matching fields; a field whose member is
    // absent keeps its value. Malformed text changes nothing and is reported.
    template <class T>
    static JsonReadResult FromJsonOverwrite(std::string_view text, T& value,
                                            const JsonReadOptions& options = {}) {
        JsonReadResult result;
        auto json = Parse(text, &result);
        if (json) Read(*json, value, result, options);
        return result;
    }
    template <class T>
    static JsonReadResult FromJsonValue(const Json& json, T& value,
                                        const JsonReadOptions& options = {}) {
        JsonReadResult result;
        Read(json, value, result, options);
        return result;
    }

    // A new value: default-constructed (field initialisers), then read. None when the text
    // is malformed or, for a record, not a JSON object; field errors go to `result`.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, JsonReadResult* result = nullptr,
                                     const JsonReadOptions& options = {}) {
        JsonReadResult local;
        JsonReadResult& res = result ? *result : local;
        res.errors.clear();
        auto json = Parse(text, &res);
        if (!json) return std::nullopt;
        T value{};
        if (!Read(*json, value, res, options)) return std::nullopt;
        return value;
    }

    // Nesting deeper than this is refused: copying or dumping a value recurses once per
    // level, so a small hostile document could otherwise exhaust the stack.
    static constexpr size_t MaxDepth = 256;

    // Strict JSON: nothing but white space may follow the value. Text nested deeper than
    // MaxDepth, or longer than `maxBytes` when that is not 0, is refused as invalid JSON.
    // On failure the message goes to `result`. Every reader of outside text parses here.
    static std::optional<Json> Parse(std::string_view text, JsonReadResult* result = nullptr,
                                     size_t maxBytes = 0);
    // The same bounds for readers built on another nlohmann value type: a discarded value
    // (is_discarded()) when the text is refused, as J::parse(text, nullptr, false) gives.
    template <class J = Json>
    static J ParseOrDiscard(std::string_view text, size_t maxBytes = 0) {
        if (!WithinBounds(text, maxBytes, nullptr)) return J(nlohmann::json::value_t::discarded);
        return J::parse(text.begin(), text.end(), nullptr, false);
    }
    // The same bounds, throwing J::parse_error as J::parse(text) does.
    template <class J = Json>
    static J ParseOrThrow(std::string_view text, size_t maxBytes = 0) {
        std::string why;
        if (!WithinBounds(text, maxBytes, &why)) throw J::parse_error::create(101, 0, why, nullptr);
        return J::parse(text.begin(), text.end());
    }
    // False, with the reason in `why`, for text longer than `maxBytes` (when not 0) or with
    // arrays and objects nested deeper than MaxDepth. Does not check the rest of the syntax.
    static bool WithinBounds(std::string_view text, size_t maxBytes, std::string* why);
    // Compact, or indented by options.indent; invalid UTF-8 in texts is replaced, not
    // thrown.
    static std::string Dump(const Json& value, const JsonWriteOptions& options = {});

private:
    template <class T>
    static bool Read(const Json& json, T& value, JsonReadResult& result,
                     const JsonReadOptions& options) {
        detail::JsonReader reader(options, result);
        if constexpr (Record<T>) {
            // A document that is not an object is no record (a null member of one is).
            if (!json.is_object())
                return reader.Fail("expected a JSON object, got " + detail::JsonKindName(json));
        }
        return detail::ReadJson(json, value, reader);
    }
};

}  // namespace Engine
