#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Exceptions.h"
#include "sdk/core/IDisposable.h"
#include "sdk/core/services/ServiceBridgeContainer.h"
#include "sdk/core/services/ServiceLifeCycle.h"
#include "sdk/core/services/ServiceRegistration.h"
#include "sdk/core/services/ServiceType.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Internal::Service {

// The slot of one contract T in one locator scope. Binding, replacing, removing,
// disposing and instance creation are serialised on the slot's own lock, and a factory
// or constructor runs inside it (so a singleton is made once). The lock is recursive so a
// factory that looks up its own contract does not hang. A separate small lock guards the
// instance pointer, so a lookup of an existing instance never waits for a slow factory of
// the same slot. Disposal and event handlers run after the slot lock is released.
template <class Scope, class T>
class ServiceBridge {
public:
    using LifeCycle = Moxel::Service::ServiceLifeCycle;
    using Factory = std::function<std::shared_ptr<T>()>;

    static void Add(std::shared_ptr<T> instance, LifeCycle lifeCycle) {
        Bind(false, std::move(instance), std::nullopt, nullptr, lifeCycle);
    }
    static void Add(const Moxel::Service::ServiceType& type, LifeCycle lifeCycle) {
        Bind(false, nullptr, type, nullptr, lifeCycle);
    }
    static void Add(Factory factory, LifeCycle lifeCycle) {
        Bind(false, nullptr, std::nullopt, std::move(factory), lifeCycle);
    }
    static void Replace(std::shared_ptr<T> instance, LifeCycle lifeCycle) {
        Bind(true, std::move(instance), std::nullopt, nullptr, lifeCycle);
    }
    static void Replace(const Moxel::Service::ServiceType& type, LifeCycle lifeCycle) {
        Bind(true, nullptr, type, nullptr, lifeCycle);
    }
    static void Replace(Factory factory, LifeCycle lifeCycle) {
        Bind(true, nullptr, std::nullopt, std::move(factory), lifeCycle);
    }

    static std::shared_ptr<T> Get() {
        State& s = S();
        if (auto instance = s.Instance()) return instance;
        if constexpr (!kConstructible) {
            if (!s.registered.load(std::memory_order_acquire))
                throw ::Engine::InvalidOperationException(
                    "ServiceBridge<" + Core::Utils::TypeName::Of<Scope>() + ", " + ContractName() +
                    "> not initialized. Did you forget to add the service?");
        }
        bool announce = false;
        std::shared_ptr<T> made;
        {
            std::lock_guard<std::recursive_mutex> lock(s.bindMutex);
            if (s.lifeCycle == LifeCycle::Singleton)
                if (auto instance = s.Instance()) return instance;
            if (s.factory) {
                made = s.factory();
            } else if (s.type) {
                made = s.type->template CreateAs<T>();
            } else if constexpr (kConstructible) {
                made = std::make_shared<T>();
            } else {
                throw ::Engine::InvalidOperationException(
                    "ServiceBridge<" + Core::Utils::TypeName::Of<Scope>() + ", " + ContractName() +
                    "> not initialized. Did you forget to add the service?");
            }
            if (s.lifeCycle == LifeCycle::Singleton) s.SetInstance(made);
            if (!s.registered.load(std::memory_order_relaxed)) {
                s.registered.store(true, std::memory_order_release);
                announce = true;
            }
        }
        if (announce) Announce();
        return made;
    }

    // True, with the instance, only when one exists now; never creates anything.
    static bool TryGet(std::shared_ptr<T>& service) {
        service = S().Instance();
        return service != nullptr;
    }
    static bool Exists() { return S().Instance() != nullptr; }
    static bool IsRegistered() { return S().registered.load(std::memory_order_acquire); }
    static bool IsDisposed() { return S().disposed.load(std::memory_order_acquire); }

    static bool Remove() {
        State& s = S();
        std::shared_ptr<T> toDispose;
        bool wasRegistered = false;
        {
            std::lock_guard<std::recursive_mutex> lock(s.bindMutex);
            std::shared_ptr<T> instance = s.Instance();
            wasRegistered = s.registered.load(std::memory_order_relaxed);
            if (!wasRegistered && !instance) return false;
            if (!s.disposed.load(std::memory_order_relaxed)) toDispose = instance;
            s.SetInstance(nullptr);
            s.type.reset();
            s.factory = nullptr;
            s.lifeCycle = LifeCycle::Singleton;
            s.registered.store(false, std::memory_order_release);
            s.disposed.store(false, std::memory_order_release);
        }
        DisposeIfDisposable(toDispose);
        if (wasRegistered) ServiceBridgeContainer<Scope>::Registry().Removed(typeid(T));
        return wasRegistered;
    }

    static Moxel::Service::ServiceRegistration Registration() {
        State& s = S();
        std::lock_guard<std::recursive_mutex> lock(s.bindMutex);
        Moxel::Service::ServiceRegistration r{typeid(T), std::nullopt, s.lifeCycle, false};
        const std::shared_ptr<T> instance = s.Instance();
        r.IsInstantiated = instance != nullptr;
        if (s.type)
            r.ImplementationType = s.type->Type();
        else if (instance)
            r.ImplementationType = std::type_index(typeid(*instance));
        else if constexpr (!std::is_abstract_v<T>)
            r.ImplementationType = std::type_index(typeid(T));
        return r;
    }

private:
    static constexpr bool kConstructible =
        !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

    struct State {
        std::recursive_mutex bindMutex;
        std::mutex instanceMutex;
        std::shared_ptr<T> instance;
        std::optional<Moxel::Service::ServiceType> type;
        Factory factory;
        LifeCycle lifeCycle = LifeCycle::Singleton;
        std::atomic<bool> registered{false};
        std::atomic<bool> disposed{false};

        std::shared_ptr<T> Instance() {
            std::lock_guard<std::mutex> lock(instanceMutex);
            return instance;
        }
        void SetInstance(std::shared_ptr<T> value) {
            std::shared_ptr<T> old;
            std::lock_guard<std::mutex> lock(instanceMutex);
            old.swap(instance);
            instance = std::move(value);
        }
    };
    static State& S() {
        static State state;
        return state;
    }

    static std::string ContractName() { return Core::Utils::TypeName::Of<T>(); }

    static void DisposeIfDisposable(const std::shared_ptr<T>& instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* disposable = dynamic_cast<Core::IDisposable*>(instance.get()))
                disposable->Dispose();
        }
    }

    static void Bind(bool replace, std::shared_ptr<T> instance,
                     std::optional<Moxel::Service::ServiceType> type, Factory factory,
                     LifeCycle lifeCycle) {
        State& s = S();
        std::shared_ptr<T> toDispose;
        {
            std::lock_guard<std::recursive_mutex> lock(s.bindMutex);
            const std::shared_ptr<T> current = s.Instance();
            if (!replace && s.registered.load(std::memory_order_relaxed))
                throw ::Engine::ArgumentException(
                    "An item with the same key has already been added. Key: " + ContractName());
            if (replace) {
                if (!s.type && !s.factory && !current)
                    throw ::Engine::ArgumentException(
                        "Can not replace a binding that has not been registered. Key: " +
                        ContractName());
                if (s.lifeCycle != lifeCycle)
                    throw ::Engine::ArgumentException(
                        std::string("Can not replace binding with a different life cycle "
                                    "existing (") +
                        Moxel::Service::ToString(s.lifeCycle) + ") != replaced (" +
                        Moxel::Service::ToString(lifeCycle) + "). Key: " + ContractName());
            }
            if (instance && lifeCycle == LifeCycle::Transient)
                throw ::Engine::ArgumentException("Cannot seed a transient instance. Key: " +
                                                  ContractName());
            if (replace && !s.disposed.load(std::memory_order_relaxed) && current &&
                current != instance)
                toDispose = current;
            s.SetInstance(std::move(instance));
            s.type = std::move(type);
            s.factory = std::move(factory);
            s.lifeCycle = lifeCycle;
            s.registered.store(true, std::memory_order_release);
            s.disposed.store(false, std::memory_order_release);
        }
        DisposeIfDisposable(toDispose);
        Announce();
    }

    static void Announce() {
        ServiceBridgeContainer<Scope>::Registry().Announce(typeid(T), &Registration, &Remove,
                                                           &DisposeSlot, Registration());
    }

    // DisposeAll: the instance is disposed once and stays in the slot, still bound.
    static void DisposeSlot() {
        State& s = S();
        std::shared_ptr<T> toDispose;
        {
            std::lock_guard<std::recursive_mutex> lock(s.bindMutex);
            if (!s.disposed.load(std::memory_order_relaxed)) toDispose = s.Instance();
            s.disposed.store(true, std::memory_order_release);
        }
        DisposeIfDisposable(toDispose);
    }
};

}  // namespace Zantry::Moxel::Internal::Service
