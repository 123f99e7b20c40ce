#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "sdk/core/identity/auth/IUserAuthProvider.h"

namespace Zantry::Identity {

// Types that code generated at build time reaches by their assembly-qualified name
// ("Namespace.Type, Assembly"): factories of instances, and public static operations.
// Filled at load time, before the identity package initialises. Thread-safe.
class IdentityTypeRegistry {
public:
    // Makes a new instance: a provider as std::shared_ptr<IUserAuthProvider>, anything else
    // as its own shared pointer.
    using Factory = std::function<std::any()>;
    using StaticOperation = std::function<std::any()>;

    static void RegisterType(const std::string& assemblyQualifiedName, Factory factory);
    template <class T>
    static void RegisterType(const std::string& assemblyQualifiedName) {
        RegisterType(assemblyQualifiedName, [] {
            if constexpr (std::is_base_of_v<UserAuthProvider::IUserAuthProvider, T>)
                return std::any(
                    std::shared_ptr<UserAuthProvider::IUserAuthProvider>(std::make_shared<T>()));
            else
                return std::any(std::make_shared<T>());
        });
    }
    static void RegisterStaticOperation(const std::string& assemblyQualifiedName,
                                        const std::string& operation, StaticOperation call);

    static std::optional<Factory> FindType(const std::string& assemblyQualifiedName);
    static bool HasType(const std::string& assemblyQualifiedName);
    static std::optional<StaticOperation> FindStaticOperation(
        const std::string& assemblyQualifiedName, const std::string& operation);

    static void Clear();
};

}  // namespace Zantry::Identity
