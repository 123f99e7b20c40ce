#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "engine/android/JavaObject.h"

namespace Vendor::AndroidPlugins {

// com.zantry.moxel.core.net.NetworkMonitor: start(context, listener) runs a monitor
// thread of its own that calls listener.onNetworkChange(isConnected) with the state at
// start and at every change; stop() ends it. Connected means a default route (IPv4 or
// IPv6) on an interface that is up, or what PluginSettings pins.
class NetworkMonitor : public Engine::Android::JavaObject {
public:
    static constexpr const char* ClassName = "com.zantry.moxel.core.net.NetworkMonitor";
    static constexpr const char* ListenerInterface =
        "com.zantry.moxel.core.net.NetworkMonitor$NetworkListener";

    NetworkMonitor();
    ~NetworkMonitor() override;

    static void Register();
    // The machine's answer (files read below AndroidSettings::SystemPath).
    static bool IsMachineConnected();
    // The connectivity source: the pinned value, else the machine.
    static bool IsConnected();
    // Wakes running monitors to look again (the settings call it).
    static void SourceChanged();

private:
    struct Run;
    void Start(std::shared_ptr<Engine::Android::JavaObject> listener);
    void Stop();

    std::mutex mutex_;
    std::shared_ptr<Run> run_;
    std::thread thread_;
};

}  // namespace Vendor::AndroidPlugins
