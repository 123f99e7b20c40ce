#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SceneFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class Texture2D;
class RenderTexture;
class FontAtlas;

// Draws scene frames and UI lists with GL 3.3 core into the current context. Meshes,
// textures and camera targets are uploaded on first use and again when their revision
// changes; GPU copies of objects that died are dropped once a frame.
class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init();
    void Draw(const SceneFrame& frame, const UI::UiDrawList* ui, int width, int height);
    // Bottom row first, from the default framebuffer.
    std::shared_ptr<Texture2D> ReadScreen(int width, int height, TextureFormat format);
    bool CopyScreenTo(RenderTexture& target, int width, int height);
    std::shared_ptr<Texture2D> ReadTarget(const RenderTexture& target);
    const std::string& description() const { return description_; }

private:
    struct GpuMesh {
        std::shared_ptr<const bool> life;
        int revision = -1;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct GpuTexture {
        std::shared_ptr<const bool> life;
        int revision = -1;
        GLuint id = 0;
    };
    struct GpuTarget {
        std::shared_ptr<const bool> life;
        int revision = -1;
        int width = 0, height = 0;
        GLuint fbo = 0, color = 0, depth = 0;
    };
    struct UiVertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Program {
        GLuint id = 0;
        std::map<std::string, GLint> uniforms;
        GLint U(const char* name);
    };

    GLuint Compile(const char* vs, const char* fs);
    GpuMesh* MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    GpuTarget* TargetFor(const RenderTexture& target);
    GLuint FontTexture(const FontAtlas& font, bool bold);
    void Purge();

    void DrawView(const SceneFrame& frame, const CameraView& view, int width, int height);
    void SetMaterial(const Material* m, bool lit, bool softDot);
    void DrawDynamic(const DynamicDraw& d);

    void DrawUi(const UI::UiDrawList& list, int width, int height);
    void UiCommand(const UI::UiDrawCommand& c);
    void UiQuad(Rect r, Rect uv, Color c, float rotation, Vector2 pivot);
    void UiFill(const UI::UiDrawCommand& c, Color color, Rect rect);
    // One label: a Text command and the continuation runs that follow it.
    void UiText(const UI::UiDrawCommand* const* runs, size_t count);
    void UiSetState(GLuint texture, int mode, const Rect* scissor);
    void UiFlush();

    Gl::Api gl_;
    std::string description_;
    Program scene_, ui_;
    GLuint dynVao_ = 0, dynVbo_ = 0, dynIbo_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0;
    GLuint white_ = 0, softDot_ = 0;
    GLuint fontTex_[2] = {0, 0};
    std::map<int, GpuMesh> meshes_;
    std::map<int, GpuTexture> textures_;
    std::map<int, GpuTarget> targets_;
    std::map<std::string, std::shared_ptr<Texture2D>> sprites_;

    std::vector<UiVertex> uiBatch_;
    GLuint uiTexture_ = 0;
    int uiMode_ = 0;
    bool uiScissor_ = false;
    Rect uiScissorRect_;
    int uiHeight_ = 0;
};

}  // namespace Engine
