#include "vendor/android-plugins/NetworkMonitor.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Debug.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Vendor::AndroidPlugins {

using Engine::Android::AndroidSettings;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {
constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteReject = 0x200;

// Every monitor waits on this, so a change of the pinned source reaches all at once.
struct Source {
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t generation = 0;
};
Source& S() {
    static Source s;
    return s;
}

std::string ReadWord(const std::string& absolutePath) {
    std::ifstream in(AndroidSettings::SystemPath(absolutePath));
    std::string word;
    in >> word;
    return word;
}

bool InterfaceUp(const std::string& name) {
    if (name.empty() || name == "lo" || name.find('/') != std::string::npos) return false;
    const std::string base = "/sys/class/net/" + name + "/";
    const std::string state = ReadWord(base + "operstate");
    if (state == "up") return true;
    // Point-to-point links (tunnels, modems) often report "unknown" while carrying.
    return state == "unknown" && ReadWord(base + "carrier") == "1";
}

bool Ipv4DefaultRouteUp() {
    std::ifstream in(AndroidSettings::SystemPath("/proc/net/route"));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
        if (!(s >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask))
            continue;
        const unsigned f = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
        if (destination == "00000000" && mask == "00000000" && (f & kRouteUp) &&
            !(f & kRouteReject) && InterfaceUp(iface))
            return true;
    }
    return false;
}

bool Ipv6DefaultRouteUp() {
    std::ifstream in(AndroidSettings::SystemPath("/proc/net/ipv6_route"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string dest, destLen, src, srcLen, next, metric, refcnt, use, flags, iface;
        if (!(s >> dest >> destLen >> src >> srcLen >> next >> metric >> refcnt >> use >> flags >>
              iface))
            continue;
        const unsigned f = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
        if (dest == std::string(32, '0') && destLen == "00" && (f & kRouteUp) &&
            !(f & kRouteReject) && InterfaceUp(iface))
            return true;
    }
    return false;
}
}  // namespace

struct NetworkMonitor::Run {
    bool stopping = false;  // guarded by Source::mutex
};

NetworkMonitor::NetworkMonitor() : JavaObject(ClassName) {
    DefineMethod("start", [this](const JavaArgs& a) {
        a.Expect(2);
        if (!a.Object(0))
            Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                       "context is null");
        auto listener = a.Object(1);
        if (!listener)
            Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                       "listener is null");
        Start(std::move(listener));
        return JavaValue();
    });
    DefineMethod("stop", [this](const JavaArgs& a) {
        a.Expect(0);
        Stop();
        return JavaValue();
    });
}

NetworkMonitor::~NetworkMonitor() {
    Stop();
}

void NetworkMonitor::Start(std::shared_ptr<Engine::Android::JavaObject> listener) {
    Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    run_ = std::make_shared<Run>();
    thread_ = std::thread([run = run_, listener = std::move(listener)] {
        Engine::Android::AndroidJNI::AttachCurrentThread();
        std::optional<bool> last;
        for (;;) {
            uint64_t seen = 0;
            {
                std::lock_guard<std::mutex> l(S().mutex);
                if (run->stopping) break;
                seen = S().generation;
            }
            const bool connected = IsConnected();
            if (connected != last) {
                last = connected;
                try {
                    listener->Invoke("onNetworkChange", JavaArgs({JavaValue(connected)}));
                } catch (const std::exception& e) {
                    Engine::Debug::LogException(e);
                }
            }
            std::unique_lock<std::mutex> l(S().mutex);
            S().changed.wait_for(l, PluginSettings::NetworkPollInterval(),
                                 [&] { return run->stopping || S().generation != seen; });
            if (run->stopping) break;
        }
        Engine::Android::AndroidJNI::DetachCurrentThread();
    });
}

void NetworkMonitor::Stop() {
    std::shared_ptr<Run> run;
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        run = std::move(run_);
        thread = std::move(thread_);
    }
    if (!run) return;
    {
        std::lock_guard<std::mutex> l(S().mutex);
        run->stopping = true;
    }
    S().changed.notify_all();
    if (!thread.joinable()) return;
    // stop() from inside the listener runs on the monitor thread: it ends on its own.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

bool NetworkMonitor::IsMachineConnected() {
    return Ipv4DefaultRouteUp() || Ipv6DefaultRouteUp();
}

bool NetworkMonitor::IsConnected() {
    if (auto pinned = PluginSettings::NetworkConnectedOverride()) return *pinned;
    return IsMachineConnected();
}

void NetworkMonitor::SourceChanged() {
    {
        std::lock_guard<std::mutex> l(S().mutex);
        ++S().generation;
    }
    S().changed.notify_all();
}

void NetworkMonitor::Register() {
    Engine::Android::JavaRuntime::RegisterClass(
        Engine::Android::JavaClassDefinition(ClassName).WithConstructor([](const JavaArgs& a) {
            a.Expect(0);
            return std::make_shared<NetworkMonitor>();
        }));
}

}  // namespace Vendor::AndroidPlugins
