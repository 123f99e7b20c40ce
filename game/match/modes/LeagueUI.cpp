#include "game/match/modes/LeagueUI.h"

void LeagueUI::Show(bool value) {
    if (leagueUI) leagueUI->SetActive(value);
}
