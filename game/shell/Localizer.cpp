/*
 * Shares one Localizer through a file-wide reference: Awake claims it, Instance searches the scene
 * while it is empty, and OnDestroy releases it.
 */
#include "game/shell/Localizer.h"

#include "engine/core/Engine.h"
#include "engine/localization/LocalizationSettings.h"

using Engine::Localization::LocalizationSettings;

namespace {
Engine::Ref<Localizer> instance;
}

Localizer* Localizer::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<Localizer>();
    return instance.Get();
}

void Localizer::Awake() {
    // A duplicate removes its whole game object and returns before it touches the locale.
    if (instance && instance.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
    LocalizationSettings::Initialize();
    // The locale must be settled before the table is fetched below.
    if (!LocalizationSettings::SelectedLocale()) {
        const auto& locales = LocalizationSettings::AvailableLocales();
        if (!locales.empty()) LocalizationSettings::SetSelectedLocale(locales.front().code);
    }
    table = LocalizationSettings::GetStringTable(stringTable);
    if (!table) Engine::Debug::LogWarning("Localizer: no string table \"" + stringTable + "\"");
}

void Localizer::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}
