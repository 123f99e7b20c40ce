#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "sdk/startup/settings/PrivacyInfo.h"

namespace Zantry::Moxel::Privacy::UI {

// Fills a list's container with one link element per address (the elements of an earlier
// fill are removed).
class PrivacyLinkList {
public:
    static void Fill(const Engine::Ref<Engine::UI::RectTransform>& container,
                     const Engine::Template& elementTemplate,
                     const std::vector<PrivacyInfo>& links);
};

}  // namespace Zantry::Moxel::Privacy::UI
