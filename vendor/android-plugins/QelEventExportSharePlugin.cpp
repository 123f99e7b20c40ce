/*
 * Stands in for the Java export helper by answering its two static calls from C++: a save writes
 * the JSON text into a local folder, and a share is recorded and logged. The lambdas that Register
 * installs work on a copy of the script held in one mutex-guarded state, which tests fill through
 * SetScript and read back through SharedPaths. Register has to run before a caller looks the class
 * up through JavaRuntime.
 */
#include "vendor/android-plugins/QelEventExportSharePlugin.h"

#include <filesystem>
#include <mutex>

#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaClassDefinition.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"

namespace Vendor::AndroidPlugins {

namespace {
using Engine::Android::JavaArgs;
using Engine::Android::JavaClassDefinition;
using Engine::Android::JavaValue;
namespace JavaExceptions = Engine::Android::JavaExceptions;

struct State {
    std::mutex mutex;
    QelEventExportSharePlugin::Script script;
    std::vector<std::string> shared;
};
// Allocated once and not freed, so the mutex stays usable for calls made while other statics are
// destroyed at exit.
State& TheState() {
    static auto* state = new State();
    return *state;
}
// Hands out a copy, so the lock is already released when a call throws or writes a file.
QelEventExportSharePlugin::Script CurrentScript() {
    std::lock_guard lock(TheState().mutex);
    return TheState().script;
}
}  // namespace

std::string QelEventExportSharePlugin::DownloadsDirectory() {
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / "Downloads" /
            "ZantryMoxel")
        .string();
}

void QelEventExportSharePlugin::Register() {
    Engine::Android::JavaRuntime::RegisterClass(
        JavaClassDefinition(ClassName)
            .WithStaticMethod("saveJsonToMediaStoreDownloads",
                              [](const JavaArgs& a) {
                                  a.Expect(2);
                                  const std::string json = a.String(0);
                                  const std::string fileName = a.String(1);
                                  Script script = CurrentScript();
                                  // The scripted throw is tested first, so it wins over a scripted
                                  // answer; both come before the name check, which a scripted call
                                  // therefore skips.
                                  if (script.saveThrows)
                                      Engine::Android::ThrowJava(JavaExceptions::Security,
                                                                 "MediaStore insert refused");
                                  // Tests whether an answer is set, not its text, so an empty
                                  // string is returned as it is and no file is written.
                                  if (script.saveAnswer) return JavaValue(*script.saveAnswer);
                                  // A display name, never a path.
                                  if (fileName.empty() ||
                                      fileName.find_first_of("/\\") != std::string::npos ||
                                      fileName == "." || fileName == "..")
                                      Engine::Android::ThrowJava(JavaExceptions::IllegalArgument,
                                                                 "bad display name");
                                  const std::string dir = DownloadsDirectory();
                                  Engine::Directory::CreateDirectory(dir);
                                  Engine::File::ReplaceAtomically(
                                      (std::filesystem::path(dir) / fileName).string(),
                                      std::string_view(json));
                                  // The name is appended as given, without escaping, and the
                                  // answer is a location in MediaStore style rather than the path
                                  // just written.
                                  return JavaValue(
                                      std::string("content://media/external/downloads/ZantryMoxel/") +
                                      fileName);
                              })
            .WithStaticMethod("shareFile", [](const JavaArgs& a) {
                a.Expect(2);
                const std::string path = a.String(0);
                const std::string mimeType = a.String(1);
                // A refused share throws before the path is recorded, so SharedPaths does not list
                // it.
                if (CurrentScript().shareThrows)
                    Engine::Android::ThrowJava(JavaExceptions::Runtime, "no share target");
                {
                    std::lock_guard lock(TheState().mutex);
                    TheState().shared.push_back(path);
                }
                Engine::Debug::Log("ZantryMoxelQelEventExportShare: share " + path + " (" +
                                   mimeType + ")");
                return JavaValue();
            }));
}

// The script stays in force until it is replaced or Reset; calls do not use it up.
void QelEventExportSharePlugin::SetScript(Script script) {
    std::lock_guard lock(TheState().mutex);
    TheState().script = std::move(script);
}

std::vector<std::string> QelEventExportSharePlugin::SharedPaths() {
    std::lock_guard lock(TheState().mutex);
    return TheState().shared;
}

// Both parts are cleared under one lock. Files already saved stay on disk.
void QelEventExportSharePlugin::Reset() {
    std::lock_guard lock(TheState().mutex);
    TheState().script = {};
    TheState().shared.clear();
}

}  // namespace Vendor::AndroidPlugins
