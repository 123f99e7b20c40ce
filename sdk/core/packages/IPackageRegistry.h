/*
 * Declares the registry through which packages are added, initialised together and shut down, and
 * through which other code waits for them. Implementations work with runtime type keys and names;
 * the templates at the end turn a compile-time type into such a key and cast the result back. A
 * package has to be added before anyone can wait for it, and Initialize then drives the events and
 * callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "sdk/core/packages/IPackage.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Packages {

// The packages of the SDK and their initialisation. Used on the main thread.
class IPackageRegistry {
public:
    using PackageEvent = ::Engine::Event<const std::shared_ptr<IPackage>&>;
    using AllPackagesEvent = ::Engine::Event<>;
    using PackageCallback = std::function<void(const std::shared_ptr<IPackage>&)>;

    virtual ~IPackageRegistry() = default;

    virtual bool IsInitialized() const = 0;
    virtual PackageEvent& PackageInitialized() = 0;
    virtual AllPackagesEvent& AllPackagesInitialized() = 0;
    virtual void AddPackage(std::shared_ptr<IPackage> package) = 0;
    // By the package's concrete type.
    virtual bool TryGetPackage(std::type_index type, std::shared_ptr<IPackage>& package) const = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void ResetForDomainReload() = 0;
    virtual void WhenPackageInitialized(std::type_index type, PackageCallback callback) = 0;
    virtual void WhenPackageInitialized(const std::string& packageName,
                                        PackageCallback callback) = 0;
    virtual void WhenAllPackagesInitialized(std::function<void()> callback) = 0;
    virtual bool IsPackageInitialized(std::type_index type) const = 0;
    virtual bool IsPackageInitialized(const std::string& packageName) const = 0;

    template <class T>
    bool TryGetPackage(std::shared_ptr<T>& package) const {
        // The lookup uses exactly T, so asking for a base class or an interface of a registered
        // package finds nothing. On failure the caller's pointer is cleared, never left with an
        // old value.
        std::shared_ptr<IPackage> found;
        if (!TryGetPackage(std::type_index(typeid(T)), found)) {
            package.reset();
            return false;
        }
        package = std::dynamic_pointer_cast<T>(found);
        return package != nullptr;
    }
    template <class T>
    void WhenPackageInitialized(std::function<void(const std::shared_ptr<T>&)> callback) {
        // Checked before wrapping: the lambda below is never empty itself, so the untyped overload
        // could not notice a missing callback.
        if (!callback)
            throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
        WhenPackageInitialized(std::type_index(typeid(T)),
                               [callback](const std::shared_ptr<IPackage>& p) {
                                   // The untyped overload passes the package registered under
                                   // typeid(T), so the cast gives the callback its concrete type.
                                   callback(std::dynamic_pointer_cast<T>(p));
                               });
    }
    template <class T>
    bool IsPackageInitialized() const {
        return IsPackageInitialized(std::type_index(typeid(T)));
    }
};

}  // namespace Zantry::Moxel::Packages
