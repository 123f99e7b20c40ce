#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/replay/core/INativeReplay.h"
#include "sdk/replay/engine/FrameSinks.h"

namespace Engine {
class Texture2D;
}

namespace OstrimNative {

// Counts metadata calls in flight across modules; any overlap is remembered.
struct CallOverlap {
    std::atomic<int> inFlight{0};
    std::atomic<int> overlaps{0};
};

// A native replay module whose answers a test scripts. Without a base address every call
// answers from its script (true and fresh ids by default); with one, the upload calls are
// HTTP requests to it:
//   CreateMultipart  POST /v1/uploads                     -> {"videoUploadId": "..."}
//   StartReplay      POST /v1/replays                     -> {"replayId": "..."}
//   UpdateReplay     POST /v1/replays/<replay id>/update
//   CompleteReplay   POST /v1/uploads/<upload id>/frames/<n> per PNG of the capture, then
//                    POST /v1/replays/<replay id>/complete
//   Abandon          POST /v1/uploads/abandon
//   FlushUploads     POST /v1/uploads/flush               -> {"completed": ["<local id>"]}
// Every call is kept, with its wire record, as a JSON line. Safe from any thread.
class ScriptableNativeReplay : public OstrimCore::INativeReplay {
public:
    enum class Op {
        Prepare,
        SetUploadsAllowed,
        StartCapture,
        StopCapture,
        CreateMultipart,
        StartReplay,
        UpdateReplay,
        CompleteReplay,
        Abandon,
        FlushUploads,
        TryReadDevice
    };
    struct Outcome {
        bool result = true;   // the answer (no id when false)
        bool fails = false;   // the call throws
        std::chrono::milliseconds latency{0};
    };

    explicit ScriptableNativeReplay(std::string baseUrl = "");
    ~ScriptableNativeReplay() override;

    // Every later call of `op` answers so.
    void Script(Op op, Outcome outcome);
    // The next call of `op` answers so, before the standing script.
    void ScriptOnce(Op op, Outcome outcome);
    // None (the default): no device data.
    void SetDevice(std::optional<OstrimCore::DeviceSnapshot> snapshot);
    // What FlushUploads answers without a base address.
    void SetFlushAnswer(std::vector<Engine::Guid> localIds);
    void SetOverlap(std::shared_ptr<CallOverlap> overlap);
    // Also append the JSON lines to this file.
    void SetLogFile(std::string path);

    std::vector<Op> Calls() const;
    // Calls made off the main thread that have not returned yet.
    int InFlight() const { return inFlight_.load(); }
    std::vector<std::string> JsonLines() const;
    std::vector<OstrimCore::ReplayWire> Wires(Op op) const;
    std::optional<bool> UploadsAllowed() const;
    std::string CaptureDirectory() const;
    bool Capturing() const;
    static const char* Name(Op op);

    // A frame sink that writes PNGs into the running capture's folder, encoded off the main
    // thread.
    std::shared_ptr<OstrimEngine::IFrameSink> CreateFrameSink();
    // Blocks until every frame handed to a sink so far is on disk.
    void WaitForFrames() const;
    int FramesWritten() const;

    void Prepare(const std::string& apiKey, const std::string& directory,
                 const std::string& sdkVersion) override;
    void SetUploadsAllowed(bool allowed) override;
    bool StartCapture(int width, int height, int framesPerSecond, int bitrate,
                      const std::string& directory) override;
    void StopCapture() override;
    bool CreateMultipart(const OstrimCore::ReplayWire& wire, Engine::Guid& videoUploadId) override;
    bool StartReplay(const OstrimCore::ReplayWire& wire, Engine::Guid& replayId) override;
    void UpdateReplay(const OstrimCore::ReplayWire& wire) override;
    bool CompleteReplay(const OstrimCore::ReplayWire& wire) override;
    void Abandon(const Engine::Guid& localId) override;
    std::vector<Engine::Guid> FlushUploads() override;
    bool TryReadDevice(OstrimCore::DeviceSnapshot& snapshot) override;

private:
    class FrameSink;
    struct Frame;

    // Records the call, sleeps its latency, throws when scripted to; answers its result.
    bool Enter(Op op, const std::string& detail, const OstrimCore::ReplayWire* wire,
               bool metadata);
    void Leave(bool metadata, Op op);
    std::optional<std::string> Post(const std::string& path, const std::string& body,
                                    const std::string& contentType) const;
    void QueueFrame(const Engine::Texture2D& image);
    void EncodeLoop();
    struct EncodeJob {
        std::shared_ptr<std::vector<uint8_t>> rgba;
        int width = 0, height = 0;
        std::string path;
    };

    const std::string baseUrl_;
    mutable std::mutex lock_;
    mutable std::condition_variable framesDone_;
    std::map<Op, Outcome> standing_;
    std::map<Op, std::vector<Outcome>> once_;
    std::optional<OstrimCore::DeviceSnapshot> device_;
    std::vector<Engine::Guid> flushAnswer_;
    std::shared_ptr<CallOverlap> overlap_;
    std::string logFile_;
    std::vector<Op> calls_;
    std::vector<std::string> jsonLines_;
    std::vector<std::pair<Op, OstrimCore::ReplayWire>> wires_;
    std::optional<bool> uploadsAllowed_;
    std::string captureDirectory_;
    std::string prepared_;  // the folder given to Prepare
    std::shared_ptr<bool> alive_;
    std::vector<std::shared_ptr<std::vector<uint8_t>>> spareBuffers_;
    int nextFrame_ = 0;
    int framesPending_ = 0;
    int framesWritten_ = 0;
    std::atomic<int> inFlight_{0};
    std::condition_variable encodeWake_;
    std::deque<EncodeJob> encodeQueue_;
    bool stopEncoder_ = false;
    std::thread encoder_;
};

}  // namespace OstrimNative
