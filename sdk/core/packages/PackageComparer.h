#pragma once

#include <memory>

#include "engine/core/Exceptions.h"
#include "sdk/core/packages/IPackage.h"

namespace Zantry::Moxel::Packages {

// Priority ascending, ties by name in ordinal order. A missing package cannot be ordered.
struct PackageComparer {
    static int Compare(const IPackage* x, const IPackage* y) {
        if (!x || !y) throw ::Engine::ArgumentNullException("A package to compare is missing.");
        if (x->Priority() != y->Priority()) return x->Priority() < y->Priority() ? -1 : 1;
        return x->Name().compare(y->Name());
    }
    bool operator()(const std::shared_ptr<IPackage>& x, const std::shared_ptr<IPackage>& y) const {
        return Compare(x.get(), y.get()) < 0;
    }
};

}  // namespace Zantry::Moxel::Packages
