#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

class Sourcepoint;

// The scene object that takes the consent platform's callbacks: it registers itself as the
// platform's listener and hands each callback to the wrapper's matching list.
class SourcepointBehaviour : public Engine::Component {
public:
    static constexpr const char* kObjectName = "SourcepointBehaviour";

    // A new persistent object bound to the wrapper.
    static SourcepointBehaviour* Create(std::weak_ptr<Sourcepoint> wrapper);

private:
    class Forwarder;
    std::shared_ptr<Forwarder> forwarder_;
};

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
