/*
 * Assembles the SDK host in code: the app-rater template is registered first, then the host object
 * is created, given its template names and the messaging component, and activated last.
 * BuildAppRater is the builder handed over at registration.
 */
#include "sdk/startup/ZantryMoxelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/apprater/AndroidAppRater.h"
#include "sdk/startup/apprater/AppRater.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"

namespace Zantry::Moxel {

namespace {
Engine::GameObject* BuildAppRater() {
    Engine::GameObject* object = Engine::GameObject::Create("AppRater");
    object->AddComponent<AppRater>();
    object->AddComponent<AndroidAppRater>()->supportEmail = ZantryMoxelPrefab::SUPPORT_EMAIL;
    return object;
}
}  // namespace

ZantryMoxelBehaviour* ZantryMoxelPrefab::Create() {
    // Create may run more than once in a process; the check keeps the template from being
    // registered a second time.
    if (!Engine::Templates::Has(APP_RATER_TEMPLATE))
        Engine::Templates::Register(APP_RATER_TEMPLATE, &BuildAppRater);
    Engine::GameObject* object = Engine::GameObject::Create(OBJECT_NAME);
    // Inactive while its designer values are set, so that its start-up sees them.
    object->SetActive(false);
    auto* host = object->AddComponent<ZantryMoxelBehaviour>();
    host->_privacyCanvasPrefab = {Privacy::UI::PrivacyCanvasTemplates::kCanvas};
    host->_appRaterPrefab = {APP_RATER_TEMPLATE};
    // Added while the object is still inactive, so this component is also in place before
    // activation.
    object->AddComponent<Internal::Analytics::FirebaseMessagingWrapper>();
    host->_accessButton = {ACCESS_BUTTON_TEMPLATE};
    host->_performanceDisplayPrefab = {PERFORMANCE_DISPLAY_TEMPLATE};
    object->SetActive(true);
    return host;
}

}  // namespace Zantry::Moxel
