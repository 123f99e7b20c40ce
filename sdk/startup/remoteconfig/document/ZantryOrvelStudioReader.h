#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/TypeRegistry.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The typed reads behind the facade. Each first reports, once per process, a game read made
// before the client finished initializing: such a read sees the previous session's cached
// configuration.
class ZantryOrvelStudioReader {
public:
    // Initialized, or remote configuration switched off in the settings.
    static bool IsReady();
    // The settings exist and switch remote configuration on.
    static bool IsRemoteConfigEnabled();
    static void GuardReadBeforeInit(const std::string& api, const std::string& fullTypeName);
    // The SDK's own records (namespaces under "Zantry.", "ZantryOrvel", "ZantryMoxel",
    // "io.zantry.") are read early on purpose and never reported.
    static bool IsSdkConfigType(const std::string& fullTypeName);
    // Forgets that the guard reported (a new process, for tests).
    static void ResetGuard();

    template <class T>
    static std::shared_ptr<T> GetItem() {
        GuardReadBeforeInit("GetItem", ::Engine::TypeRegistry::FullNameOf<T>());
        return ZantryOrvelManager::GetItem<T>();
    }
    template <class T>
    static std::shared_ptr<T> GetItemOrDefault() {
        GuardReadBeforeInit("GetItemOrDefault", ::Engine::TypeRegistry::FullNameOf<T>());
        return ZantryOrvelManager::GetItemOrDefault<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItems() {
        GuardReadBeforeInit("GetItems", ::Engine::TypeRegistry::FullNameOf<T>());
        return ZantryOrvelManager::GetItems<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItemsOrDefaults() {
        GuardReadBeforeInit("GetItemsOrDefaults", ::Engine::TypeRegistry::FullNameOf<T>());
        return ZantryOrvelManager::GetItemsOrDefaults<T>();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetSubclassesItems() {
        GuardReadBeforeInit("GetSubclassesItems", ::Engine::TypeRegistry::FullNameOf<T>());
        return ZantryOrvelManager::GetSubclassesItems<T>();
    }
};

// The facade's early reader: the same reads without the guard, for code that reads last
// session's configuration before init on purpose.
class ZantryOrvelEarlyReader {
public:
    template <class T>
    std::shared_ptr<T> GetItem() const {
        return ZantryOrvelManager::GetItem<T>();
    }
    template <class T>
    std::shared_ptr<T> GetItemOrDefault() const {
        return ZantryOrvelManager::GetItemOrDefault<T>();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetItems() const {
        return ZantryOrvelManager::GetItems<T>();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsOrDefaults() const {
        return ZantryOrvelManager::GetItemsOrDefaults<T>();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetSubclassesItems() const {
        return ZantryOrvelManager::GetSubclassesItems<T>();
    }
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
