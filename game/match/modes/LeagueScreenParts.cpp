/*
 * Setters that check the reference first, so a screen can fill its parts without testing each one.
 */
#include "game/match/modes/LeagueScreenParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace LeagueScreenParts {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    // Unlike an empty sprite name, an empty text is written and blanks the label.
    if (label) label->text = text;
}

void SetSprite(const Engine::Ref<Engine::UI::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}

}  // namespace LeagueScreenParts
