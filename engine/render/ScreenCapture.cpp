/*
 * Reads the screen back at once as a texture, or queues PNG files to be written in the background.
 * CaptureScreenshot only stores a path; ProcessRequests later takes one shot for all stored paths
 * and starts an asynchronous write for each. Their futures stay in the shared state until they are
 * found finished or waited for.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
struct CaptureState {
    std::vector<std::string> requests;
    std::vector<std::future<void>> writes;
    bool warnedBlank = false;
};
CaptureState& C() {
    static CaptureState s;
    return s;
}

void DropFinished() {
    // A zero wait only polls. Destroying an unfinished std::async future would block, so only
    // ready ones are erased.
    std::erase_if(C().writes, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}
}  // namespace

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(TextureFormat format) {
    auto shot = Render::backend().ReadScreen(format);
    if (shot) return shot;
    if (!C().warnedBlank) {
        C().warnedBlank = true;
        Debug::LogWarning(
            "Screen capture: nothing is drawn by this renderer; the captured frame is blank");
    }
    shot = std::make_shared<Texture2D>(Screen::width(), Screen::height(), format);
    shot->name = "Screenshot";
    shot->Fill(Color::black());
    return shot;
}

bool ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture& target) {
    return Render::backend().CopyScreenTo(target);
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    C().requests.push_back(path);
}

bool ScreenCapture::requested() {
    return !C().requests.empty();
}

void ScreenCapture::ProcessRequests() {
    DropFinished();
    if (C().requests.empty()) return;
    auto requests = std::move(C().requests);
    // A moved-from vector has unspecified contents, so it is cleared explicitly; otherwise old
    // paths could be served again.
    C().requests.clear();
    auto shot = CaptureScreenshotAsTexture(TextureFormat::RGBA32);
    for (const std::string& path : requests) {
        // The task holds its own copy of the path and a share of the texture, so both outlive this
        // call.
        C().writes.push_back(std::async(std::launch::async, [shot, path] {
            std::vector<uint8_t> png = shot->EncodeToPNG();
            std::error_code ec;
            const auto parent = std::filesystem::path(path).parent_path();
            // The error_code overload does not throw for file system errors; a missing folder
            // shows up as a failed open below.
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            if (!png.empty() && out)
                out.write(reinterpret_cast<const char*>(png.data()),
                          static_cast<std::streamsize>(png.size()));
            // The last buffered bytes reach the file only at close: a full disk shows there.
            if (out.is_open()) out.close();
            if (png.empty() || !out) {
                // Logging is thread-safe; the line reaches listeners on the next frame.
                Debug::LogError("Screen capture: could not write '" + path + "'");
            }
        }));
    }
}

void ScreenCapture::WaitForPendingWrites() {
    for (auto& f : C().writes) f.wait();
    C().writes.clear();
}

int ScreenCapture::pendingWrites() {
    DropFinished();
    return static_cast<int>(C().writes.size());
}

}  // namespace Engine
