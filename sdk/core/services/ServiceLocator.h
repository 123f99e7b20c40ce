#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Exceptions.h"
#include "sdk/core/services/ServiceBridge.h"
#include "sdk/core/services/ServiceBridgeContainer.h"
#include "sdk/core/services/ServiceLifeCycle.h"
#include "sdk/core/services/ServiceRegistration.h"
#include "sdk/core/services/ServiceType.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Service {

namespace detail {
void LogWhenRegisteredFailure(const std::exception* e, const std::string& contract);
}  // namespace detail

// A typed service locator whose whole state lives in static per-(scope, contract) slots
// and one registry per scope. Contracts are usually interfaces; a concrete class needs no
// binding and is made and bound at its first Get. Any thread may look services up.
template <class Scope>
class ServiceLocator {
    template <class T>
    using Bridge = Internal::Service::ServiceBridge<Scope, T>;
    using Registry = Internal::Service::ServiceBridgeContainer<Scope>;

public:
    using RegisteredHandler = ::Engine::Delegate<void(const ServiceRegistration&)>;
    using RemovedHandler = ::Engine::Delegate<void(std::type_index)>;
    using ClearedHandler = ::Engine::Delegate<void()>;

    template <class T>
    static void Add(std::shared_ptr<T> instance,
                    ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Add(std::move(instance), lifeCycle);
    }
    template <class T, class Impl>
    static void Add(ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        static_assert(std::is_base_of_v<T, Impl>, "the implementation must derive from T");
        Bridge<T>::Add(ServiceType::Of<Impl>(), lifeCycle);
    }
    template <class T>
    static void Add(const ServiceType& implementationType,
                    ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Add(implementationType, lifeCycle);
    }
    template <class T>
    static void Add(std::function<std::shared_ptr<T>()> factory,
                    ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Add(std::move(factory), lifeCycle);
    }

    template <class T>
    static void Replace(std::shared_ptr<T> instance,
                        ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Replace(std::move(instance), lifeCycle);
    }
    template <class T, class Impl>
    static void Replace(ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        static_assert(std::is_base_of_v<T, Impl>, "the implementation must derive from T");
        Bridge<T>::Replace(ServiceType::Of<Impl>(), lifeCycle);
    }
    template <class T>
    static void Replace(const ServiceType& implementationType,
                        ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Replace(implementationType, lifeCycle);
    }
    template <class T>
    static void Replace(std::function<std::shared_ptr<T>()> factory,
                        ServiceLifeCycle lifeCycle = ServiceLifeCycle::Singleton) {
        Bridge<T>::Replace(std::move(factory), lifeCycle);
    }

    template <class T>
    static bool Remove() {
        return Bridge<T>::Remove();
    }
    static void Clear() { Registry::Registry().Clear(); }
    static void DisposeAll() { Registry::Registry().DisposeAll(); }

    // An instance of T exists now.
    template <class T>
    static bool Exists() {
        return Bridge<T>::Exists();
    }
    template <class T>
    static bool IsDisposed() {
        return Bridge<T>::IsDisposed();
    }
    // T has a binding.
    template <class T>
    static bool IsRegistered() {
        return Bridge<T>::IsRegistered();
    }
    template <class T>
    static std::shared_ptr<T> Get() {
        return Bridge<T>::Get();
    }
    template <class T>
    static bool TryGet(std::shared_ptr<T>& service) {
        return Bridge<T>::TryGet(service);
    }

    static std::vector<ServiceRegistration> GetRegistrations() {
        return Registry::Registry().GetRegistrations();
    }

    static void AddServiceRegistered(RegisteredHandler handler) {
        Registry::Registry().ServiceRegistered().Add(std::move(handler));
    }
    static void RemoveServiceRegistered(const RegisteredHandler& handler) {
        Registry::Registry().ServiceRegistered().Remove(handler);
    }
    static void AddServiceRemoved(RemovedHandler handler) {
        Registry::Registry().ServiceRemoved().Add(std::move(handler));
    }
    static void RemoveServiceRemoved(const RemovedHandler& handler) {
        Registry::Registry().ServiceRemoved().Remove(handler);
    }
    static void AddServicesCleared(ClearedHandler handler) {
        Registry::Registry().ServicesCleared().Add(std::move(handler));
    }
    static void RemoveServicesCleared(const ClearedHandler& handler) {
        Registry::Registry().ServicesCleared().Remove(handler);
    }

    // Runs the callback with the service once T is bound: at once when it already is,
    // else at the first registration of T. A failing callback is logged.
    template <class T>
    static void WhenServiceRegistered(std::function<void(std::shared_ptr<T>)> callback) {
        if (!callback)
            throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
        if (IsRegistered<T>()) {
            RunGuarded<T>(callback);
            return;
        }
        struct Pending {
            std::function<void(std::shared_ptr<T>)> callback;
            std::atomic<bool> done{false};
        };
        auto pending = std::make_shared<Pending>();
        pending->callback = std::move(callback);
        const void* key = pending.get();
        AddServiceRegistered(
            RegisteredHandler::Keyed(key, [pending, key](const ServiceRegistration& r) {
                if (r.ContractType != std::type_index(typeid(T))) return;
                if (pending->done.exchange(true)) return;
                RemoveServiceRegistered(
                    RegisteredHandler::Keyed(key, [](const ServiceRegistration&) {}));
                RunGuarded<T>(pending->callback);
            }));
    }

private:
    template <class T>
    static void RunGuarded(const std::function<void(std::shared_ptr<T>)>& callback) {
        try {
            callback(Get<T>());
        } catch (const std::exception& e) {
            detail::LogWhenRegisteredFailure(&e, Core::Utils::TypeName::Of<T>());
        } catch (...) {
            detail::LogWhenRegisteredFailure(nullptr, Core::Utils::TypeName::Of<T>());
        }
    }
};

}  // namespace Zantry::Moxel::Service
