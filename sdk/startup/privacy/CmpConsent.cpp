/*
 * Serializes the consent answer through the engine's JsonUtility, using the fields listed in
 * ENGINE_RECORD.
 */
#include "sdk/startup/privacy/CmpConsent.h"

#include "engine/storage/JsonUtility.h"

namespace Zantry::Moxel::Privacy {

std::string CmpConsent::ToJson() const {
    return Engine::JsonUtility::ToJson(*this);
}

}  // namespace Zantry::Moxel::Privacy
