#pragma once

#include <string>
#include <vector>

#include "engine/storage/Guid.h"
#include "sdk/replay/core/DeviceSnapshot.h"
#include "sdk/replay/core/ReplayWire.h"

namespace OstrimCore {

// The native capture, encoding and upload module. The orchestrator calls the metadata
// operations one at a time on worker threads; TryReadDevice and SetUploadsAllowed on the
// main thread.
class INativeReplay {
public:
    virtual ~INativeReplay() = default;

    virtual void Prepare(const std::string& apiKey, const std::string& directory,
                         const std::string& sdkVersion) = 0;
    virtual void SetUploadsAllowed(bool allowed) = 0;
    // `directory` is <folder>/<LOCAL ID upper case>/capture.
    virtual bool StartCapture(int width, int height, int framesPerSecond, int bitrate,
                              const std::string& directory) = 0;
    virtual void StopCapture() = 0;
    virtual bool CreateMultipart(const ReplayWire& wire, Engine::Guid& videoUploadId) = 0;
    virtual bool StartReplay(const ReplayWire& wire, Engine::Guid& replayId) = 0;
    virtual void UpdateReplay(const ReplayWire& wire) = 0;
    virtual bool CompleteReplay(const ReplayWire& wire) = 0;
    virtual void Abandon(const Engine::Guid& localId) = 0;
    // Local ids of the replays whose upload finished.
    virtual std::vector<Engine::Guid> FlushUploads() = 0;
    // False: no device data (recording allowed).
    virtual bool TryReadDevice(DeviceSnapshot& snapshot) = 0;
};

// What a platform without a native module gets: every call does nothing and answers no.
class NoOpNativeReplay final : public INativeReplay {
public:
    void Prepare(const std::string&, const std::string&, const std::string&) override {}
    void SetUploadsAllowed(bool) override {}
    bool StartCapture(int, int, int, int, const std::string&) override { return false; }
    void StopCapture() override {}
    bool CreateMultipart(const ReplayWire&, Engine::Guid& id) override {
        id = Engine::Guid::Empty();
        return false;
    }
    bool StartReplay(const ReplayWire&, Engine::Guid& id) override {
        id = Engine::Guid::Empty();
        return false;
    }
    void UpdateReplay(const ReplayWire&) override {}
    bool CompleteReplay(const ReplayWire&) override { return false; }
    void Abandon(const Engine::Guid&) override {}
    std::vector<Engine::Guid> FlushUploads() override { return {}; }
    bool TryReadDevice(DeviceSnapshot&) override { return false; }
};

}  // namespace OstrimCore
