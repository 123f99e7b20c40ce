/*
 * Turns the do-not-sell flag into one static Java call on the settings class, with one set of
 * options for true and an empty list with zeros for false. Looking up the class and calling it
 * both sit in one try block, so a Java failure ends as a log line and does not reach the caller.
 */
#include "sdk/ads/privacy/FacebookEngineWrapperAndroid.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/android/AndroidJavaClass.h"
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

void FacebookEngineWrapperAndroid::SetConsent(bool) {}

void FacebookEngineWrapperAndroid::SetDoNotSell(bool doNotSell) {
    try {
        // Written before the call, so the line shows up in the log even when the call then fails.
        AdsLogger::Main().InfoTag(TAG, doNotSell ? "Enable FAN CCPA Data Processing"
                                                 : "Disable FAN CCPA Data Processing");
        const Engine::Android::AndroidJavaClass adSettings(AdSettingsClass);
        if (doNotSell)
            adSettings.CallStatic<void>(SetDataProcessingOptions, std::vector<std::string>{"LDU"},
                                        int32_t{1}, int32_t{1000});
        else
            adSettings.CallStatic<void>(SetDataProcessingOptions, std::vector<std::string>{},
                                        int32_t{0}, int32_t{0});
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(
            TAG, std::string("Error setting FAN CCPA Data Processing: ") + e.what());
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
