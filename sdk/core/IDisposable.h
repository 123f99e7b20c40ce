#pragma once

namespace Zantry::Moxel::Core {

// Something that releases what it holds when told to; the service locator disposes its
// services at application quit.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Zantry::Moxel::Core
