#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "sdk/core/InvalidCastException.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Service {

// An implementation type chosen at run time: it can make an instance with its
// parameterless constructor and tell whether it is usable as a given contract.
class ServiceType {
public:
    template <class Impl>
    static ServiceType Of() {
        static_assert(std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>,
                      "an implementation type needs a parameterless constructor");
        ServiceType t(typeid(Impl));
        t.create_ = [] { return std::static_pointer_cast<void>(std::make_shared<Impl>()); };
        t.throwAs_ = [](void* p) { throw static_cast<Impl*>(p); };
        return t;
    }

    std::type_index Type() const { return type_; }
    std::string Name() const { return Core::Utils::TypeName::Of(type_); }

    // Whether an Impl* converts to a T* (a public, unambiguous base). The language has no
    // run-time base-class query, but matching a thrown pointer against a handler is one.
    template <class T>
    bool IsAssignableTo() const {
        try {
            throwAs_(nullptr);
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // A new instance seen as T; an invalid-cast failure when Impl is not a T.
    template <class T>
    std::shared_ptr<T> CreateAs() const {
        if (!IsAssignableTo<T>())
            throw Core::InvalidCastException("Unable to cast object of type '" + Name() +
                                             "' to type '" + Core::Utils::TypeName::Of<T>() + "'.");
        std::shared_ptr<void> made = create_();
        try {
            throwAs_(made.get());
        } catch (T* asT) {
            return std::shared_ptr<T>(made, asT);
        }
        return nullptr;
    }

    bool operator==(const ServiceType& other) const { return type_ == other.type_; }

private:
    explicit ServiceType(std::type_index type) : type_(type) {}

    std::type_index type_;
    std::shared_ptr<void> (*create_)() = nullptr;
    void (*throwAs_)(void*) = nullptr;
};

}  // namespace Zantry::Moxel::Service
