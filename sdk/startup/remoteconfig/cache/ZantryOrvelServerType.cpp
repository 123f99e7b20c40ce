/*
 * Turns the server and status enums into display texts, which are separate from the member names
 * used for parsing and storing.
 */
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

std::string SavedServerDisplayName(ZantryOrvelServerType server) {
    switch (server) {
        case ZantryOrvelServerType::tech:
            return "Production";
        case ZantryOrvelServerType::staging:
            return "Staging";
        case ZantryOrvelServerType::dev:
            return "Development";
    }
    // Reached only by a number outside the enum, such as one cast from a stored integer.
    return {};
}

std::string SavedStatusToName(Status status) {
    switch (status) {
        case Status::live:
            return "Live";
        case Status::wip:
            return "Work in progress";
        case Status::history:
            return "History";
    }
    return {};
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
