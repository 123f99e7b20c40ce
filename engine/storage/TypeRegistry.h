#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/storage/JsonFwd.h"

namespace Engine {

class TypeInfo;

// A registered object of a type known only at run time.
class AnyRecord {
public:
    AnyRecord() = default;
    AnyRecord(std::shared_ptr<void> object, const TypeInfo* type)
        : object_(std::move(object)), type_(object_ ? type : nullptr) {}

    explicit operator bool() const { return object_ != nullptr; }
    const TypeInfo* type() const { return type_; }
    void* get() const { return object_.get(); }
    const std::shared_ptr<void>& shared() const { return object_; }

    // The object as a T: its own type or a registered base of it; null otherwise.
    template <class T>
    std::shared_ptr<T> As() const;

    // A copy that shares nothing mutable with this one.
    AnyRecord DeepCopy() const;

private:
    std::shared_ptr<void> object_;
    const TypeInfo* type_ = nullptr;
};

// One registered type: its full name, how to make, copy, read and write it, and its bases.
// Made by RegisterType (engine/storage/RegisterType.h); never changes afterwards.
class TypeInfo {
public:
    struct Operations {
        std::shared_ptr<void> (*create)() = nullptr;
        std::shared_ptr<void> (*copy)(const void*) = nullptr;
        bool (*readJson)(const Json&, void*, JsonReadResult&, const JsonReadOptions&) = nullptr;
        void (*writeJson)(const void*, Json&, const JsonWriteOptions&) = nullptr;
    };
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    TypeInfo(std::string fullName, const std::type_info& type, Operations ops,
             std::vector<Base> bases)
        : fullName_(std::move(fullName)), type_(type), ops_(ops), bases_(std::move(bases)) {}

    // Namespace + "." + name, nested types joined by "/" ("Zantry.Moxel.Core.Foo",
    // "Outer/Inner"); game records are in the global namespace: just "Foo".
    const std::string& fullName() const { return fullName_; }
    const std::type_info& type() const { return type_; }
    // Abstract types (and types without a default constructor) cannot be created.
    bool canCreate() const { return ops_.create != nullptr; }
    bool isRecord() const { return ops_.readJson != nullptr; }
    const std::vector<Base>& bases() const { return bases_; }

    // This type or one of its registered bases, at any depth.
    bool IsA(const TypeInfo& other) const;
    // A pointer to the `target` part of an object of this type; null when it has none.
    void* Upcast(void* object, const TypeInfo& target) const;

    // A new object with its field initialisers; empty when the type cannot be created.
    AnyRecord Create() const;
    // A deep copy of an object of this type.
    AnyRecord Copy(const void* object) const;
    // A new object read from a JSON object (absent members keep their defaults); empty when
    // the type cannot be created or the value is not an object. Field errors go to `result`.
    AnyRecord ReadJson(const Json& json, JsonReadResult& result,
                       const JsonReadOptions& options = {}) const;
    // Reads into an existing object of this type.
    bool ReadJsonInto(const Json& json, void* object, JsonReadResult& result,
                      const JsonReadOptions& options = {}) const;
    Json WriteJson(const void* object, const JsonWriteOptions& options = {}) const;

private:
    std::string fullName_;
    const std::type_info& type_;
    Operations ops_;
    std::vector<Base> bases_;
};

// The types a document may name. Only registered types can be looked up or created by
// name, so a document can never make the program build a type it did not register.
// Safe from any thread; registration happens at load time (each module's Register...Hooks).
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Find(const std::type_info& type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(typeid(T));
    }

    // A new object of the named type; empty (and nothing built) when the name is not
    // registered or the type cannot be created.
    static AnyRecord Create(std::string_view fullName);

    // The registered types that derive from `base`, directly or not, and can be created, in
    // registration order. `base` itself is not included.
    static std::vector<const TypeInfo*> GetSubclasses(const TypeInfo& base);
    // Every registered type in registration order.
    static std::vector<const TypeInfo*> All();

    // The registered name of T, else its C++ name with "::" written as ".".
    template <class T>
    static std::string FullNameOf() {
        if (const TypeInfo* info = Find<T>()) return info->fullName();
        return FullNameFromCpp(typeid(T));
    }
    static std::string FullNameFromCpp(const std::type_info& type);

    // Adds a type; a type registered again keeps its first entry. A name already taken by
    // another type throws InvalidOperationException.
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

template <class T>
std::shared_ptr<T> AnyRecord::As() const {
    if (!object_) return nullptr;
    if (type_->type() == typeid(T)) return std::static_pointer_cast<T>(object_);
    const TypeInfo* target = TypeRegistry::Find<T>();
    if (!target) return nullptr;
    void* part = type_->Upcast(object_.get(), *target);
    if (!part) return nullptr;
    return std::shared_ptr<T>(object_, static_cast<T*>(part));
}

}  // namespace Engine
