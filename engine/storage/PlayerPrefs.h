#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's persistent key-value store: 32-bit integers, floats and texts by key, in
// one database in Application::persistentDataPath() (see PrefsStore). A set is visible at
// once; Save() makes every change durable; the store also saves when the application
// pauses and when it quits. Safe from any thread.
//
// The store follows the world it serves: when the world is torn down (a test world, the
// application's shutdown) it saves and closes, and the next call opens the store of the
// then current persistent data folder.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // True when every change is in the database; a failure is logged and the changes are
    // kept for the next save.
    static bool Save();

    // Saves and closes the open store. Nothing is lost: the next call reopens it.
    static void Close();
    // The database file of the open store, or "" when none is open.
    static std::string databasePath();
};

}  // namespace Engine
