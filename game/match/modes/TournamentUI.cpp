#include "game/match/modes/TournamentUI.h"

void TournamentUI::Show(bool value) {
    if (tournamentUI) tournamentUI->SetActive(value);
}
