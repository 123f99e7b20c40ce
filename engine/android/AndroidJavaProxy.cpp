#include "engine/android/AndroidJavaProxy.h"

#include "engine/android/AndroidJNI.h"

namespace Engine::Android {

AndroidJavaProxy::AndroidJavaProxy(std::string javaInterface)
    : JavaObject(std::move(javaInterface)) {}

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
    // Java threads are attached by nature; a call arriving on one must be able to call
    // back through the bridge.
    if (!AndroidJNI::IsCurrentThreadAttached()) AndroidJNI::AttachCurrentThread();
    return JavaObject::Invoke(method, args);
}

}  // namespace Engine::Android
