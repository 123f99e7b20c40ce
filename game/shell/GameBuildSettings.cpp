#include "game/shell/GameBuildSettings.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace {
std::optional<GameBuildSettings>& Loaded() {
    static std::optional<GameBuildSettings> settings;
    return settings;
}
}  // namespace

const GameBuildSettings& GameBuildSettings::Get() {
    auto& loaded = Loaded();
    if (loaded) return *loaded;
    loaded.emplace();
    auto text = Engine::Resources::LoadText(kResourceName);
    if (!text) {
        Engine::Debug::LogError(std::string("GameBuildSettings: the resource ") + kResourceName +
                                " is missing");
        return *loaded;
    }
    Engine::JsonReadResult result;
    auto read = Engine::JsonUtility::FromJson<GameBuildSettings>(*text, &result);
    if (!read) {
        // The parser's message may quote the text, so it stays out of the log.
        Engine::Debug::LogError(std::string("GameBuildSettings: ") + kResourceName +
                                " is not a readable JSON object");
        return *loaded;
    }
    *loaded = std::move(*read);
    // Field errors name the field and the kind of value, never the value.
    if (!result.ok()) Engine::Debug::LogError("GameBuildSettings: " + result.ErrorText());
    return *loaded;
}

void GameBuildSettings::Reload() {
    Loaded().reset();
}
