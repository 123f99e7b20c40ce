/*
 * Plays the native replay module for tests: calls are recorded, given their scripted delay,
 * failure or result, and carried out as HTTP posts when a base URL is set. An operation runs
 * between Enter, which records and applies the script, and Leave, which lowers the counters again.
 * Frames take another path: a sink hands pixels to QueueFrame, the encoder thread writes them as
 * PNG files into the capture directory, and CompleteReplay waits for those files and uploads them.
 * The scripts, records and frame queue share lock_, which is released before a scripted delay, a
 * post or an encoding.
 */
#include "vendor/ostrim-native/ScriptableNativeReplay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StbImage.h"
#include "engine/render/Texture2D.h"

using nlohmann::json;
using OstrimCore::ReplayWire;

namespace OstrimNative {

namespace fs = std::filesystem;

namespace {

// An id not yet assigned goes out as empty text, not as a row of zeros.
std::string IdText(const Engine::Guid& id) {
    return id == Engine::Guid::Empty() ? "" : id.ToString();
}

// Serves both the request bodies and the recorded JSON lines, so renaming a field changes both. A
// gesture other than Tap is written as a swipe.
json WireJson(const ReplayWire& wire) {
    json interactions = json::array();
    for (const auto& i : wire.Interactions)
        interactions.push_back({{"type", i.Type == OstrimCore::ReplayGesture::Tap ? "tap" : "swipe"},
                                {"time", i.Time},
                                {"duration", i.Duration},
                                {"x", i.X},
                                {"y", i.Y},
                                {"x2", i.X2},
                                {"y2", i.Y2}});
    json started = json::array();
    for (const auto& e : wire.StartedEvents)
        started.push_back({{"configId", e.ConfigId}, {"startEvent", e.StartEvent}, {"time", e.Time}});
    return {{"localId", IdText(wire.LocalId)},
            {"videoUploadId", IdText(wire.VideoUploadId)},
            {"replayId", IdText(wire.ReplayId)},
            {"userId", wire.UserId},
            {"duration", wire.Duration},
            {"interactions", interactions},
            {"startedEvents", started},
            {"os", wire.Os},
            {"osVersion", wire.OsVersion},
            {"device", wire.Device},
            {"locale", wire.Locale},
            {"country", wire.Country},
            {"sdkVersion", wire.SdkVersion}};
}

// Yields nothing for a failed post, a body that is not a JSON object, or a field that is absent,
// not text or not an id. The parse is told not to throw, and `contains` is checked first because
// indexing a const object by an absent key is undefined.
std::optional<Engine::Guid> IdField(const std::optional<std::string>& body, const char* field) {
    if (!body) return std::nullopt;
    const json doc = json::parse(*body, nullptr, false);
    if (!doc.is_object() || !doc.contains(field) || !doc[field].is_string()) return std::nullopt;
    return Engine::Guid::TryParse(doc[field].get<std::string>());
}

// Main-thread calls are not counted as in flight.
bool OffMainThread(ScriptableNativeReplay::Op op) {
    return op != ScriptableNativeReplay::Op::TryReadDevice &&
           op != ScriptableNativeReplay::Op::SetUploadsAllowed;
}

}  // namespace

// Hands frames to the module that made it; holds it weakly, so a sink outliving the module
// drops its frames.
class ScriptableNativeReplay::FrameSink final : public OstrimEngine::IFrameSink {
public:
    explicit FrameSink(ScriptableNativeReplay* owner, std::shared_ptr<bool> alive)
        : owner_(owner), alive_(std::move(alive)) {}
    void Submit(Engine::RenderTexture& texture) override {
        // owner_ is a plain pointer, so this check has to come before it is touched.
        if (alive_.expired()) return;
        auto image = texture.ReadPixels();
        // A frame without pixels is dropped before it takes a number, so the file names stay
        // consecutive.
        if (!image) return;
        owner_->QueueFrame(*image);
    }
    // Nothing to do here: a capture ends when StopCapture clears the directory, after which
    // QueueFrame ignores what sinks submit.
    void Stop() override {}

private:
    ScriptableNativeReplay* owner_;
    std::weak_ptr<bool> alive_;
};

ScriptableNativeReplay::ScriptableNativeReplay(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

ScriptableNativeReplay::~ScriptableNativeReplay() {
    // The token goes first, so surviving sinks drop new frames while the encoder works off its
    // queue. The flag is then set under the lock, so the encoder cannot miss it between testing
    // its condition and going to sleep.
    alive_.reset();
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopEncoder_ = true;  // the queued frames are still written
    }
    encodeWake_.notify_one();
    if (encoder_.joinable()) encoder_.join();
}

// Holds for every later call of `op` until replaced, except those that find a ScriptOnce outcome
// waiting.
void ScriptableNativeReplay::Script(Op op, Outcome outcome) {
    std::lock_guard<std::mutex> guard(lock_);
    standing_[op] = outcome;
}

// Outcomes queue up and are used in the order given, one per call, before the standing one applies
// again.
void ScriptableNativeReplay::ScriptOnce(Op op, Outcome outcome) {
    std::lock_guard<std::mutex> guard(lock_);
    once_[op].push_back(outcome);
}

void ScriptableNativeReplay::SetDevice(std::optional<OstrimCore::DeviceSnapshot> snapshot) {
    std::lock_guard<std::mutex> guard(lock_);
    device_ = snapshot;
}

void ScriptableNativeReplay::SetFlushAnswer(std::vector<Engine::Guid> localIds) {
    std::lock_guard<std::mutex> guard(lock_);
    flushAnswer_ = std::move(localIds);
}

void ScriptableNativeReplay::SetOverlap(std::shared_ptr<CallOverlap> overlap) {
    std::lock_guard<std::mutex> guard(lock_);
    overlap_ = std::move(overlap);
}

void ScriptableNativeReplay::SetLogFile(std::string path) {
    std::lock_guard<std::mutex> guard(lock_);
    logFile_ = std::move(path);
}

std::vector<ScriptableNativeReplay::Op> ScriptableNativeReplay::Calls() const {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
}

std::vector<std::string> ScriptableNativeReplay::JsonLines() const {
    std::lock_guard<std::mutex> guard(lock_);
    return jsonLines_;
}

// Finds only calls that passed a wire to Enter: CreateMultipart, StartReplay, UpdateReplay and
// CompleteReplay.
std::vector<ReplayWire> ScriptableNativeReplay::Wires(Op op) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<ReplayWire> wires;
    for (const auto& [called, wire] : wires_)
        if (called == op) wires.push_back(wire);
    return wires;
}

std::optional<bool> ScriptableNativeReplay::UploadsAllowed() const {
    std::lock_guard<std::mutex> guard(lock_);
    return uploadsAllowed_;
}

std::string ScriptableNativeReplay::CaptureDirectory() const {
    std::lock_guard<std::mutex> guard(lock_);
    return captureDirectory_;
}

// The directory doubles as the running flag, so a capture started with an empty directory counts
// as none.
bool ScriptableNativeReplay::Capturing() const { return !CaptureDirectory().empty(); }

const char* ScriptableNativeReplay::Name(Op op) {
    switch (op) {
        case Op::Prepare: return "Prepare";
        case Op::SetUploadsAllowed: return "SetUploadsAllowed";
        case Op::StartCapture: return "StartCapture";
        case Op::StopCapture: return "StopCapture";
        case Op::CreateMultipart: return "CreateMultipart";
        case Op::StartReplay: return "StartReplay";
        case Op::UpdateReplay: return "UpdateReplay";
        case Op::CompleteReplay: return "CompleteReplay";
        case Op::Abandon: return "Abandon";
        case Op::FlushUploads: return "FlushUploads";
        case Op::TryReadDevice: return "TryReadDevice";
    }
    return "?";
}

// Returns the scripted result, or throws when the script says so. A normal return must be paired
// with Leave using the same `op` and `metadata`; a throw has already made that call. With one
// failing ScriptOnce and a standing success, the first call throws and the second returns true.
// Takes lock_ itself, so callers must not hold it.
bool ScriptableNativeReplay::Enter(Op op, const std::string& detail, const ReplayWire* wire,
                                   bool metadata) {
    Outcome outcome;
    std::shared_ptr<CallOverlap> overlap;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // A used-up queue stays in the map, so emptiness is tested too before falling back to the
        // standing outcome.
        if (auto it = once_.find(op); it != once_.end() && !it->second.empty()) {
            outcome = it->second.front();
            it->second.erase(it->second.begin());
        } else if (auto standing = standing_.find(op); standing != standing_.end()) {
            outcome = standing->second;
        }
        // Recorded before the delay and the failure, so a call that is still waiting or later
        // throws already shows in Calls.
        calls_.push_back(op);
        json line = {{"call", Name(op)}};
        if (!detail.empty()) line["detail"] = detail;
        if (wire) {
            line["wire"] = WireJson(*wire);
            wires_.emplace_back(op, *wire);
        }
        jsonLines_.push_back(line.dump());
        if (!logFile_.empty()) {
            // Opened and closed for each line, so lines already written survive if the process is
            // killed. Holding the lock keeps them whole and in the order of jsonLines_.
            std::ofstream out(logFile_, std::ios::app);
            out << jsonLines_.back() << '\n';
        }
        overlap = overlap_;
    }
    if (OffMainThread(op)) inFlight_.fetch_add(1);
    if (metadata && overlap) {
        // fetch_add returns the count before the call: the first of three simultaneous metadata
        // calls sees 0, the others 1 and 2, which makes two overlaps.
        if (overlap->inFlight.fetch_add(1) > 0) overlap->overlaps.fetch_add(1);
    }
    if (outcome.latency.count() > 0) std::this_thread::sleep_for(outcome.latency);
    if (outcome.fails) {
        // The caller's own Leave is not reached after the throw, so the counters are lowered here.
        Leave(metadata, op);
        throw std::runtime_error(std::string(Name(op)) + " failed");
    }
    return outcome.result;
}

// Looks overlap_ up again rather than being handed the one Enter used, so the overlap counter is
// to be swapped only while no metadata call runs. inFlight_ falls last: once it reads zero, the
// overlap count has settled.
void ScriptableNativeReplay::Leave(bool metadata, Op op) {
    std::shared_ptr<CallOverlap> overlap;
    {
        std::lock_guard<std::mutex> guard(lock_);
        overlap = overlap_;
    }
    if (metadata && overlap) overlap->inFlight.fetch_sub(1);
    if (OffMainThread(op)) inFlight_.fetch_sub(1);
}

// Blocks the calling thread until the answer arrives or the request ends. A transport error and a
// status outside the success range both give nothing, whereas a success with an empty body gives
// an empty string, which callers testing has_value() accept.
std::optional<std::string> ScriptableNativeReplay::Post(const std::string& path,
                                                        const std::string& body,
                                                        const std::string& contentType) const {
    Engine::Http::Request request;
    request.method = "POST";
    request.url = baseUrl_ + path;
    request.body = body;
    request.headers.Set("Content-Type", contentType);
    request.timeout = std::chrono::seconds(15);
    const Engine::Http::Response response =
        Engine::Http::Client::Shared()->SendAsync(std::move(request)).Result();
    if (!response.succeeded() || !response.IsSuccessStatusCode()) return std::nullopt;
    return response.body;
}

void ScriptableNativeReplay::Prepare(const std::string& apiKey, const std::string& directory,
                                     const std::string& sdkVersion) {
    // The key is a secret: only whether one was given is kept.
    Enter(Op::Prepare, json{{"directory", directory}, {"sdkVersion", sdkVersion},
                            {"hasKey", !apiKey.empty()}}.dump(),
          nullptr, true);
    {
        std::lock_guard<std::mutex> guard(lock_);
        // CompleteReplay looks for captures below this directory. A scripted failure throws out of
        // Enter first and leaves the earlier value in place.
        prepared_ = directory;
    }
    Leave(true, Op::Prepare);
}

void ScriptableNativeReplay::SetUploadsAllowed(bool allowed) {
    // No Leave follows: this operation counts neither as metadata nor as in flight, so Enter
    // raised no counter.
    Enter(Op::SetUploadsAllowed, allowed ? "true" : "false", nullptr, false);
    std::lock_guard<std::mutex> guard(lock_);
    uploadsAllowed_ = allowed;
}

bool ScriptableNativeReplay::StartCapture(int width, int height, int framesPerSecond, int bitrate,
                                          const std::string& directory) {
    const bool ok = Enter(Op::StartCapture,
                          json{{"width", width}, {"height", height}, {"fps", framesPerSecond},
                               {"bitrate", bitrate}, {"directory", directory}}.dump(),
                          nullptr, false);
    // Each accepted capture numbers its frames from 0 again. A refused one leaves the directory
    // and numbering as they were.
    if (ok) {
        std::lock_guard<std::mutex> guard(lock_);
        captureDirectory_ = directory;
        nextFrame_ = 0;
    }
    Leave(false, Op::StartCapture);
    return ok;
}

void ScriptableNativeReplay::StopCapture() {
    Enter(Op::StopCapture, "", nullptr, false);
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Stops new frames only. Those already queued carry their full path and are still written.
        captureDirectory_.clear();
    }
    Leave(false, Op::StopCapture);
}

bool ScriptableNativeReplay::CreateMultipart(const ReplayWire& wire, Engine::Guid& videoUploadId) {
    // Cleared before anything can fail, so the caller never keeps an older id after a false result
    // or a throw.
    videoUploadId = Engine::Guid::Empty();
    bool ok = Enter(Op::CreateMultipart, "", &wire, true);
    if (ok) {
        if (baseUrl_.empty()) {
            videoUploadId = Engine::Guid::NewGuid();
        } else {
            auto id = IdField(Post("/v1/uploads", WireJson(wire).dump(), "application/json"),
                              "videoUploadId");
            // A scripted success still turns into false when the service fails or answers without
            // a valid id.
            ok = id.has_value();
            if (id) videoUploadId = *id;
        }
    }
    Leave(true, Op::CreateMultipart);
    return ok;
}

bool ScriptableNativeReplay::StartReplay(const ReplayWire& wire, Engine::Guid& replayId) {
    replayId = Engine::Guid::Empty();
    // The scripted delay passes inside Enter, before the post. A process killed during it has not
    // yet asked the service for a replay, which is how a test leaves a recording with an upload id
    // only.
    bool ok = Enter(Op::StartReplay, "", &wire, true);
    if (ok) {
        if (baseUrl_.empty()) {
            replayId = Engine::Guid::NewGuid();
        } else {
            auto id = IdField(Post("/v1/replays", WireJson(wire).dump(), "application/json"),
                              "replayId");
            ok = id.has_value();
            if (id) replayId = *id;
        }
    }
    Leave(true, Op::StartReplay);
    return ok;
}

void ScriptableNativeReplay::UpdateReplay(const ReplayWire& wire) {
    Enter(Op::UpdateReplay, "", &wire, true);
    // The post's result is dropped: an update the service refuses goes unreported, while a
    // scripted failure still throws from Enter.
    if (!baseUrl_.empty())
        Post("/v1/replays/" + IdText(wire.ReplayId) + "/update", WireJson(wire).dump(),
             "application/json");
    Leave(true, Op::UpdateReplay);
}

bool ScriptableNativeReplay::CompleteReplay(const ReplayWire& wire) {
    bool ok = Enter(Op::CompleteReplay, "", &wire, true);
    if (ok && !baseUrl_.empty()) {
        // Must come before the directory is listed, or frames still in the encoder would be left
        // out. It waits for all pending frames of the module, not just this replay's.
        WaitForFrames();
        // The frames of the capture, in order, then the completion with the final metadata.
        std::string upper = wire.LocalId.ToString();
        // The capture folder is named by the local id in upper case; on a case-sensitive file
        // system another spelling would find no frames.
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        std::string folder;
        {
            std::lock_guard<std::mutex> guard(lock_);
            folder = prepared_;
        }
        std::vector<fs::path> frames;
        std::error_code error;
        // With the error code a folder that does not exist ends the loop instead of throwing. The
        // frame list is then empty and the completion is still posted.
        for (fs::directory_iterator it(fs::path(folder) / upper / "capture", error), end;
             !error && it != end; it.increment(error))
            if (it->path().extension() == ".png") frames.push_back(it->path());
        // Directory order is unspecified. The zero-padded numbers make text order equal capture
        // order, with frame-000009 before frame-000010.
        std::sort(frames.begin(), frames.end());
        // The first frame that fails ends the loop and also skips the completion, so the service
        // never completes a replay with a gap. Another attempt starts again at frame 0.
        for (size_t n = 0; ok && n < frames.size(); ++n) {
            std::ifstream in(frames[n], std::ios::binary);
            const std::string png((std::istreambuf_iterator<char>(in)), {});
            ok = Post("/v1/uploads/" + IdText(wire.VideoUploadId) + "/frames/" + std::to_string(n),
                      png, "image/png")
                     .has_value();
        }
        if (ok)
            ok = Post("/v1/replays/" + IdText(wire.ReplayId) + "/complete", WireJson(wire).dump(),
                      "application/json")
                     .has_value();
    }
    Leave(true, Op::CompleteReplay);
    return ok;
}

void ScriptableNativeReplay::Abandon(const Engine::Guid& localId) {
    Enter(Op::Abandon, IdText(localId), nullptr, true);
    if (!baseUrl_.empty())
        Post("/v1/uploads/abandon", json{{"localId", IdText(localId)}}.dump(), "application/json");
    Leave(true, Op::Abandon);
}

std::vector<Engine::Guid> ScriptableNativeReplay::FlushUploads() {
    const bool ok = Enter(Op::FlushUploads, "", nullptr, true);
    std::vector<Engine::Guid> done;
    if (ok) {
        // Without a service the scripted list is returned, the same on each flush until
        // SetFlushAnswer changes it.
        if (baseUrl_.empty()) {
            std::lock_guard<std::mutex> guard(lock_);
            done = flushAnswer_;
        } else if (auto body = Post("/v1/uploads/flush", "{}", "application/json")) {
            const json doc = json::parse(*body, nullptr, false);
            // An answer of the wrong shape gives an empty list, just as a failed post does. Inside
            // a proper array, an entry that is not an id is skipped without losing the others.
            if (doc.is_object() && doc.contains("completed") && doc["completed"].is_array())
                for (const auto& id : doc["completed"])
                    if (id.is_string())
                        if (auto guid = Engine::Guid::TryParse(id.get<std::string>()))
                            done.push_back(*guid);
        }
    }
    Leave(true, Op::FlushUploads);
    return done;
}

bool ScriptableNativeReplay::TryReadDevice(OstrimCore::DeviceSnapshot& snapshot) {
    // Enter comes before the lock because it takes lock_ too, and the mutex is not recursive.
    // `snapshot` is left untouched whenever the result is false.
    if (!Enter(Op::TryReadDevice, "", nullptr, false)) return false;
    std::lock_guard<std::mutex> guard(lock_);
    if (!device_) return false;
    snapshot = *device_;
    return true;
}

// --- frames -----------------------------------------------------------------------------

std::shared_ptr<OstrimEngine::IFrameSink> ScriptableNativeReplay::CreateFrameSink() {
    std::lock_guard<std::mutex> guard(lock_);
    // One token is made for the first sink and shared by the later ones, so the destructor's
    // single reset cuts them all off.
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return std::make_shared<FrameSink>(this, alive_);
}

// Works in two locked steps with the pixel copy between them, so the encoder is not held up by the
// copy. The first step settles name and path, so a StopCapture or a new capture during the copy
// does not redirect the frame.
void ScriptableNativeReplay::QueueFrame(const Engine::Texture2D& image) {
    std::string path;
    std::shared_ptr<std::vector<uint8_t>> rgba;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (captureDirectory_.empty()) return;  // no capture runs
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06d.png", nextFrame_++);
        path = (fs::path(captureDirectory_) / name).string();
        // Counted before the copy, so WaitForFrames also waits for a frame that has not reached
        // the queue yet.
        ++framesPending_;
        // Frame buffers are reused: a fresh frame-sized block per frame costs the main thread
        // its page faults.
        if (!spareBuffers_.empty()) {
            rgba = std::move(spareBuffers_.back());
            spareBuffers_.pop_back();
        }
    }
    if (!rgba) rgba = std::make_shared<std::vector<uint8_t>>();
    // A reused buffer of sufficient capacity is overwritten here without a new allocation.
    rgba->assign(image.rawData().begin(), image.rawData().end());
    const int width = image.width(), height = image.height();
    {
        std::lock_guard<std::mutex> guard(lock_);
        encodeQueue_.push_back(EncodeJob{rgba, width, height, path});
        // The first frame starts the thread, so a module that never captures has none to join.
        if (!encoder_.joinable()) encoder_ = std::thread([this] { EncodeLoop(); });
    }
    encodeWake_.notify_one();
}

// Frames arrive at the capture rate for as long as a replay records: they are encoded on a
// thread of their own, so the shared pool stays free for the upload calls.
void ScriptableNativeReplay::EncodeLoop() {
    for (;;) {
        EncodeJob job;
        {
            std::unique_lock<std::mutex> guard(lock_);
            encodeWake_.wait(guard, [this] { return stopEncoder_ || !encodeQueue_.empty(); });
            // Reached with an empty queue only when stopping. While jobs remain, the loop carries
            // on despite the stop flag, which is how the destructor gets the rest written.
            if (encodeQueue_.empty()) return;
            job = std::move(encodeQueue_.front());
            encodeQueue_.pop_front();
        }
        const std::vector<uint8_t> png = Engine::Stb::EncodePng(*job.rgba, job.width, job.height, 4);
        {
            // The inner scope closes the file before framesPending_ falls, so whoever wakes from
            // WaitForFrames reads complete files.
            std::ofstream out(job.path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()),
                      static_cast<std::streamsize>(png.size()));
        }
        std::lock_guard<std::mutex> guard(lock_);
        // Keeps at most four spare buffers; a burst that needed more lets the surplus go with its
        // jobs.
        if (spareBuffers_.size() < 4) spareBuffers_.push_back(job.rgba);
        --framesPending_;
        ++framesWritten_;
        framesDone_.notify_all();
    }
}

// Returns at once when nothing is pending and has no time limit. Frames submitted meanwhile
// prolong the wait.
void ScriptableNativeReplay::WaitForFrames() const {
    std::unique_lock<std::mutex> guard(lock_);
    framesDone_.wait(guard, [this] { return framesPending_ == 0; });
}

// Counts the frames the encoder has finished over all captures; StartCapture resets the numbering
// but not this.
int ScriptableNativeReplay::FramesWritten() const {
    std::lock_guard<std::mutex> guard(lock_);
    return framesWritten_;
}

}  // namespace OstrimNative
