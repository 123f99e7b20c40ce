#include "sdk/startup/ZantryMoxelPrefab.h"

#include "engine/core/GameObject.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"

namespace Zantry::Moxel {

ZantryMoxelBehaviour* ZantryMoxelPrefab::Create() {
    Engine::GameObject* object = Engine::GameObject::Create(OBJECT_NAME);
    // Inactive while its designer values are set, so that its start-up sees them.
    object->SetActive(false);
    auto* host = object->AddComponent<ZantryMoxelBehaviour>();
    host->_privacyCanvasPrefab = {Privacy::UI::PrivacyCanvasTemplates::kCanvas};
    object->AddComponent<Internal::Analytics::FirebaseMessagingWrapper>();
    object->SetActive(true);
    return host;
}

}  // namespace Zantry::Moxel
