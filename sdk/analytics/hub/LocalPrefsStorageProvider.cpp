/*
 * Forwards each storage call unchanged to the static PlayerPrefs functions. The class keeps no
 * state of its own, so separate instances work on the same store. Keys get no prefix here and must
 * therefore stay distinct from keys other code gives to PlayerPrefs.
 */
#include "sdk/analytics/hub/LocalPrefsStorageProvider.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Analytics {

using Engine::PlayerPrefs;

bool LocalPrefsStorageProvider::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
void LocalPrefsStorageProvider::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
int LocalPrefsStorageProvider::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void LocalPrefsStorageProvider::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
float LocalPrefsStorageProvider::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void LocalPrefsStorageProvider::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
// Replaces the interface's empty default, so a save asked for through IStorageProvider reaches
// PlayerPrefs.
void LocalPrefsStorageProvider::Save() {
    PlayerPrefs::Save();
}
std::string LocalPrefsStorageProvider::GetString(const std::string& key,
                                                 const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

}  // namespace Zantry::Moxel::Internal::Analytics
