#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel {

// The slot of one optional module: at most one implementation of I, registered by the
// module itself. Registration warns through `warn` when it ignores a null module or
// replaces a different one; registering the same module again is silent. Main thread.
template <class I>
class ModuleSlot {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit ModuleSlot(Warn warn) : warn_(std::move(warn)) {}

    bool IsRegistered() const { return module_ != nullptr; }
    // A copy, so the module may empty or refill the slot while it is being called.
    std::shared_ptr<I> Get() const { return module_; }
    bool TryGet(std::shared_ptr<I>& module) const {
        module = module_;
        return module != nullptr;
    }

    void Register(std::shared_ptr<I> module) {
        if (!module) {
            warn_("Ignoring null module registration.");
            return;
        }
        if (module_ && module_ != module)
            warn_("Replacing registered module " + ClassName(*module_) + " with " +
                  ClassName(*module) + ".");
        module_ = std::move(module);
    }
    void Clear() { module_.reset(); }

private:
    static std::string ClassName(const I& module) {
        return Core::Utils::TypeName::ShortName(Core::Utils::TypeName::Of(typeid(module)));
    }

    Warn warn_;
    std::shared_ptr<I> module_;
};

}  // namespace Zantry::Moxel
