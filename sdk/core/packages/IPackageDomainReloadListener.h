#pragma once

namespace Zantry::Moxel::Packages {

// A package with static state to reset when the code is reloaded in place.
class IPackageDomainReloadListener {
public:
    virtual ~IPackageDomainReloadListener() = default;
    virtual void OnDomainReload() = 0;
};

}  // namespace Zantry::Moxel::Packages
