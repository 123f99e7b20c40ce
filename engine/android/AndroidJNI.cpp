/*
 * Keeps an attached flag per thread, set by attaching and cleared by detaching; the main thread
 * counts as attached whatever its flag says.
 */
#include "engine/android/AndroidJNI.h"

#include "engine/core/Application.h"

namespace Engine::Android {

namespace {
thread_local bool attached = false;
}

int AndroidJNI::AttachCurrentThread() {
    attached = true;
    return JNI_OK;
}

int AndroidJNI::DetachCurrentThread() {
    attached = false;
    return JNI_OK;
}

bool AndroidJNI::IsCurrentThreadAttached() {
    return attached || Engine::Application::IsMainThread();
}

}  // namespace Engine::Android
