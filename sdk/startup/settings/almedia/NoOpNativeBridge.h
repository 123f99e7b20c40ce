#pragma once

#include "engine/core/Object.h"
#include "sdk/startup/settings/almedia/AlmediaLinkBehaviour.h"
#include "sdk/startup/settings/almedia/INativeBridge.h"

namespace Zantry::Moxel::Almedia {

// The bridge of a build without the partner's native SDK: Initialize reports NotAvailable
// on the next frame; nothing else happens.
class NoOpNativeBridge final : public INativeBridge {
public:
    explicit NoOpNativeBridge(AlmediaLinkBehaviour* behaviour) : behaviour_(behaviour) {}

    void Initialize(std::function<void(AlmediaLinkStatus)> onStatus) override;

    // The component it runs on; empty once that was destroyed.
    AlmediaLinkBehaviour* Behaviour() const { return behaviour_.Get(); }

private:
    Engine::Ref<AlmediaLinkBehaviour> behaviour_;
};

}  // namespace Zantry::Moxel::Almedia
