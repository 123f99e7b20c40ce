#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// Filling the authored parts of the league screens: a part the template leaves out is
// skipped.
namespace LeagueScreenParts {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool value);
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text);
// An authored sprite name; an empty one leaves the template's picture.
void SetSprite(const Engine::Ref<Engine::UI::Image>& image, const std::string& sprite);

}  // namespace LeagueScreenParts
