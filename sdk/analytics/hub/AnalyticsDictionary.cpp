/*
 * Implements an ordered dictionary of analytics values and its conversion to and from JSON.
 * Entries live in a vector and are found by linear search, so insertion order is kept and carries
 * through to the JSON text. Two pairs of conversions do the work: ToJsonObject and ToJsonValue
 * call each other to write nested data, and FromJsonValue calls itself to read it back.
 */
#include "sdk/analytics/hub/AnalyticsDictionary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/storage/JsonUtility.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Json = nlohmann::ordered_json;

Json ToJsonValue(const AnalyticsValue& v);

Json ToJsonObject(const AnalyticsDictionary& d) {
    // Starts as an object explicitly, since a default Json is null and an empty dictionary would
    // otherwise be written as null instead of {}.
    Json out = Json::object();
    for (const auto& e : d) out[e.key] = ToJsonValue(e.value);
    return out;
}

Json ToJsonValue(const AnalyticsValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, AnalyticsList>) {
                // Made an array up front for the same reason: an empty list becomes [].
                Json list = Json::array();
                for (const auto& item : x) list.push_back(ToJsonValue(item));
                return list;
            } else if constexpr (std::is_same_v<T, AnalyticsDictionary>) {
                return ToJsonObject(x);
            } else if constexpr (std::is_floating_point_v<T>) {
                // JSON has no infinities or NaN.
                if (!std::isfinite(x)) return nullptr;
                return x;
            } else {
                return x;
            }
        },
        v.value);
}

AnalyticsValue FromJsonValue(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return j.get<int64_t>();
        case Json::value_t::number_unsigned: {
            const auto u = j.get<uint64_t>();
            // The parser reports non-negative integers as unsigned. Those that fit become int64_t,
            // so 5 and -5 have the same type after reading, and only larger ones stay uint64_t.
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return static_cast<int64_t>(u);
            return u;
        }
        case Json::value_t::number_float:
            return j.get<double>();
        case Json::value_t::string:
            return j.get<std::string>();
        case Json::value_t::array: {
            AnalyticsList list;
            for (const auto& item : j) list.push_back(FromJsonValue(item));
            return list;
        }
        case Json::value_t::object: {
            AnalyticsDictionary d;
            for (auto it = j.begin(); it != j.end(); ++it) d.Set(it.key(), FromJsonValue(*it));
            return d;
        }
        default:
            return {};
    }
}
}  // namespace

AnalyticsDictionary::AnalyticsDictionary() = default;
AnalyticsDictionary::AnalyticsDictionary(std::initializer_list<AnalyticsEntry> entries) {
    // Uses Set, not Add, so a repeated key does not throw: the last value wins at the first one's
    // position.
    for (const auto& e : entries) Set(e.key, e.value);
}
AnalyticsDictionary::AnalyticsDictionary(const AnalyticsDictionary&) = default;
AnalyticsDictionary::AnalyticsDictionary(AnalyticsDictionary&&) noexcept = default;
AnalyticsDictionary& AnalyticsDictionary::operator=(const AnalyticsDictionary&) = default;
AnalyticsDictionary& AnalyticsDictionary::operator=(AnalyticsDictionary&&) noexcept = default;
AnalyticsDictionary::~AnalyticsDictionary() = default;

void AnalyticsDictionary::Add(const std::string& key, AnalyticsValue value) {
    if (ContainsKey(key))
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        key);
    entries_.push_back({key, std::move(value)});
}

// Replacing a value keeps the entry's position; only a new key goes to the end.
void AnalyticsDictionary::Set(const std::string& key, AnalyticsValue value) {
    for (auto& e : entries_)
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    entries_.push_back({key, std::move(value)});
}

// The pointer refers into the vector, so adding or removing entries, or assigning to the
// dictionary, can invalidate it.
const AnalyticsValue* AnalyticsDictionary::Find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

bool AnalyticsDictionary::Remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->key == key) {
            // Erasing shifts the later entries down and keeps their order.
            entries_.erase(it);
            return true;
        }
    return false;
}

size_t AnalyticsDictionary::size() const {
    return entries_.size();
}
bool AnalyticsDictionary::empty() const {
    return entries_.empty();
}
std::vector<AnalyticsEntry>::const_iterator AnalyticsDictionary::begin() const {
    return entries_.begin();
}
std::vector<AnalyticsEntry>::const_iterator AnalyticsDictionary::end() const {
    return entries_.end();
}
bool AnalyticsDictionary::operator==(const AnalyticsDictionary& other) const {
    // Compares position by position, so the same entries in a different order are not equal.
    return entries_ == other.entries_;
}

AnalyticsDictionary AnalyticsDictionary::FromContext(const EventContextProperties& context) {
    AnalyticsDictionary d;
    for (const auto& [key, value] : context) d.Set(key, AnalyticsValue::FromContextValue(value));
    return d;
}

AnalyticsDictionary AnalyticsDictionary::FromJson(const std::string& text) {
    // Empty text gives an empty dictionary, although it is not valid JSON.
    if (text.empty()) return {};
    Json j;
    try {
        j = Engine::JsonUtility::ParseOrThrow<Json>(text);
    } catch (const std::exception& e) {
        // Turns parser errors into FormatException, the same type thrown below for a root that is
        // not an object, so callers handle one kind of failure.
        throw Engine::FormatException(std::string("Invalid JSON: ") + e.what());
    }
    if (!j.is_object()) throw Engine::FormatException("Invalid JSON: not an object");
    auto value = FromJsonValue(j);
    // The root was checked to be an object, for which FromJsonValue returns a dictionary, so the
    // pointer is not null.
    return std::move(*std::get_if<AnalyticsDictionary>(&value.value));
}

std::string AnalyticsDictionary::ToJson() const {
    // Writes compact text, and replaces invalid UTF-8 bytes where the default handler would throw.
    return ToJsonObject(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

AnalyticsValue AnalyticsValue::FromContextValue(const ContextValue& v) {
    return std::visit([](const auto& x) -> AnalyticsValue { return AnalyticsValue(x); }, v);
}

// Gives a value only when the number is whole and fits: 3.0 becomes 3, while 3.5, text and
// booleans give none.
std::optional<int64_t> AnalyticsValue::AsInt64() const {
    if (auto p = Get<int32_t>()) return *p;
    if (auto p = Get<int64_t>()) return *p;
    if (auto p = Get<uint64_t>())
        if (*p <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(*p);
    // Stays NaN unless a floating-point value is held, so other types, and a uint64_t too large
    // for int64_t, fail the isfinite test below.
    double d = NAN;
    if (const auto* p = Get<double>()) d = *p;
    if (const auto* p = Get<float>()) d = *p;
    // The bound lies just under the int64_t limit of about 9.223e18, because converting a double
    // outside that range is undefined.
    if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.2e18)
        return static_cast<int64_t>(d);
    return std::nullopt;
}

}  // namespace Zantry::Moxel::Internal::Analytics
