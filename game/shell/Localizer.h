#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/localization/StringTable.h"

// The game's localised texts by key, from the string table of the selected locale.
class Localizer : public Engine::Component {
public:
    // The first instance of the scene, else the first one found in the scene.
    static Localizer* Instance();

    // The authored string table's name.
    std::string stringTable = "Game";
    // The loaded table of the selected locale; null when the content has none.
    std::shared_ptr<const Engine::Localization::StringTable> table;

    // Loads the locales (small files, read at once), selects the first available locale
    // when none is selected, and loads the table.
    void Awake() override;
    void OnDestroy() override;

    // The entry formatted with the arguments ({0}, {1}, ...); "" for a missing entry.
    template <class... Args>
    std::string GetLocalizedString(const std::string& entryName, Args&&... args) const {
        if (!table) return {};
        return table->GetLocalizedStringWithArgs(
            entryName, {Engine::Localization::FormatArg(std::forward<Args>(args))...});
    }
};
