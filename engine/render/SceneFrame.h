#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Engine {

class Mesh;
class Material;
class RenderTexture;

// What one frame draws, collected from the scene's components and independent of them
// afterwards (it holds no component pointers), so a backend may draw it later.
struct DrawVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::white();
};

struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 model;
    std::shared_ptr<Material> material;
    float viewDepth = 0;
    int sortingOrder = 0;
};

// Geometry built on the CPU each frame: lines, trails, particles (unlit, blended).
struct DynamicDraw {
    enum class Kind { Line, Trail, Particles };
    Kind kind = Kind::Line;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Material> material;  // null: soft additive dots (particles) or plain
    float viewDepth = 0;
    int sortingOrder = 0;
};

struct CameraView {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;
    Rect viewport;                          // pixels on its target
    std::shared_ptr<RenderTexture> target;  // null: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background = Color::black();
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;  // far to near
    std::vector<DynamicDraw> effects;   // far to near
};

struct SceneFrame {
    std::vector<CameraView> views;  // targets first, then screen cameras by depth
    bool hasLight = false;
    Vector3 lightDirection = Vector3::down();  // the way the light travels
    Color lightColor = Color::white();
    Color ambient = Color::black();
    int screenWidth = 0;
    int screenHeight = 0;
};

// Counts of the last frame, for tests and the debugger.
struct FrameStats {
    long long frames = 0;
    int cameras = 0;
    int meshes = 0;
    int lines = 0;
    int trails = 0;
    int particleSystems = 0;
    int particles = 0;
    int uiCommands = 0;
};

// Walks the enabled cameras, renderers, particle systems and the light.
class SceneCollector {
public:
    static SceneFrame Collect();
    static FrameStats Count(const SceneFrame& frame);
    // The part of Collect that keeps state across frames (trails record where their object
    // went), for frames nobody draws.
    static void SampleTrails();

    // A camera-facing strip through `points`, widths and colours interpolated from the
    // first point to the last.
    static void BuildRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth,
                            Color startColor, Color endColor, Vector3 cameraPosition, bool loop,
                            DynamicDraw& out);
};

}  // namespace Engine
