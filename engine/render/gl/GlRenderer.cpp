/*
 * Draws a frame's camera views and then its UI through OpenGL, and reads pixels back into
 * textures. Meshes, textures and render targets get their GPU copies on first use, in caches keyed
 * by instance id; a changed revision brings a new upload, and Purge frees the copies whose owner's
 * life token has turned false. A view draws opaque meshes, then transparent ones, then effects,
 * with blending and depth writes set for each group. UI shapes gather in one vertex batch that is
 * sent whenever texture, mode or clip rectangle changes. Init must succeed before other calls, and
 * the same context must be current throughout, destruction included.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextLines.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Normals go through the inverse transpose of the model matrix, which keeps them perpendicular to
// the surface under uneven scaling. With the model matrix itself, a sloped face stretched along
// one axis would be lit from a wrong angle. The attribute locations must match those set up in
// Init and MeshFor.
const char* kSceneVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * (uModel * vec4(aPos, 1.0));
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// The light direction is the way the light travels, hence the minus sign in the dot product.
// Emission is added after lighting, so a glowing surface stays bright in the dark, and lighting
// leaves alpha untouched.
const char* kSceneFs = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor * texture(uTex, vUv);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        c.rgb = c.rgb * (uAmbient + uLightColor * diffuse);
    }
    c.rgb += uEmission;
    fragColor = c;
}
)";

// Maps pixels to clip space with the origin at the bottom left: on a 540x960 screen the point
// (270, 480) lands at (0, 0), the middle.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Mode 1 tints a full-colour texture, while mode 2 uses the red channel as coverage, which is how
// the single-channel font atlas gets its colour from the vertices. Other values draw the plain
// vertex colour.
const char* kUiFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTex, vUv);
    else if (uMode == 2) c.a *= texture(uTex, vUv).r;
    fragColor = c;
}
)";

// Takes the cosine and sine ready-made, so that one angle can serve many points. Positive angles
// turn counter-clockwise with y up: an offset of (10, 0) turned by 90 degrees becomes (0, 10).
Vector2 Rotate(Vector2 p, Vector2 pivot, float c, float s) {
    Vector2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// These are the values that uMode is compared with in the UI fragment shader; change both
// together.
constexpr int kModeColor = 0, kModeTexture = 1, kModeMask = 2;

}  // namespace

// An unknown name gives -1, a location that OpenGL's uniform calls ignore without an error.
GLint GlRenderer::Program::U(const char* name) {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
}

GlRenderer::~GlRenderer() {
    // When the entry points were never loaded nothing can have been created, and the calls below
    // would go through null pointers. Names that are still 0 do no harm, because OpenGL's delete
    // calls skip 0.
    if (!gl_.DeleteBuffers) return;
    for (auto& [id, m] : meshes_) {
        gl_.DeleteVertexArrays(1, &m.vao);
        gl_.DeleteBuffers(1, &m.vbo);
        gl_.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) gl_.DeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) {
        gl_.DeleteFramebuffers(1, &t.fbo);
        gl_.DeleteTextures(1, &t.color);
        gl_.DeleteRenderbuffers(1, &t.depth);
    }
    GLuint tex[] = {white_, softDot_, fontTex_[0], fontTex_[1]};
    gl_.DeleteTextures(4, tex);
    gl_.DeleteVertexArrays(1, &dynVao_);
    gl_.DeleteVertexArrays(1, &uiVao_);
    GLuint bufs[] = {dynVbo_, dynIbo_, uiVbo_};
    gl_.DeleteBuffers(3, bufs);
    gl_.DeleteProgram(scene_.id);
    gl_.DeleteProgram(ui_.id);
}

// Returns 0 when a stage or the link fails, after logging the driver's message; Init takes that as
// failure.
GLuint GlRenderer::Compile(const char* vs, const char* fs) {
    auto stage = [&](GLenum type, const char* src) -> GLuint {
        GLuint s = gl_.CreateShader(type);
        gl_.ShaderSource(s, 1, &src, nullptr);
        gl_.CompileShader(s);
        GLint ok = 0;
        gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl_.GetShaderInfoLog(s, sizeof(log), nullptr, log);
            Debug::LogError(std::string("OpenGL: shader does not compile: ") + log);
            gl_.DeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint v = stage(GL_VERTEX_SHADER, vs), f = stage(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return 0;
    GLuint p = gl_.CreateProgram();
    gl_.AttachShader(p, v);
    gl_.AttachShader(p, f);
    gl_.LinkProgram(p);
    // Shaders still attached to a program are only marked for deletion here, and go away together
    // with the program.
    gl_.DeleteShader(v);
    gl_.DeleteShader(f);
    GLint ok = 0;
    gl_.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl_.GetProgramInfoLog(p, sizeof(log), nullptr, log);
        Debug::LogError(std::string("OpenGL: program does not link: ") + log);
        gl_.DeleteProgram(p);
        return 0;
    }
    return p;
}

bool GlRenderer::Init() {
    // Has to come first, since the calls after it use the loaded pointers.
    if (!gl_.Load()) return false;
    description_ = std::string(reinterpret_cast<const char*>(gl_.GetString(GL_VERSION))) + " / " +
                   reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
    scene_.id = Compile(kSceneVs, kSceneFs);
    ui_.id = Compile(kUiVs, kUiFs);
    if (!scene_.id || !ui_.id) return false;
    // Locations are looked up once by name and kept for U. A uniform the shaders gain must be
    // added to this list, or setting it has no effect.
    for (const char* u : {"uModel", "uViewProj", "uColor", "uTex", "uLit", "uLightDir",
                          "uLightColor", "uAmbient", "uEmission"})
        scene_.uniforms[u] = gl_.GetUniformLocation(scene_.id, u);
    for (const char* u : {"uScreen", "uTex", "uMode"})
        ui_.uniforms[u] = gl_.GetUniformLocation(ui_.id, u);

    gl_.GenVertexArrays(1, &dynVao_);
    gl_.GenBuffers(1, &dynVbo_);
    gl_.GenBuffers(1, &dynIbo_);
    // The vertex array remembers the index buffer and, for each attribute, the buffer bound when
    // its pointer was set. DrawDynamic can therefore refill the two buffers without describing the
    // layout again.
    gl_.BindVertexArray(dynVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo_);
    const GLsizei stride = sizeof(DrawVertex);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            (void*)offsetof(DrawVertex, position));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, normal));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, color));

    gl_.GenVertexArrays(1, &uiVao_);
    gl_.GenBuffers(1, &uiVbo_);
    gl_.BindVertexArray(uiVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const GLsizei us = sizeof(UiVertex);
    gl_.EnableVertexAttribArray(0);
    // One pointer covers x and y together, so the members of UiVertex must lie next to each other
    // in the order position, texture coordinate, colour.
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, x));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, u));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, r));
    gl_.BindVertexArray(0);

    auto makeTexture = [&](int w, int h, const std::vector<uint8_t>& rgba) {
        GLuint t = 0;
        gl_.GenTextures(1, &t);
        gl_.BindTexture(GL_TEXTURE_2D, t);
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // OpenGL's default minifying filter expects mipmaps, and a texture with a single level
        // would count as incomplete without this setting.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    };
    // A white pixel leaves colours unchanged when multiplied, so untextured materials can go
    // through the same shader as textured ones.
    white_ = makeTexture(1, 1, {255, 255, 255, 255});
    const int n = 32;
    // The dot is white throughout and only alpha falls off, as the square of one minus the
    // distance from the centre. At pixel (16, 16) the distance is about 0.044, giving alpha 232;
    // in the corners it exceeds 1 and is clamped to 0.
    std::vector<uint8_t> dot(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            dot[(y * n + x) * 4 + 3] = static_cast<uint8_t>(a * a * 255);
        }
    softDot_ = makeTexture(n, n, dot);
    // Both sides of a triangle are drawn. The clockwise radial fill in UiFill depends on this, as
    // its triangles wind the other way from the quads.
    gl_.Disable(GL_CULL_FACE);
    return true;
}

// Returns the GPU copy of a mesh, uploading when there is none yet or when the mesh's revision has
// moved on. The buffers are kept and refilled, so their names stay the same for the life of the
// mesh.
GlRenderer::GpuMesh* GlRenderer::MeshFor(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.GetInstanceID()];
    // The vao test matters for a new entry, whose starting revision might happen to equal the
    // mesh's.
    if (g.revision == mesh.revision() && g.vao) return &g;
    if (!g.vao) {
        gl_.GenVertexArrays(1, &g.vao);
        gl_.GenBuffers(1, &g.vbo);
        gl_.GenBuffers(1, &g.ibo);
    }
    g.life = mesh.LifeToken();
    g.revision = mesh.revision();
    const auto& v = mesh.vertices();
    // The separate lists are woven into one array. A list shorter than the vertex list, such as a
    // mesh without colours, leaves the remaining vertices with DrawVertex's own initial values.
    std::vector<DrawVertex> verts(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        verts[i].position = v[i];
        if (i < mesh.normals().size()) verts[i].normal = mesh.normals()[i];
        if (i < mesh.uv().size()) verts[i].uv = mesh.uv()[i];
        if (i < mesh.colors().size()) verts[i].color = mesh.colors()[i];
    }
    std::vector<uint32_t> idx(mesh.triangles().begin(), mesh.triangles().end());
    g.count = static_cast<GLsizei>(idx.size());
    gl_.BindVertexArray(g.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DrawVertex), verts.data(),
                   GL_STATIC_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(),
                   GL_STATIC_DRAW);
    const GLsizei stride = sizeof(DrawVertex);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            (void*)offsetof(DrawVertex, position));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, normal));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, color));
    // Unbinding keeps a later index buffer binding from being recorded in this mesh's vertex
    // array.
    gl_.BindVertexArray(0);
    return &g;
}

// Gives a texture name that can be bound in each case: a render texture yields its colour
// attachment, and a missing or empty image yields the white pixel. Others are uploaded when new or
// when their revision has changed.
GLuint GlRenderer::TextureFor(const Texture* texture) {
    if (!texture) return white_;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        GpuTarget* t = TargetFor(*rt);
        return t ? t->color : white_;
    }
    auto* img = dynamic_cast<const Texture2D*>(texture);
    if (!img || img->width() == 0 || img->height() == 0) return white_;
    GpuTexture& g = textures_[img->GetInstanceID()];
    if (g.id && g.revision == img->revision()) return g.id;
    if (!g.id) gl_.GenTextures(1, &g.id);
    g.life = img->LifeToken();
    g.revision = img->revision();
    gl_.BindTexture(GL_TEXTURE_2D, g.id);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img->width(), img->height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, img->rawData().data());
    // Filter and wrap modes are read during an upload, so they belong to the revision being
    // uploaded.
    const GLint filter = img->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = img->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl_.BindTexture(GL_TEXTURE_2D, uiTexture_);  // a UI batch may be waiting on it
    return g.id;
}

// Returns the framebuffer behind a render texture. A new revision throws the old attachments away
// and builds fresh ones, so the previous contents are lost.
GlRenderer::GpuTarget* GlRenderer::TargetFor(const RenderTexture& rt) {
    GpuTarget& g = targets_[rt.GetInstanceID()];
    if (g.fbo && g.revision == rt.revision()) return &g;
    if (g.fbo) {
        gl_.DeleteFramebuffers(1, &g.fbo);
        gl_.DeleteTextures(1, &g.color);
        gl_.DeleteRenderbuffers(1, &g.depth);
        g.fbo = g.color = g.depth = 0;
    }
    // This can be called in the middle of a view that draws into another target, so the current
    // binding is saved here and put back after the setup.
    GLint previousFbo = 0;
    gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    g.life = rt.LifeToken();
    g.revision = rt.revision();
    g.width = rt.width();
    g.height = rt.height();
    gl_.GenTextures(1, &g.color);
    gl_.BindTexture(GL_TEXTURE_2D, g.color);
    // The null pointer reserves storage without filling it; the contents are undefined until
    // something draws or copies into it.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.GenFramebuffers(1, &g.fbo);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
    // A target made without depth has no depth attachment, and OpenGL then lets the depth test
    // pass, so its meshes cover each other in drawing order.
    if (rt.depth() > 0) {
        gl_.GenRenderbuffers(1, &g.depth);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, g.depth);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, g.width, g.height);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    }
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("OpenGL: render texture '" + rt.name + "' is not complete");
    gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    gl_.BindTexture(GL_TEXTURE_2D, uiTexture_);
    const_cast<RenderTexture&>(rt).Create();
    return &g;
}

// Uploads the atlas of a weight once, on first use, and keeps it without checking for changes:
// slot 0 is regular, slot 1 bold.
GLuint GlRenderer::FontTexture(const FontAtlas& font, bool bold) {
    GLuint& t = fontTex_[bold ? 1 : 0];
    if (t) return t;
    gl_.GenTextures(1, &t);
    gl_.BindTexture(GL_TEXTURE_2D, t);
    // Rows hold one byte per pixel, and OpenGL by default expects them padded to four. An atlas
    // 510 pixels wide would be read as if its rows were 512 bytes long, which slants the glyphs.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width(), font.height(), 0, GL_RED,
                   GL_UNSIGNED_BYTE, font.bitmap().data());
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.BindTexture(GL_TEXTURE_2D, uiTexture_);
    return t;
}

// Frees the GPU copies of objects that no longer exist. The shared life token is what makes this
// possible, as the entry can ask it without touching the object itself.
void GlRenderer::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.life && !*it->second.life) {
            gl_.DeleteVertexArrays(1, &it->second.vao);
            gl_.DeleteBuffers(1, &it->second.vbo);
            gl_.DeleteBuffers(1, &it->second.ibo);
            // Erasing returns the next entry, so the iterator is advanced in only one of the two
            // branches.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.life && !*it->second.life) {
            gl_.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.life && !*it->second.life) {
            gl_.DeleteFramebuffers(1, &it->second.fbo);
            gl_.DeleteTextures(1, &it->second.color);
            gl_.DeleteRenderbuffers(1, &it->second.depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::Draw(const SceneFrame& frame, const UI::UiDrawList* ui, int width, int height) {
    Purge();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Scissor test and depth mask both limit what glClear touches, so they are reset before the
    // whole screen is cleared.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Viewport(0, 0, width, height);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.ClearDepth(1.0);
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Views are drawn in the order given, so one that fills a render texture has to precede the
    // view that shows it for the picture to be this frame's.
    for (const CameraView& view : frame.views) DrawView(frame, view, width, height);
    // The last view may have left a render texture bound, and the UI belongs on the screen.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (ui && !ui->empty()) DrawUi(*ui, width, height);
}

// Needs the scene program in use. Without a material the colour is white and nothing glows;
// without a texture the white pixel stands in, or the soft dot when softDot is set.
void GlRenderer::SetMaterial(const Material* m, bool lit, bool softDot) {
    Color c = m ? m->color() : Color::white();
    gl_.Uniform4f(scene_.U("uColor"), c.r, c.g, c.b, c.a);
    Color e = m ? m->GetColor("_EmissionColor") : Color::black();
    gl_.Uniform3f(scene_.U("uEmission"), e.r, e.g, e.b);
    gl_.Uniform1i(scene_.U("uLit"), lit ? 1 : 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    // Holding the shared pointer keeps the texture alive while it is being uploaded and bound.
    std::shared_ptr<Texture> tex = m ? m->mainTexture() : nullptr;
    gl_.BindTexture(GL_TEXTURE_2D, tex ? TextureFor(tex.get()) : (softDot ? softDot_ : white_));
}

void GlRenderer::DrawDynamic(const DynamicDraw& d) {
    // The vertex array is bound first because it records the index buffer binding; otherwise that
    // binding would go to whichever array was bound before.
    gl_.BindVertexArray(dynVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    // The whole storage is replaced for each effect, so the driver can give out new memory without
    // waiting for a draw that still reads the old data.
    gl_.BufferData(GL_ARRAY_BUFFER, d.vertices.size() * sizeof(DrawVertex), d.vertices.data(),
                   GL_STREAM_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, d.indices.size() * sizeof(uint32_t), d.indices.data(),
                   GL_STREAM_DRAW);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indices.size()), GL_UNSIGNED_INT,
                     nullptr);
}

void GlRenderer::DrawView(const SceneFrame& frame, const CameraView& view, int width, int height) {
    if (view.target) {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, TargetFor(*view.target)->fbo);
    } else {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const int vx = int(std::lround(view.viewport.x)), vy = int(std::lround(view.viewport.y));
    // Rounding can shrink a thin viewport to nothing, so at least one pixel is kept.
    const int vw = std::max(1, int(std::lround(view.viewport.width)));
    const int vh = std::max(1, int(std::lround(view.viewport.height)));
    gl_.Viewport(vx, vy, vw, vh);
    // glClear ignores the viewport, so the scissor confines it to this camera's part of the screen
    // and leaves views drawn earlier beside it intact.
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(vx, vy, vw, vh);
    GLbitfield clear = 0;
    // Skybox clears to the background colour just as SolidColor does. Depth keeps the picture
    // beneath and clears depth alone, and the remaining flags clear nothing.
    if (view.clearFlags == CameraClearFlags::Skybox ||
        view.clearFlags == CameraClearFlags::SolidColor) {
        gl_.ClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    gl_.DepthMask(GL_TRUE);
    if (clear) gl_.Clear(clear);
    gl_.Disable(GL_SCISSOR_TEST);

    gl_.UseProgram(scene_.id);
    // Read from right to left: a point goes from world to camera space, then to clip space.
    const Matrix4x4 viewProj = view.projection * view.view;
    gl_.UniformMatrix4fv(scene_.U("uViewProj"), 1, GL_FALSE, viewProj.m);
    gl_.Uniform1i(scene_.U("uTex"), 0);
    // Without a light the colour is black, so the direction has no effect and lit surfaces show
    // their ambient share alone.
    Vector3 ld = frame.hasLight ? frame.lightDirection.normalized() : Vector3::down();
    Color lc = frame.hasLight ? frame.lightColor : Color::black();
    gl_.Uniform3f(scene_.U("uLightDir"), ld.x, ld.y, ld.z);
    gl_.Uniform3f(scene_.U("uLightColor"), lc.r, lc.g, lc.b);
    gl_.Uniform3f(scene_.U("uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);

    gl_.Enable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn again at the same depth show, where a strict test would
    // reject it.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    // Expects both a mesh and a material, as neither is checked here. The vertex array is bound
    // after MeshFor, because an upload leaves none bound.
    auto drawMesh = [&](const MeshDraw& d) {
        GpuMesh* g = MeshFor(*d.mesh);
        gl_.UniformMatrix4fv(scene_.U("uModel"), 1, GL_FALSE, d.model.m);
        SetMaterial(d.material.get(), d.material->isLit(), false);
        gl_.BindVertexArray(g->vao);
        gl_.DrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    };
    for (const MeshDraw& d : view.opaque) drawMesh(d);

    gl_.Enable(GL_BLEND);
    // Alpha has factors of its own so that the target's coverage adds up. Half-transparent over
    // opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75 and
    // leave a hole in an opaque render texture.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they don't cut
    // off what is drawn behind them later. The list's own order decides how they blend with each
    // other.
    gl_.DepthMask(GL_FALSE);
    for (const MeshDraw& d : view.transparent) drawMesh(d);

    // Effect vertices are used as they are, without a model transform.
    const Matrix4x4 identity;
    gl_.UniformMatrix4fv(scene_.U("uModel"), 1, GL_FALSE, identity.m);
    for (const DynamicDraw& d : view.effects) {
        const bool particles = d.kind == DynamicDraw::Kind::Particles;
        // The material decides how to blend; without one, particles add light and other effects
        // blend by alpha.
        const bool additive = d.material ? d.material->isAdditive() : particles;
        // The factors zero and one for alpha leave the target's alpha as it was, so glow adds
        // colour without changing coverage.
        if (additive)
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
        SetMaterial(d.material.get(), false, particles);
        DrawDynamic(d);
    }
    // Depth writes must be back on before the next clear, which would otherwise leave the depth
    // buffer as it is.
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.BindVertexArray(0);
}

// ---- UI ----

void GlRenderer::DrawUi(const UI::UiDrawList& list, int width, int height) {
    uiHeight_ = height;
    gl_.Viewport(0, 0, width, height);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.UseProgram(ui_.id);
    gl_.Uniform2f(ui_.U("uScreen"), float(width), float(height));
    gl_.Uniform1i(ui_.U("uTex"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindVertexArray(uiVao_);
    // UiSetState skips whatever matches its remembered state, so the remembered values and
    // OpenGL's real state are set to the same start here. The scene pass has bound other textures
    // in the meantime.
    uiTexture_ = white_;
    uiMode_ = kModeColor;
    uiScissor_ = false;
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.Uniform1i(ui_.U("uMode"), kModeColor);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].kind != UI::UiDrawCommand::Kind::Text) {
            UiCommand(list[i]);
            continue;
        }
        // A text command and the continuations right behind it are laid out as one paragraph. For
        // Text, Text (continuation), Image, the first two go to UiText together and the image
        // follows on its own.
        std::vector<const UI::UiDrawCommand*> runs{&list[i]};
        while (i + 1 < list.size() && list[i + 1].kind == UI::UiDrawCommand::Kind::Text &&
               list[i + 1].continuation)
            runs.push_back(&list[++i]);
        UiText(runs.data(), runs.size());
    }
    // Sends what is left in the batch; this has to happen while blending, program and clip
    // rectangle are still in place.
    UiFlush();
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(0);
}

// Draws the gathered triangles with the state as it stands, so it must run before that state
// changes. It relies on the UI vertex array that DrawUi bound.
void GlRenderer::UiFlush() {
    if (uiBatch_.empty()) return;
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, uiBatch_.size() * sizeof(UiVertex), uiBatch_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiBatch_.size()));
    uiBatch_.clear();
}

// Switches texture, mode and clip rectangle for the vertices that follow. If one of them differs,
// the batch gathered so far is drawn first with the old state; if none does, the shapes share one
// draw call. Call it before adding vertices.
void GlRenderer::UiSetState(GLuint texture, int mode, const Rect* scissor) {
    const bool sameScissor =
        (scissor != nullptr) == uiScissor_ && (!scissor || *scissor == uiScissorRect_);
    if (texture == uiTexture_ && mode == uiMode_ && sameScissor) return;
    UiFlush();
    if (texture != uiTexture_) gl_.BindTexture(GL_TEXTURE_2D, texture);
    if (mode != uiMode_) gl_.Uniform1i(ui_.U("uMode"), mode);
    if (!sameScissor) {
        if (scissor) {
            gl_.Enable(GL_SCISSOR_TEST);
            // The clip rectangle grows outward to whole pixels so that partly covered edges stay
            // visible: from x = 10.4 to 30.7 it spans 10 to 31, a width of 21. An inverted
            // rectangle gets size 0, as OpenGL rejects negative ones.
            const int x0 = int(std::floor(scissor->x)), y0 = int(std::floor(scissor->y));
            const int x1 = int(std::ceil(scissor->xMax())), y1 = int(std::ceil(scissor->yMax()));
            gl_.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            uiScissorRect_ = *scissor;
        } else {
            gl_.Disable(GL_SCISSOR_TEST);
        }
        uiScissor_ = scissor != nullptr;
    }
    uiTexture_ = texture;
    uiMode_ = mode;
}

// Adds two triangles to the batch, with corners listed counter-clockwise from the bottom left.
// Texture v = 0 is at the bottom too, matching images stored bottom row first. Rotation is in
// degrees.
void GlRenderer::UiQuad(Rect r, Rect uv, Color c, float rotation, Vector2 pivot) {
    Vector2 p[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    const Vector2 t[4] = {
        {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    if (rotation != 0) {
        const float a = rotation * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
        for (auto& q : p) q = Rotate(q, pivot, cs, sn);
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        uiBatch_.push_back({p[i].x, p[i].y, t[i].x, t[i].y, c.r, c.g, c.b, c.a});
}

// Draws the filled part of a shape in the given rectangle. The rectangle is passed separately so
// that the outline can use a larger one, while the pivot stays at the centre of the command's own,
// and outline and body turn together.
void GlRenderer::UiFill(const UI::UiDrawCommand& c, Color color, Rect rect) {
    using Fill = UI::UiDrawCommand::FillMethod;
    const float f = Mathf::Clamp01(c.fillAmount);
    const Vector2 pivot = c.rect.center();
    if (c.fill == Fill::None || f >= 1.0f) {
        UiQuad(rect, {0, 0, 1, 1}, color, c.rotationDegrees, pivot);
        return;
    }
    if (f <= 0) return;
    if (c.fill == Fill::Horizontal) {
        // Texture coordinates are cut by the same fraction as the width, so at 0.25 the left
        // quarter of the image shows, instead of the whole image squeezed. The pivot is still the
        // full shape's centre, so a rotated bar doesn't drift as it fills.
        UiQuad({rect.x, rect.y, rect.width * f, rect.height}, {0, 0, f, 1}, color,
               c.rotationDegrees, pivot);
        return;
    }
    if (c.fill == Fill::Vertical) {
        UiQuad({rect.x, rect.y, rect.width, rect.height * f}, {0, 0, 1, f}, color,
               c.rotationDegrees, pivot);
        return;
    }
    // Radial: from the bottom, clockwise, as a fan of points on the rectangle's edge.
    const Vector2 centre = rect.center();
    const float hw = rect.width / 2, hh = rect.height / 2;
    // A full turn takes 96 steps of 3.75 degrees. A quarter takes 24 steps of the same size, and
    // very small fills still get 2.
    const int steps = std::max(2, int(std::ceil(96 * f)));
    auto edge = [&](float angle) {
        Vector2 d{std::cos(angle), std::sin(angle)};
        // Stretches the direction until it meets the nearer pair of sides. With half sizes 50 and
        // 20 at 45 degrees the limits are 70.7 and 28.3, so the point is (20, 20) from the centre.
        // The large constant stands in where a division by almost zero would occur.
        float s = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
        return centre + d * s;
    };
    const float a = c.rotationDegrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    auto emit = [&](Vector2 p) {
        // Texture coordinates come from the point before it is rotated, so the image turns along
        // with the shape.
        Vector2 uv{(p.x - rect.x) / std::max(1e-6f, rect.width),
                   (p.y - rect.y) / std::max(1e-6f, rect.height)};
        if (c.rotationDegrees != 0) p = Rotate(p, pivot, cs, sn);
        uiBatch_.push_back({p.x, p.y, uv.x, uv.y, color.r, color.g, color.b, color.a});
    };
    // The angle starts straight down and decreases, which is clockwise with y up, so a quarter
    // fill covers the lower left part.
    const float start = -Mathf::PI / 2;
    Vector2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = edge(start - 2 * Mathf::PI * f * i / steps);
        emit(centre);
        emit(prev);
        emit(next);
        prev = next;
    }
}

// Lays out one or more runs as a single paragraph. Rectangle, alignment and rotation come from the
// first run, while font weight, size, colours and clipping stay with each run.
void GlRenderer::UiText(const UI::UiDrawCommand* const* runs, size_t count) {
    using Align = UI::UiDrawCommand::TextAlign;
    struct Glyph {
        const UI::UiDrawCommand* run;
        const FontAtlas* font;
        float scale;
        uint32_t cp;
        float advance;
    };
    // The runs become one flat list of glyphs, so a line can break within a run or hold several. A
    // run without a font or with no positive size adds nothing.
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < count; ++r) {
        const FontAtlas* font = FontAtlas::Get(runs[r]->bold);
        if (!font || runs[r]->fontSize <= 0) continue;
        // Atlas measures are in baked pixels: at font size 24 and bake size 48 they are halved.
        const float s = runs[r]->fontSize / font->bakeSize();
        for (uint32_t cp : FontAtlas::DecodeUtf8(runs[r]->text))
            glyphs.push_back(
                {runs[r], font, s, cp, cp == '\n' ? 0.0f : font->Find(cp).advance * s});
    }
    if (glyphs.empty()) return;
    const UI::UiDrawCommand& first = *runs[0];
    const Rect& r = first.rect;

    // Lines across the runs: explicit breaks, then words wrapped to the rectangle's width.
    struct Line {
        size_t begin, end;
        float width = 0, ascent = 0, height = 0;
    };
    // These two lists run parallel to the glyphs, so the begin and end of a line returned by
    // BreakTextLines also index the glyph list.
    std::vector<uint32_t> codepoints;
    std::vector<float> advances;
    for (const Glyph& g : glyphs) {
        codepoints.push_back(g.cp);
        advances.push_back(g.advance);
    }
    std::vector<Line> lines;
    for (const TextLine& t : BreakTextLines(codepoints, advances, r.width))
        lines.push_back({t.begin, t.end, t.width});
    float block = 0;
    for (Line& l : lines) {
        // The tallest glyph sets the line's ascent and height, so runs of different sizes share
        // one baseline.
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = glyphs[k];
            l.ascent = std::max(l.ascent, g.font->ascent() * g.scale);
            l.height = std::max(
                l.height, (g.font->ascent() + g.font->descent() + g.font->lineGap()) * g.scale);
        }
        if (l.height == 0) {  // an empty line keeps the first run's size
            const FontAtlas* f = FontAtlas::Get(first.bold);
            const float s = first.fontSize / f->bakeSize();
            l.ascent = f->ascent() * s;
            l.height = (f->ascent() + f->descent() + f->lineGap()) * s;
        }
        block += l.height;
    }

    // The top edge of the whole block, from which lines go down. Three lines of 16 make a block of
    // 48; centred in a rectangle from 0 to 100 it starts at 50 + 24 = 74.
    float top;
    switch (first.align) {
        case Align::UpperLeft:
        case Align::UpperCenter:
        case Align::UpperRight:
            top = r.yMax();
            break;
        case Align::LowerLeft:
        case Align::LowerCenter:
        case Align::LowerRight:
            top = r.y + block;
            break;
        default:
            top = r.y + r.height / 2 + block / 2;
            break;
    }
    const float a = first.rotationDegrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    const Vector2 pivot = r.center();

    // Outlines under every glyph first, then the glyphs.
    for (int pass = 0; pass < 2; ++pass) {
        float lineTop = top;
        for (const Line& l : lines) {
            // With the line top at 100, ascent 18 and height 24, the baseline is at 82 and the
            // next line starts at 76.
            const float baseline = lineTop - l.ascent;
            lineTop -= l.height;
            float x;
            switch (first.align) {
                case Align::UpperCenter:
                case Align::MiddleCenter:
                case Align::LowerCenter:
                    x = r.x + (r.width - l.width) / 2;
                    break;
                case Align::UpperRight:
                case Align::MiddleRight:
                case Align::LowerRight:
                    x = r.xMax() - l.width;
                    break;
                default:
                    x = r.x;
                    break;
            }
            for (size_t k = l.begin; k < l.end; ++k) {
                const Glyph& g = glyphs[k];
                const FontAtlas::Glyph& q = g.font->Find(g.cp);
                const UI::UiDrawCommand& run = *g.run;
                const bool outline = run.outline.a > 0;
                // Spaces and glyphs without a visible box add no vertices, but the pen still moves
                // on by their advance below.
                if (g.cp != ' ' && q.x1 > q.x0 && (pass == 1 || outline)) {
                    UiSetState(FontTexture(*g.font, run.bold), kModeMask,
                               run.clipped ? &run.clip : nullptr);
                    // The outline is eight shifted copies of the glyph, one pixel away for sizes
                    // up to 24 and growing with larger ones: size 48 gives 2 pixels.
                    const float d = std::max(1.0f, run.fontSize / 24.0f);
                    static const Vector2 around[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                      {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
                    const int copies = pass == 0 ? 8 : 1;
                    const Color c = pass == 0 ? run.outline : run.color;
                    for (int o = 0; o < copies; ++o) {
                        const Vector2 off = pass == 0 ? around[o] * d : Vector2{0, 0};
                        const float gx = x + off.x, gy = baseline + off.y, s = g.scale;
                        // Glyph boxes measure y downward from the baseline, so y1 is the lower
                        // edge. With y0 = -20, y1 = 4, scale 0.5 and the baseline at 82, the glyph
                        // reaches from 80 to 92. The texture corners use t1 at the bottom for the
                        // same reason.
                        Vector2 p[4] = {{gx + q.x0 * s, gy - q.y1 * s},
                                        {gx + q.x1 * s, gy - q.y1 * s},
                                        {gx + q.x1 * s, gy - q.y0 * s},
                                        {gx + q.x0 * s, gy - q.y0 * s}};
                        const Vector2 t[4] = {
                            {q.s0, q.t1}, {q.s1, q.t1}, {q.s1, q.t0}, {q.s0, q.t0}};
                        if (first.rotationDegrees != 0)
                            for (auto& v : p) v = Rotate(v, pivot, cs, sn);
                        for (int i : {0, 1, 2, 0, 2, 3})
                            uiBatch_.push_back(
                                {p[i].x, p[i].y, t[i].x, t[i].y, c.r, c.g, c.b, c.a});
                    }
                }
                x += g.advance;
            }
        }
    }
}

// Draws a rectangle or image, its outline first. An image whose sprite isn't found falls back to a
// plain rectangle in the command's colour.
void GlRenderer::UiCommand(const UI::UiDrawCommand& c) {
    const UI::UiDrawCommand* pc = &c;
    using Kind = UI::UiDrawCommand::Kind;
    const Rect* scissor = c.clipped ? &c.clip : nullptr;
    const bool outline = c.outline.a > 0;
    if (c.kind == Kind::Text) {
        UiText(&pc, 1);
        return;
    }
    GLuint tex = white_;
    int mode = kModeColor;
    if (c.kind == Kind::Image && !c.sprite.empty()) {
        auto it = sprites_.find(c.sprite);
        // Null results are remembered as well, so a missing sprite is looked up once instead of in
        // each frame. The map also keeps the found textures alive for as long as the renderer
        // lives.
        if (it == sprites_.end()) it = sprites_.emplace(c.sprite, Texture2D::Load(c.sprite)).first;
        if (it->second) {
            // Fetched before UiSetState because an upload binds the new texture for a moment;
            // TextureFor then restores the binding the waiting batch needs.
            tex = TextureFor(it->second.get());
            mode = kModeTexture;
        }
    }
    if (outline) {
        UiSetState(white_, kModeColor, scissor);
        const float d = 2;
        // The outline is a larger shape lying behind the body, not a frame: a 100x40 rectangle
        // gets one of 104x44. It therefore shows through where the body is translucent.
        UiFill(c, c.outline,
               {c.rect.x - d, c.rect.y - d, c.rect.width + 2 * d, c.rect.height + 2 * d});
    }
    UiSetState(tex, mode, scissor);
    UiFill(c, c.color, c.rect);
}

// ---- Read-back ----

std::shared_ptr<Texture2D> GlRenderer::ReadScreen(int width, int height, TextureFormat format) {
    auto shot = std::make_shared<Texture2D>(width, height, format);
    shot->name = "Screenshot";
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are written without padding, as SetRawData expects. OpenGL delivers the bottom row
    // first, which is the order Texture2D stores, so no flip is needed.
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (format == TextureFormat::RGBA32)
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the screen is opaque
    shot->SetRawData(std::move(px));
    return shot;
}

bool GlRenderer::CopyScreenTo(RenderTexture& target, int width, int height) {
    // Done before the two bindings below, since creating the target changes the framebuffer
    // binding.
    GpuTarget* t = TargetFor(target);
    if (!t) return false;
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, t->fbo);
    // Scales the picture when the sizes differ. Only colour is copied, because OpenGL doesn't
    // allow linear filtering for depth.
    gl_.BlitFramebuffer(0, 0, width, height, 0, 0, t->width, t->height, GL_COLOR_BUFFER_BIT,
                        GL_LINEAR);
    // Binding GL_FRAMEBUFFER resets both the read and the draw side.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Unlike ReadScreen this keeps the alpha that was drawn, so a picture on a transparent background
// stays transparent.
std::shared_ptr<Texture2D> GlRenderer::ReadTarget(const RenderTexture& target) {
    GpuTarget* t = TargetFor(target);
    if (!t) return nullptr;
    auto img = std::make_shared<Texture2D>(t->width, t->height);
    std::vector<uint8_t> px(static_cast<size_t>(t->width) * t->height * 4);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    img->SetRawData(std::move(px));
    return img;
}

}  // namespace Engine
