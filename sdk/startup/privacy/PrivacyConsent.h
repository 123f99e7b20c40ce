/*
 * Holds the player's two choices, both refused until set, as a comparable value registered with
 * the engine's record macro.
 */
#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Privacy {

// The consent screen's answer.
struct PrivacyConsent {
    bool adsConsent = false;
    bool analyticsConsent = false;
    bool operator==(const PrivacyConsent&) const = default;
};
ENGINE_RECORD(PrivacyConsent, adsConsent, analyticsConsent)

}  // namespace Zantry::Moxel::Privacy
