#pragma once

#include "sdk/startup/privacy/sourcepoint/SelectedCmp.h"

namespace Zantry::Moxel::Privacy {

// Which consent platform the privacy package wraps: always the one there is.
class CmpSelector {
public:
    static SelectedCmp GetSelectedCmp() { return SelectedCmp::Sourcepoint; }
};

}  // namespace Zantry::Moxel::Privacy
