/*
 * Rebuilds a list from scratch: the old children are hidden and destroyed, then one template
 * instance is added per link, in order.
 */
#include "sdk/startup/privacy/ui/PrivacyLinkList.h"

#include "engine/core/GameObject.h"
#include "sdk/startup/privacy/ui/PrivacyLinkElement.h"

namespace Zantry::Moxel::Privacy::UI {

void PrivacyLinkList::Fill(const Engine::Ref<Engine::UI::RectTransform>& container,
                           const Engine::Template& elementTemplate,
                           const std::vector<PrivacyInfo>& links) {
    Engine::UI::RectTransform* list = container.Get();
    if (!list) return;
    // A copy, so the loop does not depend on the child list staying unchanged.
    const std::vector<Engine::Transform*> old = list->transform()->children();
    for (Engine::Transform* child : old) {
        // Hidden at once, so old rows do not show beside new ones if destruction is delayed.
        child->gameObject()->SetActive(false);
        Engine::Object::Destroy(child->gameObject());
    }
    for (const auto& link : links) {
        Engine::GameObject* element = Engine::Instantiate(elementTemplate, list->transform());
        if (!element) continue;
        if (auto* e = element->GetComponent<PrivacyLinkElement>())
            e->Initialize(link.PrivacyPolicyUrl);
    }
}

}  // namespace Zantry::Moxel::Privacy::UI
