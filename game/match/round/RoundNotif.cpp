/*
 * Pops the extra-life notice with 0.5, 1.5 and 0.5 second timings.
 */
#include "game/match/round/RoundNotif.h"

#include "game/match/round/NoticePop.h"

void RoundNotif::ShowExtraLifeNotification() {
    PopNotice(extraLifeNotification.Get(), 0.5f, 1.5f, 0.5f);
}
