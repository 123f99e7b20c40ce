#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/packages/PackageComparer.h"

namespace Zantry::Moxel::Packages {

// Initialises the added packages once, in priority order; a package that fails is logged
// and the others still initialise. Its events call their subscribers one by one and log
// the exception of one without stopping the others.
class PackageRegistry final : public IPackageRegistry {
public:
    bool IsInitialized() const override { return initialized_.load(std::memory_order_acquire); }
    PackageEvent& PackageInitialized() override { return packageInitialized_; }
    AllPackagesEvent& AllPackagesInitialized() override { return allPackagesInitialized_; }
    void AddPackage(std::shared_ptr<IPackage> package) override;
    bool TryGetPackage(std::type_index type, std::shared_ptr<IPackage>& package) const override;
    void Initialize() override;
    void Shutdown() override;
    void ResetForDomainReload() override;
    void WhenPackageInitialized(std::type_index type, PackageCallback callback) override;
    void WhenPackageInitialized(const std::string& packageName, PackageCallback callback) override;
    void WhenAllPackagesInitialized(std::function<void()> callback) override;
    bool IsPackageInitialized(std::type_index type) const override;
    bool IsPackageInitialized(const std::string& packageName) const override;

    using IPackageRegistry::IsPackageInitialized;
    using IPackageRegistry::TryGetPackage;
    using IPackageRegistry::WhenPackageInitialized;

private:
    void RaisePackageInitialized(const std::shared_ptr<IPackage>& package);
    void RaiseAllPackagesInitialized();
    void WhenInitialized(std::function<bool(const IPackage&)> matches, PackageCallback callback);

    std::set<std::shared_ptr<IPackage>, PackageComparer> packages_;
    std::map<std::type_index, std::shared_ptr<IPackage>> byType_;
    std::set<std::type_index> initializedTypes_;
    std::set<std::string> initializedNames_;
    std::atomic<bool> initialized_{false};
    PackageEvent packageInitialized_;
    AllPackagesEvent allPackagesInitialized_;
};

}  // namespace Zantry::Moxel::Packages
