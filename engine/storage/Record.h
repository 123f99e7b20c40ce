#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// Reflection of plain records: a record lists its public fields once, after its
// definition, in the namespace it is declared in:
//
//     struct ItemValues { std::string id; int level = 1; StatType stat{}; float statValue = 0; };
//     ENGINE_RECORD(ItemValues, id, level, stat, statValue)
//
// A record derived from another record lists its own fields; the base's come first:
//
//     ENGINE_RECORD_DERIVED(BallRecord, ItemRecord, texture, trail)
//
// Enumerations whose names are needed (JSON written with names, parsing by name, logs)
// list their members once:
//
//     enum class Source { AbTest = 0, ConfigurationRule = 1, DefaultValue = 2 };
//     ENGINE_ENUM(Source, AbTest, ConfigurationRule, DefaultValue)
//
// The JSON side is in engine/storage/JsonUtility.h, the registry by full type name in
// engine/storage/TypeRegistry.h; this header stays light so record headers can include it.

#define ENGINE_RECORD_PARENS ()
#define ENGINE_RECORD_EXPAND(...) \
    ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND4(...) \
    ENGINE_RECORD_EXPAND3(ENGINE_RECORD_EXPAND3(ENGINE_RECORD_EXPAND3(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND3(...) \
    ENGINE_RECORD_EXPAND2(ENGINE_RECORD_EXPAND2(ENGINE_RECORD_EXPAND2(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND2(...) \
    ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND1(...) __VA_ARGS__
#define ENGINE_RECORD_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_RECORD_EXPAND(ENGINE_RECORD_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_RECORD_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENGINE_RECORD_FOR_EACH_AGAIN ENGINE_RECORD_PARENS(macro, __VA_ARGS__))
#define ENGINE_RECORD_FOR_EACH_AGAIN() ENGINE_RECORD_FOR_EACH_HELPER

#define ENGINE_RECORD_VISIT_FIELD(field) visit(#field, record.field);
#define ENGINE_RECORD_ENUM_ENTRY(member) {#member, EngineEnumSelf::member},

// The visitor is a template on the record's constness only; requiring the exact type keeps
// a derived type that lists nothing from passing for a record through its base.
#define ENGINE_RECORD(Type, ...)                                               \
    template <class EngineSelf, class EngineVisitor>                           \
    requires std::is_same_v<std::remove_const_t<EngineSelf>, Type>             \
    inline void EngineRecordVisit(EngineSelf& record, EngineVisitor&& visit) { \
        ENGINE_RECORD_FOR_EACH(ENGINE_RECORD_VISIT_FIELD, __VA_ARGS__)         \
    }

#define ENGINE_RECORD_DERIVED(Type, Base, ...)                                                \
    template <class EngineSelf, class EngineVisitor>                                          \
    requires std::is_same_v<std::remove_const_t<EngineSelf>, Type>                            \
    inline void EngineRecordVisit(EngineSelf& record, EngineVisitor&& visit) {                \
        using EngineBase = std::conditional_t<std::is_const_v<EngineSelf>, const Base, Base>; \
        EngineRecordVisit(static_cast<EngineBase&>(record), visit);                           \
        ENGINE_RECORD_FOR_EACH(ENGINE_RECORD_VISIT_FIELD, __VA_ARGS__)                        \
    }

#define ENGINE_ENUM(Type, ...)                                                                  \
    [[maybe_unused]] inline const ::Engine::EnumEntries<Type>& EngineEnumEntries(const Type*) { \
        using EngineEnumSelf = Type;                                                            \
        static const ::Engine::EnumEntries<Type> entries{                                       \
            ENGINE_RECORD_FOR_EACH(ENGINE_RECORD_ENUM_ENTRY, __VA_ARGS__)};                     \
        return entries;                                                                         \
    }

namespace Engine {

template <class E>
struct EnumEntry {
    const char* name;
    E value;
};
template <class E>
using EnumEntries = std::vector<EnumEntry<E>>;

// A type listed with ENGINE_RECORD or ENGINE_RECORD_DERIVED.
template <class T>
concept Record = std::is_class_v<T> && requires(T& r) {
    EngineRecordVisit(r, [](const char*, auto&) {});
};

// An enumeration listed with ENGINE_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EngineEnumEntries(static_cast<const E*>(nullptr));
};

// Calls visit(name, field) for every listed field, base fields first.
template <Record T, class Visitor>
void VisitFields(T& record, Visitor&& visit) {
    EngineRecordVisit(record, visit);
}

// The listed members of an enumeration, or an empty list.
template <class E>
const EnumEntries<E>& EnumMembers() {
    if constexpr (NamedEnum<E>) {
        return EngineEnumEntries(static_cast<const E*>(nullptr));
    } else {
        static const EnumEntries<E> none;
        return none;
    }
}

// The member name of a value, or none when the value names no listed member.
template <class E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& e : EnumMembers<E>())
        if (e.value == value) return std::string_view(e.name);
    return std::nullopt;
}

// The name of a listed member, else the value's integer text.
template <class E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(value));
}

namespace detail {
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
std::optional<long long> ParseEnumNumber(std::string_view text);
}  // namespace detail

// A member by name (white space around it ignored), or by its integer text.
template <class E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const auto& e : EnumMembers<E>())
        if (ignoreCase ? detail::EqualsIgnoreCaseAscii(e.name, text) : e.name == text)
            return e.value;
    if (auto n = detail::ParseEnumNumber(text)) return static_cast<E>(*n);
    return std::nullopt;
}

// True when the value is one of the listed members.
template <class E>
bool EnumIsDefined(E value) {
    return EnumName(value).has_value();
}

// --- Deep copy ---------------------------------------------------------------------------
//
// Records are values, so their copy constructor already copies lists, maps and nested
// records. What it shares is what a shared_ptr field points to; DeepCopy copies that too,
// through the type registry when the pointee is of a registered derived type.

namespace detail {
// Copies the object behind `p` as its dynamic type when that type is registered; null when
// it is not.
std::shared_ptr<void> CopyRegisteredDynamic(const std::type_info& dynamicType, const void* object,
                                            const std::type_info& staticType, void** upcast);
void WarnSharedOnce(const std::type_info& type, const char* reason);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
void Unshare(T& value);

template <class T>
std::shared_ptr<T> CopyPointee(const std::shared_ptr<T>& p) {
    if (!p) return nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(*p) != typeid(T)) {
            void* upcast = nullptr;
            auto copy = CopyRegisteredDynamic(typeid(*p), dynamic_cast<const void*>(p.get()),
                                              typeid(T), &upcast);
            if (copy) return std::shared_ptr<T>(copy, static_cast<T*>(upcast));
            WarnSharedOnce(typeid(*p), "its type is not registered");
            return p;
        }
    }
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
        auto copy = std::make_shared<T>(*p);
        Unshare(*copy);
        return copy;
    } else {
        WarnSharedOnce(typeid(T), "it cannot be copied");
        return p;
    }
}

template <class T>
void Unshare(T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        value = CopyPointee(value);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        for (auto& e : value) Unshare(e);
    } else if constexpr (IsMap<T>::value) {
        for (auto& [k, v] : value) Unshare(v);
    } else if constexpr (IsOptional<T>::value) {
        if (value) Unshare(*value);
    } else if constexpr (Record<T>) {
        VisitFields(value, [](const char*, auto& field) { Unshare(field); });
    }
}
}  // namespace detail

// A copy that shares nothing mutable with the source.
template <class T>
T DeepCopy(const T& source) {
    T copy(source);
    detail::Unshare(copy);
    return copy;
}

}  // namespace Engine
