/*
 * Moves a duel's static state between running, rematch queued and finished: End drops the rival
 * and the count unless QueueRematch came first, and ConsumeRematch, called after the reload,
 * restores IsActive while leaving both in place.
 */
#include "game/match/modes/PvpDuelSession.h"

bool PvpDuelSession::IsActive = false;
bool PvpDuelSession::IsRematch = false;
std::string PvpDuelSession::RivalName;
int PvpDuelSession::RematchCount = 0;

void PvpDuelSession::Begin() {
    IsActive = true;
    IsRematch = false;
    RivalName.clear();
    RematchCount = 0;
}

void PvpDuelSession::QueueRematch() {
    IsRematch = true;
    ++RematchCount;
}

void PvpDuelSession::ConsumeRematch() {
    IsActive = true;
    IsRematch = false;
}

void PvpDuelSession::End() {
    IsActive = false;
    if (IsRematch) return;
    RivalName.clear();
    RematchCount = 0;
}

void PvpDuelSession::Reset() {
    IsActive = false;
    IsRematch = false;
    RivalName.clear();
    RematchCount = 0;
}
