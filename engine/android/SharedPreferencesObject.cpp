/*
 * Offers a preferences store through Java-style methods called by name. Reads go straight to the
 * shared SharedPreferencesFile, and "edit" creates an editor on the same store. The editor gathers
 * changes under its own mutex, and nothing reaches the store until "commit" or "apply" takes them
 * all at once.
 */
#include "engine/android/SharedPreferencesObject.h"

#include "engine/android/AndroidJavaException.h"

namespace Engine::Android {

namespace {
// Names the stored type for the cast error text; what is neither a string nor an int32_t can only
// be the int64_t.
const char* JavaTypeName(const SharedPreferencesFile::Value& v) {
    if (std::holds_alternative<std::string>(v)) return "java.lang.String";
    if (std::holds_alternative<int32_t>(v)) return "java.lang.Integer";
    return "java.lang.Long";
}

// The fallback serves only for an absent key. A value of another type raises the cast exception
// and is not converted, so even a stored int read with getLong fails.
template <class T>
JavaValue Read(const SharedPreferencesFile& file, const std::string& key, JavaValue fallback,
               const char* wanted) {
    auto v = file.Get(key);
    if (!v) return fallback;
    if (auto p = std::get_if<T>(&*v)) return JavaValue(*p);
    ThrowJava(JavaExceptions::ClassCast,
              std::string(JavaTypeName(*v)) + " cannot be cast to " + wanted);
}
}  // namespace

SharedPreferencesObject::SharedPreferencesObject(std::shared_ptr<SharedPreferencesFile> file)
    : JavaObject("android.app.SharedPreferencesImpl"), file_(std::move(file)) {
    DefineMethod("getString", [this](const JavaArgs& a) {
        a.Expect(2);
        // The default may be null, so a caller can tell an absent key from an empty string.
        return Read<std::string>(*file_, a.String(0), JavaValue(a.NullableString(1)),
                                 "java.lang.String");
    });
    DefineMethod("getInt", [this](const JavaArgs& a) {
        a.Expect(2);
        return Read<int32_t>(*file_, a.String(0), JavaValue(a.Int(1)), "java.lang.Integer");
    });
    DefineMethod("getLong", [this](const JavaArgs& a) {
        a.Expect(2);
        return Read<int64_t>(*file_, a.String(0), JavaValue(a.Long(1)), "java.lang.Long");
    });
    DefineMethod("edit", [this](const JavaArgs& a) {
        a.Expect(0);
        // Each call gives a new editor with its own pending changes; two editors on one store do
        // not see each other's until they are handed over.
        return JavaValue(std::make_shared<SharedPreferencesEditorObject>(file_));
    });
}

SharedPreferencesEditorObject::SharedPreferencesEditorObject(
    std::shared_ptr<SharedPreferencesFile> file)
    : JavaObject("android.app.SharedPreferencesImpl$EditorImpl"), file_(std::move(file)) {
    DefineMethod("putString", [this](const JavaArgs& a) {
        a.Expect(2);
        auto value = a.NullableString(1);
        // An empty optional means removal in Changes, so a null string and "remove" take the same
        // path.
        if (!value) return Put(a.String(0), std::nullopt);
        return Put(a.String(0), SharedPreferencesFile::Value(*value));
    });
    DefineMethod("putInt", [this](const JavaArgs& a) {
        a.Expect(2);
        return Put(a.String(0), SharedPreferencesFile::Value(a.Int(1)));
    });
    DefineMethod("putLong", [this](const JavaArgs& a) {
        a.Expect(2);
        return Put(a.String(0), SharedPreferencesFile::Value(a.Long(1)));
    });
    DefineMethod("remove", [this](const JavaArgs& a) {
        a.Expect(1);
        return Put(a.String(0), std::nullopt);
    });
    DefineMethod("commit", [this](const JavaArgs& a) {
        a.Expect(0);
        // Take empties the editor before the write is tried. After a false answer the changes are
        // gone from the editor too and must be put again to retry.
        return JavaValue(file_->Commit(Take()));
    });
    DefineMethod("apply", [this](const JavaArgs& a) {
        a.Expect(0);
        file_->Apply(Take());
        return JavaValue();
    });
}

// Returns the editor itself so that calls can be chained as in Java. shared_from_this needs the
// editor to be owned by a shared_ptr, as "edit" creates it.
JavaValue SharedPreferencesEditorObject::Put(const std::string& key,
                                             std::optional<SharedPreferencesFile::Value> value) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Overwrites what was pending for the key, so a put followed by a remove leaves just the
        // removal.
        changes_[key] = std::move(value);
    }
    return JavaValue(shared_from_this());
}

// Swapping under the lock means that a change put by another thread falls either in this batch or
// in the next, never in both.
SharedPreferencesFile::Changes SharedPreferencesEditorObject::Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    SharedPreferencesFile::Changes taken;
    taken.swap(changes_);
    return taken;
}

}  // namespace Engine::Android
