/*
 * Bounds and parses JSON text, then checks and converts the parsed values one scalar at a time.
 * Parse scans the raw bytes with WithinBounds before the nlohmann parser sees them, so text nested
 * too deep never becomes a value. The ReadJson template picks a Read function by field type; each
 * of these sets its output only on success and otherwise records one message through
 * JsonReader::Fail, under the path that the JsonPathScope objects have built up. Options and the
 * error list are shared through that reader, so a failed field does not stop the next one.
 */
#include "engine/storage/JsonUtility.h"

#include <charconv>
#include <cmath>

#include "engine/storage/NumberFormat.h"

namespace Engine {

std::string JsonReadResult::ErrorText() const {
    std::string out;
    for (const auto& e : errors) {
        if (!out.empty()) out += "; ";
        out += e;
    }
    return out;
}

namespace detail {

// An empty path means the document itself failed, so the message starts with "value". The constant
// false lets a caller record the error and leave in one return statement.
bool JsonReader::Fail(const std::string& message) {
    result.errors.push_back((path.empty() ? std::string("value") : path) + ": " + message);
    return false;
}

std::string JsonKindName(const Json& j) {
    // nlohmann's type_name() says "number" for both kinds, so integers and floats are told apart
    // here first.
    if (j.is_number_integer()) return "integer";
    if (j.is_number_float()) return "float";
    return j.type_name();
}

namespace {

std::string Shown(const Json& j) {
    // Replacing invalid UTF-8 keeps dump() from throwing while an error message is being built.
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // 37 bytes plus the three dots keep the excerpt at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// An integer from a float (halves to even) or from a numeric text, for lenient reads.
bool IntegerFromLenient(const Json& j, double& out) {
    if (j.is_number_float()) {
        out = NumberFormat::RoundHalfToEven(j.get<double>());
        return std::isfinite(out);
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Whole numbers are tried first; "7.5" is not one, so it falls to the double parse and
        // rounds to 8.
        if (auto i = NumberFormat::ParseInt64(s)) {
            out = static_cast<double>(*i);
            return true;
        }
        if (auto d = NumberFormat::ParseDouble(s)) {
            out = NumberFormat::RoundHalfToEven(*d);
            return std::isfinite(out);
        }
    }
    return false;
}

}  // namespace

// Takes integers directly; floats and, in lenient mode, numeric texts go through a double. The
// unsigned branch tests only the upper limit, so `min` must not be above zero.
bool ReadJsonInt64(const Json& j, JsonReader& r, int64_t min, int64_t max, int64_t& out) {
    if (j.is_number_integer()) {
        // nlohmann stores a non-negative integer from text as unsigned. Comparing before the cast
        // stops a value above INT64_MAX from turning negative.
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(max)) return r.Fail(Shown(j) + " is out of range");
            out = static_cast<int64_t>(u);
            return true;
        }
        const int64_t v = j.get<int64_t>();
        if (v < min || v > max) return r.Fail(Shown(j) + " is out of range");
        out = v;
        return true;
    }
    double d = 0;
    if (j.is_number_float() && !r.options.lenientValues) {
        d = j.get<double>();
        // A strict read accepts 3.0 as 3 but refuses 3.5.
        if (d != std::trunc(d)) return r.Fail("expected an integer, got " + Shown(j));
    } else if (!(r.options.lenientValues && IntegerFromLenient(j, d))) {
        return r.Fail("expected an integer, got " + JsonKindName(j) +
                      (j.is_string() ? " " + Shown(j) : ""));
    }
    // For an int field this refuses 3e9, whose integer form would not fit the field's type.
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)))
        return r.Fail(Shown(j) + " is out of range");
    out = static_cast<int64_t>(d);
    return true;
}

bool ReadJsonUInt64(const Json& j, JsonReader& r, uint64_t max, uint64_t& out) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > max) return r.Fail(Shown(j) + " is out of range");
        out = u;
        return true;
    }
    int64_t v = 0;
    // Signed integers, floats and lenient texts share the signed reader with a lower limit of 0,
    // so -1 is out of range. The upper limit is capped at INT64_MAX because that reader's bounds
    // are int64_t.
    if (!ReadJsonInt64(j, r, 0, static_cast<int64_t>(std::min<uint64_t>(max, INT64_MAX)), v))
        return false;
    out = static_cast<uint64_t>(v);
    return true;
}

bool ReadJsonDouble(const Json& j, JsonReader& r, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (r.options.lenientValues && j.is_string())
        if (auto d = NumberFormat::ParseDouble(j.get_ref<const std::string&>())) {
            out = *d;
            return true;
        }
    return r.Fail("expected a number, got " + JsonKindName(j) +
                  (j.is_string() ? " " + Shown(j) : ""));
}

bool ReadJsonText(const Json& j, JsonReader& r, std::string& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    // Null counts as an empty string and is no error, in strict mode too.
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (r.options.lenientValues && (j.is_number() || j.is_boolean())) {
        // Booleans become capitalised words, while a number keeps its JSON spelling.
        out = j.is_boolean() ? (j.get<bool>() ? "True" : "False") : j.dump();
        return true;
    }
    return r.Fail("expected a string, got " + JsonKindName(j));
}

bool ReadJsonDateTime(const Json& j, JsonReader& r, DateTime& out) {
    if (!j.is_string()) return r.Fail("expected a date-time string, got " + JsonKindName(j));
    auto d = DateTime::ParseStoredText(j.get_ref<const std::string&>());
    if (!d) return r.Fail(Shown(j) + " is not a date-time");
    out = *d;
    return true;
}

bool ReadJsonGuid(const Json& j, JsonReader& r, Guid& out) {
    if (!j.is_string()) return r.Fail("expected a GUID string, got " + JsonKindName(j));
    auto g = Guid::TryParse(j.get_ref<const std::string&>());
    if (!g) return r.Fail(Shown(j) + " is not a GUID");
    out = *g;
    return true;
}

const Json* FindJsonMember(const Json& object, std::string_view name, bool ignoreCase) {
    // The exact name wins even when case is ignored: with both "Level" and "level" present, a
    // lookup of "level" never takes the other. Only without an exact match does the first caseless
    // one count.
    auto it = object.find(name);
    if (it != object.end()) return &*it;
    if (!ignoreCase) return nullptr;
    for (auto m = object.begin(); m != object.end(); ++m)
        if (EqualsIgnoreCaseAscii(m.key(), name)) return &m.value();
    return nullptr;
}

Json JsonFloat(float value) {
    // JSON has no form for infinities or NaN, so they are written as null.
    if (!std::isfinite(value)) return Json(nullptr);
    char buf[32];
    // Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text,
    // "0.1", gives the double that prints as 0.1.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return Json(d);
}

}  // namespace detail

// `why` may be null, as it is when ParseOrDiscard calls.
bool JsonUtility::WithinBounds(std::string_view text, size_t maxBytes, std::string* why) {
    if (maxBytes != 0 && text.size() > maxBytes) {
        if (why)
            *why = "the document is " + std::to_string(text.size()) + " bytes, more than " +
                   std::to_string(maxBytes);
        return false;
    }
    // One pass over the text: brackets inside strings do not count.
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // An opening bracket counts before the test, so level 256 passes and level 257 is
            // refused.
            if (++depth > MaxDepth) {
                if (why)
                    *why = "nesting deeper than " + std::to_string(MaxDepth) + " levels at byte " +
                           std::to_string(i + 1);
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<Json> JsonUtility::Parse(std::string_view text, JsonReadResult* result,
                                       size_t maxBytes) {
    std::string why;
    if (!WithinBounds(text, maxBytes, &why)) {
        if (result) result->errors.push_back("invalid JSON: " + why);
        return std::nullopt;
    }
    try {
        // Syntax errors arrive as exceptions and leave as an error message and an empty optional.
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (result) result->errors.push_back(std::string("invalid JSON: ") + e.what());
        return std::nullopt;
    }
}

std::string JsonUtility::Dump(const Json& value, const JsonWriteOptions& options) {
    // An indent of -1 makes nlohmann write everything on one line.
    return value.dump(options.pretty ? options.indent : -1, ' ', false,
                      Json::error_handler_t::replace);
}

}  // namespace Engine
