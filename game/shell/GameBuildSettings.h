#pragma once

#include <string>

#include "engine/storage/Record.h"

// Values fixed per build, read from the resource "GameBuildSettings". The replay key is
// kept out of the code and out of every log line.
struct GameBuildSettings {
    std::string ostrimApiKey;
    // The replay vendor's id in the consent platform's vendor list.
    std::string ostrimVendorId;
    std::string discordInviteUrl;

    static constexpr const char* kResourceName = "GameBuildSettings";

    // Loaded on first use; empty values (and an error line) when the resource is missing or
    // unreadable.
    static const GameBuildSettings& Get();
    // Forgets the loaded values (another content root, tests).
    static void Reload();
};
ENGINE_RECORD(GameBuildSettings, ostrimApiKey, ostrimVendorId, discordInviteUrl)
