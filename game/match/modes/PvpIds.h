#pragma once

// The duel's fixed texts: its ball, its advert placements and its custom events.
struct PvpIds {
    static constexpr const char* DefaultBallId = "15b1aa6d-9cae-4e5e-8950-c49e68cdc16d";
    static constexpr const char* RvClaimPlacement = "pvp_duel_claim";
    static constexpr const char* RvRematchPlacement = "pvp_duel_rematch";
    static constexpr const char* InterstitialPlacement = "back_to_menu";
    static constexpr const char* EventDuelStart = "pvp_duel_start";
    static constexpr const char* EventDuelFinish = "pvp_duel_finish";
    static constexpr const char* EventDuelRematch = "pvp_duel_rematch";
    static constexpr const char* EventType = "custom";
};
