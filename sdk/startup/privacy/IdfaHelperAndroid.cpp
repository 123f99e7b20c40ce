/*
 * Asks the Play services client over JNI for the advertising id and the tracking setting. The path
 * runs from the current activity to its application context, then to the info object that holds
 * both values. A missing activity or an exception ends in the default Result instead of reaching
 * the caller.
 */
#include "sdk/startup/privacy/IdfaHelperAndroid.h"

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
constexpr const char* kTag = "IdfaHelperAndroid";
}  // namespace

IdfaHelperAndroid::Result IdfaHelperAndroid::RequestAdvertisingId() {
    // A native thread must be attached to the Java VM before it makes JNI calls, so this precedes
    // all the bridge objects.
    Engine::Android::AndroidJNI::AttachCurrentThread();
    Result failed;
    try {
        AndroidJavaObject activity =
            AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        if (activity.IsNull()) {
            PrivacyLogger::Main().ErrorTag(kTag,
                                           "[IdfaHelper.RequestAdvertisingId] appInfo NULL trying "
                                           "to get advertising id and tracking");
            // No exception was thrown here, so error stays null and only the log tells of the
            // failure.
            return failed;
        }
        AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
        AndroidJavaObject info =
            AndroidJavaClass("com.google.android.gms.ads.identifier.AdvertisingIdClient")
                .CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", context);
        // Filled apart from failed, so an exception between the two reads cannot return an id with
        // a tracking flag that was never read.
        Result result;
        result.advertisingId = info.Call<std::string>("getId");
        // Inverted: Java reports whether tracking is limited, the Result whether it is on.
        result.trackingEnabled = !info.Call<bool>("isLimitAdTrackingEnabled");
        return result;
    } catch (const AndroidJavaException& e) {
        // A missing class gets its own message, since it means the Play services client is not in
        // the app rather than that the call failed.
        PrivacyLogger::Main().ErrorTag(
            kTag, std::string(e.Is(Engine::Android::JavaExceptions::ClassNotFound)
                                  ? "[IdfaHelper.RequestAdvertisingId] Class not found with error "
                                  : "[IdfaHelper.RequestAdvertisingId] there was an error trying "
                                    "to get advertising id and tracking ") +
                      e.what());
        // Must be captured inside the handler; after it, current_exception would return null.
        failed.error = std::current_exception();
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag(kTag,
                                       std::string("[IdfaHelper.RequestAdvertisingId] there was an "
                                                   "error trying to get advertising id and "
                                                   "tracking ") +
                                           e.what());
        failed.error = std::current_exception();
    }
    return failed;
}

}  // namespace Zantry::Moxel::Privacy
