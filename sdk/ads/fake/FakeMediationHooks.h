#pragma once

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// Registers the placeholder template and, before the first scene, the fake mediation's
// factory (when the fake mediation is enabled). The app calls it once while it composes.
void RegisterFakeMediationHooks();

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
