/*
 * Holds the packages twice, in packages_ for ordered runs and in byType_ for lookup, and records
 * which ones have initialised by type and by name. Initialize walks the packages, fills those
 * records and raises an event for each success, then one for the whole run. The When methods
 * either call back at once from the records or subscribe for a single event. Failures of packages
 * and callbacks are logged and do not stop the rest.
 */
#include "sdk/core/packages/PackageRegistry.h"

#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/packages/IPackageDomainReloadListener.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Packages {

namespace {
using Core::Diagnostics::CoreLogger;

// A null pointer stands for something thrown that is not a std::exception; it is logged with a
// substitute exception, so the failure text is kept.
void LogFailure(const std::exception* e, const std::string& failure) {
    if (e)
        CoreLogger::Core().Exception(*e, failure);
    else
        CoreLogger::Core().Exception(::Engine::Exception("unknown exception"), failure);
}

// Runs foreign code and turns whatever it throws into a log entry, so that one callback or package
// cannot break the caller's loop.
template <class F>
void Guarded(const std::string& failure, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogFailure(&e, failure);
    } catch (...) {
        LogFailure(nullptr, failure);
    }
}

// typeid on a reference to a polymorphic object gives its dynamic type: a CorePackage passed as
// IPackage yields the key for CorePackage.
std::type_index TypeOf(const IPackage& package) {
    return std::type_index(typeid(package));
}
}  // namespace

// One package per concrete type. Both checks come before any change, so a rejected package leaves
// the registry as it was.
void PackageRegistry::AddPackage(std::shared_ptr<IPackage> package) {
    if (!package) throw ::Engine::ArgumentNullException("Package cannot be null");
    const std::type_index type = TypeOf(*package);
    if (byType_.count(type))
        throw ::Engine::ArgumentException("Package " + Core::Utils::TypeName::Of(type) +
                                          " was already registered");
    CoreLogger::Core().Info("Adding package " + package->Name());
    // The map takes its copy first, because the insert below moves the pointer away and leaves it
    // empty.
    byType_.emplace(type, package);
    packages_.insert(std::move(package));
}

bool PackageRegistry::TryGetPackage(std::type_index type,
                                    std::shared_ptr<IPackage>& package) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) {
        package.reset();
        return false;
    }
    package = it->second;
    return true;
}

void PackageRegistry::Initialize() {
    // A second call does nothing until Shutdown has cleared the flag.
    if (IsInitialized()) return;
    bool anyFailed = false;
    // A copy: a package may add others while it initialises; those wait for a later run.
    const auto packages = packages_;
    for (const auto& package : packages) {
        CoreLogger::Core().Info("Initializing package " + package->Name());
        try {
            package->Initialize();
        } catch (const std::exception& e) {
            LogFailure(&e, "Failed to initialize package " + package->Name());
            anyFailed = true;
            // A failed package gets no record and no event, so callbacks waiting for it stay
            // subscribed. With A failing and B succeeding, B alone counts as initialised.
            continue;
        } catch (...) {
            LogFailure(nullptr, "Failed to initialize package " + package->Name());
            anyFailed = true;
            continue;
        }
        // Recorded before the event is raised, so a handler that asks about this package sees it
        // as initialised, and a callback it adds for the package runs at once.
        initializedTypes_.insert(TypeOf(*package));
        initializedNames_.insert(package->Name());
        RaisePackageInitialized(package);
    }
    if (anyFailed)
        CoreLogger::Core().Error(
            "Failed to initialize packages, some features might not work as expected!");
    // Set even when packages failed: it means the run is over, not that all succeeded. It precedes
    // the event, so callbacks added by a handler run directly and do not wait for an event already
    // under way.
    initialized_.store(true, std::memory_order_release);
    RaiseAllPackagesInitialized();
}

// Goes through the packages in the same order as Initialize, including those whose initialisation
// failed. They stay registered, so a later Initialize can start them again.
void PackageRegistry::Shutdown() {
    const auto packages = packages_;
    for (const auto& package : packages) {
        CoreLogger::Core().Info("Shutting-down package " + package->Name());
        Guarded("Failed to shut down package " + package->Name(), [&] { package->Shutdown(); });
    }
    // Cleared after the loop, so packages still count as initialised while their neighbours shut
    // down.
    initializedTypes_.clear();
    initializedNames_.clear();
    initialized_.store(false, std::memory_order_release);
}

void PackageRegistry::ResetForDomainReload() {
    const auto packages = packages_;
    for (const auto& package : packages) {
        // Taking part is optional: the package is asked for the listener interface at run time and
        // passed over if it lacks it.
        auto* listener = dynamic_cast<IPackageDomainReloadListener*>(package.get());
        if (!listener) continue;
        try {
            listener->OnDomainReload();
        } catch (const std::exception& e) {
            CoreLogger::Core().Exception(e);
            CoreLogger::Core().ErrorTag(
                "PackageRegistry", "ResetForDomainReload failed for package '" + package->Name() +
                                       "'. Subsequent packages will still be reset.");
        }
    }
}

// Each handler is guarded by the event itself, which hands failures to LogFailure; a throwing
// handler therefore does not turn the package's success into a failure.
void PackageRegistry::RaisePackageInitialized(const std::shared_ptr<IPackage>& package) {
    const std::string failure =
        "PackageInitialized handler failed for package '" + package->Name() + "'.";
    packageInitialized_.InvokeGuardedWith([&](const std::exception* e) { LogFailure(e, failure); },
                                          package);
}

void PackageRegistry::RaiseAllPackagesInitialized() {
    allPackagesInitialized_.InvokeGuardedWith(
        [](const std::exception* e) { LogFailure(e, "AllPackagesInitialized handler failed."); });
}

// Subscribes a callback that fires once, for the first package that matches. When waiting for B,
// the event for A returns early and keeps the subscription; the event for B removes it and then
// calls back.
void PackageRegistry::WhenInitialized(std::function<bool(const IPackage&)> matches,
                                      PackageCallback callback) {
    // The character's value is irrelevant; its heap address serves as the identity under which the
    // handler is added and later removed.
    auto key = std::make_shared<char>(0);
    const void* owner = key.get();
    packageInitialized_.Add(PackageEvent::Handler::Keyed(
        owner, [this, key, owner, matches = std::move(matches),
                callback = std::move(callback)](const std::shared_ptr<IPackage>& package) {
            (void)key;  // keeps the owner address unique while subscribed
            if (!package || !matches(*package)) return;
            // Removal goes by the owner address, so an empty handler with the same key is enough.
            // It comes before the callback, so that the subscription is already gone if the
            // callback throws or raises further work.
            packageInitialized_.Remove(
                PackageEvent::Handler::Keyed(owner, [](const std::shared_ptr<IPackage>&) {}));
            Guarded("Package initialization callback failed.", [&] { callback(package); });
        }));
}

// Waiting works only for packages already added: an unknown type throws here, where a subscription
// might never fire.
void PackageRegistry::WhenPackageInitialized(std::type_index type, PackageCallback callback) {
    if (!callback)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
    auto it = byType_.find(type);
    if (it == byType_.end())
        throw ::Engine::InvalidOperationException(
            "Package of type " + Core::Utils::TypeName::Of(type) + " is not registered.");
    // The event for this package has already passed, so the callback runs now, before this method
    // returns.
    if (initializedTypes_.count(type)) {
        const auto package = it->second;
        Guarded("Package initialization callback failed.", [&] { callback(package); });
        return;
    }
    WhenInitialized([type](const IPackage& p) { return TypeOf(p) == type; }, std::move(callback));
}

void PackageRegistry::WhenPackageInitialized(const std::string& packageName,
                                             PackageCallback callback) {
    if (!callback)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
    // A linear search, since byType_ is keyed by type and offers no lookup by name.
    std::shared_ptr<IPackage> found;
    for (const auto& package : packages_)
        if (package->Name() == packageName) {
            found = package;
            break;
        }
    if (!found)
        throw ::Engine::InvalidOperationException("Package '" + packageName +
                                                  "' is not registered.");
    if (initializedNames_.count(packageName)) {
        Guarded("Package initialization callback failed.", [&] { callback(found); });
        return;
    }
    // The name is captured by value, because the handler may outlive the caller's string.
    WhenInitialized([packageName](const IPackage& p) { return p.Name() == packageName; },
                    std::move(callback));
}

void PackageRegistry::WhenAllPackagesInitialized(std::function<void()> callback) {
    if (!callback)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
    // Also true after a run in which packages failed, so this callback says nothing about the
    // success of a particular package.
    if (IsInitialized()) {
        Guarded("Package initialization callback failed.", callback);
        return;
    }
    auto key = std::make_shared<char>(0);
    const void* owner = key.get();
    allPackagesInitialized_.Add(
        AllPackagesEvent::Handler::Keyed(owner, [this, key, owner, callback = std::move(callback)] {
            (void)key;
            // Unsubscribed on its first call: Shutdown followed by another Initialize raises the
            // event again, and the callback must not run twice.
            allPackagesInitialized_.Remove(AllPackagesEvent::Handler::Keyed(owner, [] {}));
            Guarded("Package initialization callback failed.", callback);
        }));
}

bool PackageRegistry::IsPackageInitialized(std::type_index type) const {
    return initializedTypes_.count(type) > 0;
}

bool PackageRegistry::IsPackageInitialized(const std::string& packageName) const {
    return initializedNames_.count(packageName) > 0;
}

}  // namespace Zantry::Moxel::Packages
