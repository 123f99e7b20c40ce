/*
 * Holds error texts as compile-time C strings; adjacent literals join with nothing between them,
 * so the space ending one piece is what separates its last word from the next.
 */
#pragma once

namespace Zantry::Moxel::Debugger {

struct DebuggerConstants {
    static constexpr const char* ERROR_MESSAGE_NO_INTERNET =
        "An error occurred, cannot retrieve data.\nPlease Verify you have access to the internet.";
    static constexpr const char* ERROR_MESSAGE_ZANTRYORVEL =
        "The game isn't found in the store, your ID must be added to ZantryOrvel test devices.";
    static constexpr const char* ERROR_MESSAGE_VERSION_OR_ZANTRYORVEL =
        "The game version must be higher than the store version or your ID must be added to "
        "ZantryOrvel test devices.";
};

}  // namespace Zantry::Moxel::Debugger
