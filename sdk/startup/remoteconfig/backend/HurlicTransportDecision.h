#pragma once

#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Why the backend transport serves a request or not, with its analytics text.
enum class HurlicTransportDecision {
    Undecided = 0,
    Selected = 1,
    NoParameters = 2,
    Disabled = 3,
    NotConfigured = 4,
    InsecureEndpoint = 5,
    MalformedEndpoint = 6,
    NoDeviceId = 7,
    NoSeedId = 8,
    AwaitingCredentialAfterSignOut = 9,
    ForcedDirectLocally = 10,
    InitSyncInFlight = 11,
};

// A value outside the enumeration reads as "undecided".
std::string ToText(HurlicTransportDecision decision);

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
