/*
 * Maps a tracking status to a string literal, which the caller must not free.
 */
#include "sdk/startup/privacy/IdfaAuthorizationStatus.h"

namespace Zantry::Moxel::Privacy {

const char* IdfaAuthorizationStatusName(IdfaAuthorizationStatus status) {
    switch (status) {
        case IdfaAuthorizationStatus::NotDetermined:
            return "NotDetermined";
        case IdfaAuthorizationStatus::Restricted:
            return "Restricted";
        case IdfaAuthorizationStatus::Denied:
            return "Denied";
        case IdfaAuthorizationStatus::Authorized:
            return "Authorized";
    }
    // Reached only by a number outside the enum, such as 7 cast to the type.
    return "NotDetermined";
}

}  // namespace Zantry::Moxel::Privacy
