#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Receives the application's focus, pause and quit through AdsEngineBehaviour.
class IAppCycleListener {
public:
    virtual ~IAppCycleListener() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
