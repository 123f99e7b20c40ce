/*
 * Keeps one bridge in a function-local static and hands it out while its component is alive;
 * otherwise it builds a scene object, a component and a bridge around them.
 */
#include "sdk/startup/settings/almedia/NativeBridgeFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "sdk/startup/settings/almedia/NoOpNativeBridge.h"

namespace Zantry::Moxel::Almedia {

namespace {
std::shared_ptr<NoOpNativeBridge>& Bridge() {
    static std::shared_ptr<NoOpNativeBridge> bridge;
    return bridge;
}
}  // namespace

std::shared_ptr<INativeBridge> NativeBridgeFactory::Create() {
    auto& bridge = Bridge();
    // The shared pointer can outlive the component, so the pointer alone proves nothing:
    // Behaviour() must be non-null too.
    if (bridge && bridge->Behaviour()) return bridge;
    auto* object = Engine::GameObject::Create("AlmediaLink");
    Engine::Object::DontDestroyOnLoad(object);
    auto* behaviour = object->AddComponent<AlmediaLinkBehaviour>();
    Engine::Debug::LogWarning(
        "AlmediaLink SDK disabled in ZantrySettings (Almedia Link Enabled is off): Initialize() "
        "will report NotAvailable and every SDK call is inert.");
    bridge = std::make_shared<NoOpNativeBridge>(behaviour);
    return bridge;
}

void NativeBridgeFactory::Reset() {
    // Drops the factory's reference only: the scene object stays, and a caller's copy keeps the
    // old bridge alive.
    Bridge().reset();
}

}  // namespace Zantry::Moxel::Almedia
