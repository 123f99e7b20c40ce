#pragma once

#include <memory>
#include <mutex>

#include "engine/android/JavaObject.h"
#include "engine/android/SharedPreferencesFile.h"

namespace Engine::Android {

// android.content.SharedPreferences over one preferences file: getString, getInt,
// getLong and edit. A stored value of another type raises ClassCastException.
class SharedPreferencesObject : public JavaObject {
public:
    explicit SharedPreferencesObject(std::shared_ptr<SharedPreferencesFile> file);

private:
    std::shared_ptr<SharedPreferencesFile> file_;
};

// SharedPreferences.Editor: putString (null removes), putInt, putLong, remove, then
// commit (synchronous, answers whether the file was written) or apply (background).
// The last change of a key wins; a commit or apply hands the changes over and starts
// the editor afresh.
class SharedPreferencesEditorObject : public JavaObject {
public:
    explicit SharedPreferencesEditorObject(std::shared_ptr<SharedPreferencesFile> file);

private:
    JavaValue Put(const std::string& key, std::optional<SharedPreferencesFile::Value> value);
    SharedPreferencesFile::Changes Take();

    std::shared_ptr<SharedPreferencesFile> file_;
    std::mutex mutex_;
    SharedPreferencesFile::Changes changes_;
};

}  // namespace Engine::Android
