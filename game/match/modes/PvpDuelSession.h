#pragma once

#include <string>

// What survives the scene reload between a duel and its rematch. Main thread only.
struct PvpDuelSession {
    static bool IsActive;
    static bool IsRematch;  // a rematch is queued for the next scene
    static std::string RivalName;
    static int RematchCount;

    static void Begin();
    static void SetRival(const std::string& name) { RivalName = name; }
    static void QueueRematch();
    static void ConsumeRematch();
    // Keeps the rival and the count while a rematch is queued.
    static void End();
    // A new process (tests).
    static void Reset();
};
