/*
 * Reads the app-set id and its scope from Google Play services through the Java bridge. The calls
 * form a chain: activity, application context, app-set client, pending task, finished info. A Java
 * or C++ exception at any link ends the chain, is logged and leads to the default Result.
 */
#include "sdk/startup/privacy/VendorIdHelperAndroid.h"

#include <exception>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy {

namespace {
using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaException;
using Engine::Android::AndroidJavaObject;
}  // namespace

VendorIdHelperAndroid::Result VendorIdHelperAndroid::GetIdfaAndroidPlayService() {
    // A native thread must be attached to the Java VM before it can make JNI calls, so this
    // precedes the first bridge object.
    Engine::Android::AndroidJNI::AttachCurrentThread();
    try {
        AndroidJavaObject activity =
            AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
        AndroidJavaObject client = AndroidJavaClass("com.google.android.gms.appset.AppSet")
                                       .CallStatic<AndroidJavaObject>("getClient", context);
        AndroidJavaObject task = client.Call<AndroidJavaObject>("getAppSetIdInfo");
        // Tasks.await blocks until the task finishes and throws when called on the application's
        // main thread.
        AndroidJavaObject info = AndroidJavaClass("com.google.android.gms.tasks.Tasks")
                                     .CallStatic<AndroidJavaObject>("await", task);
        // Filled only from a finished task; if getScope throws after getId succeeded, the id is
        // discarded too, so callers don't get half an answer.
        Result result;
        result.id = info.Call<std::string>("getId");
        result.scope = info.Call<int32_t>("getScope");
        return result;
    } catch (const AndroidJavaException& e) {
        // A missing class, as in an app built without the app-set library, differs only in its log
        // text; the returned value is the same.
        if (e.Is(Engine::Android::JavaExceptions::ClassNotFound))
            PrivacyLogger::Main().ErrorTag(
                "VendorIdHelperAndroid",
                std::string("[VendorIdHelperAndroid.GetIdfaAndroidPlayService] Class not found "
                            "with error ") +
                    e.what());
        else
            PrivacyLogger::Main().ErrorTag(
                "VendorIdHelperAndroid",
                std::string("[VendorIdHelperAndroid.GetIdfaAndroidPlayService] there was an "
                            "error trying to get advertising id and tracking ") +
                    e.what());
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag(
            "VendorIdHelperAndroid",
            std::string("[VendorIdHelperAndroid.GetIdfaAndroidPlayService] there was an error "
                        "trying to get advertising id and tracking ") +
                e.what());
    }
    return Result();
}

}  // namespace Zantry::Moxel::Privacy
