#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/android/JavaArgs.h"
#include "engine/android/JavaClassDefinition.h"
#include "engine/android/JavaValue.h"

namespace Engine::Android {

class JavaObject;

// The class table of the bridge and its test controls. Classes are registered by name
// (the runtime's own at RegisterAndroidRuntime, plug-ins' by their registration); looking
// up a class nobody registered fails with java.lang.ClassNotFoundException, as on a
// device where the class is not packaged. Thread-safe.
class JavaRuntime {
public:
    // Adds a class, replacing one of the same name.
    static void RegisterClass(JavaClassDefinition definition);
    static bool UnregisterClass(const std::string& className);
    static bool IsClassRegistered(const std::string& className);
    // A copy of a registered definition, to change one member and register it again.
    static std::optional<JavaClassDefinition> FindClass(const std::string& className);

    // From now on every use of `member` of `className` (its constructor "<init>", a static
    // method or field, or a method of one of its objects) throws `javaException` with
    // `message`. An empty member means every member of the class.
    static void FailCalls(const std::string& className, const std::string& member = "",
                          const std::string& javaException = "java.lang.RuntimeException",
                          const std::string& message = "scripted failure");
    static void ClearFailures();

    // Handles (AndroidJavaObject, AndroidJavaClass) currently open.
    static int64_t LiveHandleCount();
    // Bridge calls made from threads that were not attached.
    static int64_t UnattachedCallCount();
    static void ResetCounters();

    // The bridge's entry points, used by the handle types.
    static std::shared_ptr<JavaObject> Construct(const std::string& className,
                                                 const JavaArgs& args);
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                const JavaArgs& args);
    static JavaValue GetStatic(const std::string& className, const std::string& field,
                               const std::string& descriptor);
    static JavaValue CallInstance(const std::shared_ptr<JavaObject>& object,
                                  const std::string& method, const JavaArgs& args);
    static JavaValue GetInstanceField(const std::shared_ptr<JavaObject>& object,
                                      const std::string& field, const std::string& descriptor);
    // Throws the scripted failure for this member, if any.
    static void CheckScriptedFailure(const std::string& className, const std::string& member);

    static void NoteHandleOpened();
    static void NoteHandleReleased();
};

}  // namespace Engine::Android
