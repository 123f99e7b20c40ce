/*
 * Turns the text of the settings asset into a settings object. Load fetches the text from the
 * engine's resources and hands it to FromJson, which lays down the new-asset values first and then
 * overwrites those whose keys are present. FromJson reports bad input by throwing; Load catches
 * that, logs it and returns a default object, so its caller gets settings either way.
 */
#include "sdk/core/settings/ZantryCoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Settings {

namespace {
using Diagnostics::LogVerbosity;

template <class V>
void Read(const nlohmann::json& j, const char* key, V& field) {
    // A missing key and an explicit null both leave the field untouched, so whatever the caller
    // put there beforehand acts as the default.
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<V>();
}

void ReadVerbosity(const nlohmann::json& j, const char* key, LogVerbosity& field) {
    // Starting from the current level lets a missing key pass the range check and write the same
    // level back.
    int value = static_cast<int>(field);
    Read(j, key, value);
    // Checked before the cast, so a stored 4 or -1 throws with the key's name and never reaches
    // the enum field.
    if (value < 0 || value > 3)
        throw std::runtime_error(std::string(key) + " is not a log verbosity (0 to 3)");
    field = static_cast<LogVerbosity>(value);
}

// The prefix list a newly created settings asset starts with.
std::vector<std::string> NewAssetPrefixes() {
    return {"[LevelPlay]",           "[Adjust]",    "[Audiomob]",
            "<b>[Audiomob]</b>",     "[QuavSdk]",   "QUAV Update",
            "GameAnalytics: ",       "[AppHarbr]",  "[AFPSCounter]",
            "<b>[AFPSCounter]:</b>", "Blackboard/", "[ZantryOrvel"};
}
}  // namespace

ZantryCoreSettings::ZantryCoreSettings()
    : logFilteringSettings_(Diagnostics::LogFilteringSettings::CreateDefault()) {}

std::shared_ptr<ZantryCoreSettings> ZantryCoreSettings::FromJson(const std::string& text) {
    const nlohmann::json j = ::Engine::JsonUtility::ParseOrThrow<nlohmann::json>(text);
    if (!j.is_object()) throw std::runtime_error("the settings file is not a JSON object");
    auto s = std::make_shared<ZantryCoreSettings>();
    s->assetFound_ = true;
    // An asset that exists starts from the values of a new asset.
    s->logVerbosityRelease_ = LogVerbosity::Error;
    s->logFilteringSettings_.LogFilteringPrefixes = NewAssetPrefixes();

    Read(j, "zantryLogAddTimestamp", s->logAddTimestamp_);
    Read(j, "captureEngineLogs", s->captureEngineLogs_);
    Read(j, "compileOutLogsAtBuildTime", s->compileOutLogsAtBuildTime_);
    // A section that is absent or not an object is skipped without an error and keeps the
    // new-asset filtering values.
    if (auto it = j.find("logFilteringSettings"); it != j.end() && it->is_object()) {
        auto& f = s->logFilteringSettings_;
        Read(*it, "FilterEngineLogsWithVerbosity", f.FilterEngineLogsWithVerbosity);
        Read(*it, "Enable3rdPartyLogsFiltering", f.Enable3rdPartyLogsFiltering);
        Read(*it, "EnablePrefixLogFiltering", f.EnablePrefixLogFiltering);
        // A list in the file replaces the starting prefixes as a whole; it is not merged with
        // them.
        Read(*it, "LogFilteringPrefixes", f.LogFilteringPrefixes);
    }
    ReadVerbosity(j, "logVerbosityPlayInEditor", s->logVerbosityPlayInEditor_);
    ReadVerbosity(j, "logVerbosityDebug", s->logVerbosityDebug_);
    ReadVerbosity(j, "logVerbosityDevelopment", s->logVerbosityDevelopment_);
    ReadVerbosity(j, "logVerbosityRelease", s->logVerbosityRelease_);
    return s;
}

std::shared_ptr<ZantryCoreSettings> ZantryCoreSettings::Load() {
    const auto text = ::Engine::Resources::LoadText(kAssetName);
    if (!text) return std::make_shared<ZantryCoreSettings>();
    try {
        return FromJson(*text);
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().Error(std::string(kAssetName) +
                                              " could not be read, using the default log "
                                              "settings: " +
                                              e.what());
        // Built by the constructor alone, so AssetFound() is false for an unreadable asset just as
        // for a missing one.
        return std::make_shared<ZantryCoreSettings>();
    }
}

}  // namespace Zantry::Moxel::Core::Settings
