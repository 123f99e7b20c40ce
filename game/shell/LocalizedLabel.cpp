/*
 * Replaces the authored text of the label on the same object once, at Start, with the entry that
 * the shared Localizer returns for the key.
 */
#include "game/shell/LocalizedLabel.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/shell/Localizer.h"

void LocalizedLabel::Start() {
    auto* label = GetComponent<Engine::UI::Label>();
    const Localizer* localizer = Localizer::Instance();
    if (!label || !localizer || key.empty()) return;
    const std::string text = localizer->GetLocalizedString(key);
    if (text.empty()) {
        Engine::Debug::LogWarning("LocalizedLabel: no text for \"" + key + "\"");
        return;
    }
    label->text = text;
}
