/*
 * Switches the screen and its background together; either may be unset.
 */
#include "game/match/round/LeagueSelectUI.h"

void LeagueSelectUI::Show(bool value) {
    if (screen) screen->SetActive(value);
    if (background) background->SetActive(value);
}
