#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

struct AnalyticsValue;
struct AnalyticsEntry;
using AnalyticsList = std::vector<AnalyticsValue>;

// A "text to object" map of event data and debug parameters. Keys keep their insertion
// order, which is the order the JSON lists them in; values may nest maps and lists.
class AnalyticsDictionary {
public:
    AnalyticsDictionary();
    AnalyticsDictionary(std::initializer_list<AnalyticsEntry> entries);
    AnalyticsDictionary(const AnalyticsDictionary&);
    AnalyticsDictionary(AnalyticsDictionary&&) noexcept;
    AnalyticsDictionary& operator=(const AnalyticsDictionary&);
    AnalyticsDictionary& operator=(AnalyticsDictionary&&) noexcept;
    ~AnalyticsDictionary();

    // Throws Engine::ArgumentException when the key is already present.
    void Add(const std::string& key, AnalyticsValue value);
    // Adds or replaces in place.
    void Set(const std::string& key, AnalyticsValue value);
    const AnalyticsValue* Find(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    bool Remove(const std::string& key);

    size_t size() const;
    bool empty() const;
    std::vector<AnalyticsEntry>::const_iterator begin() const;
    std::vector<AnalyticsEntry>::const_iterator end() const;
    bool operator==(const AnalyticsDictionary& other) const;

    // A copy of a context dictionary.
    static AnalyticsDictionary FromContext(const EventContextProperties& context);
    // Parses a JSON object text, nested objects and arrays included; an empty text gives an
    // empty map. Throws Engine::FormatException on anything else.
    static AnalyticsDictionary FromJson(const std::string& text);
    // Compact JSON, keys in order.
    std::string ToJson() const;

private:
    std::vector<AnalyticsEntry> entries_;
};

// One value of an AnalyticsDictionary; the empty state is "none".
struct AnalyticsValue {
    using Variant = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, float, double,
                                 std::string, AnalyticsList, AnalyticsDictionary>;

    AnalyticsValue() = default;
    AnalyticsValue(std::monostate) {}
    AnalyticsValue(bool v) : value(v) {}
    AnalyticsValue(int32_t v) : value(v) {}
    AnalyticsValue(int64_t v) : value(v) {}
    AnalyticsValue(uint64_t v) : value(v) {}
    AnalyticsValue(float v) : value(v) {}
    AnalyticsValue(double v) : value(v) {}
    AnalyticsValue(const char* v) : value(std::string(v ? v : "")) {}
    AnalyticsValue(std::string v) : value(std::move(v)) {}
    AnalyticsValue(AnalyticsList v) : value(std::move(v)) {}
    AnalyticsValue(AnalyticsDictionary v) : value(std::move(v)) {}
    // A context value keeps its kind.
    static AnalyticsValue FromContextValue(const ContextValue& v);

    bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value);
    }
    // The value as a whole number when it is one (integers of any width, or a floating
    // value without fraction).
    std::optional<int64_t> AsInt64() const;
    bool operator==(const AnalyticsValue& other) const { return value == other.value; }

    Variant value;
};

struct AnalyticsEntry {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsEntry& other) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
