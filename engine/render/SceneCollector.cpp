/*
 * Turns the live scene into a SceneFrame of plain draw lists, with one CameraView for each enabled
 * camera. Collect samples the trails, takes one light, orders the cameras, then walks the
 * renderers and particle systems again for each camera, because culling, depth and camera-facing
 * geometry all differ per view. Meshes land in the opaque or transparent list by their material,
 * while lines, trails and particles become triangles in the effects list. Count reads only a
 * finished frame and touches no component.
 */
#include "engine/render/SceneFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

namespace {

// Built on the first call and then shared, so all meshes without a material point at the same
// instance.
std::shared_ptr<Material> DefaultLit() {
    static auto m = [] {
        auto mat = std::make_shared<Material>("Standard");
        mat->name = "Default-Material";
        return mat;
    }();
    return m;
}

bool Visible(const Component* c, const Camera& cam) {
    return c->isActiveAndEnabled() && cam.cullingMask.Contains(c->gameObject()->layer);
}

float ViewDepth(const Matrix4x4& view, Vector3 p) {
    // View space looks down negative z, so the sign is flipped to make depth grow away from the
    // camera: a point at view z -5 has depth 5.
    return -view.MultiplyPoint(p).z;
}

void AddParticles(ParticleSystem& ps, const CameraView& view, Vector3 camRight, Vector3 camUp,
                  std::vector<DynamicDraw>& out) {
    if (ps.particleCount() == 0) return;
    std::shared_ptr<Material> material;
    // The renderer component is optional. Without one the particles still draw, with a null
    // material; a disabled one hides the whole system.
    if (auto* r = ps.GetComponent<ParticleSystemRenderer>()) {
        if (!r->isActiveAndEnabled()) return;
        material = r->sharedMaterial();
    }
    DynamicDraw d;
    d.kind = DynamicDraw::Kind::Particles;
    d.material = material;
    d.viewDepth = ViewDepth(view.view, ps.transform()->position());
    // One normal, from the system's origin towards the camera, serves all its particles.
    const Vector3 normal = (view.position - ps.transform()->position()).normalized();
    for (const auto& p : ps.particles()) {
        const Vector3 c = ps.WorldPosition(p);
        // Half the size, because the corners lie on both sides of the centre: a size of 2 puts
        // them 1 away along camRight and 1 along camUp.
        const float h = ps.SizeOf(p) / 2;
        const Color col = ps.ColorOf(p);
        const uint32_t base = static_cast<uint32_t>(d.vertices.size());
        const Vector3 r = camRight * h, u = camUp * h;
        d.vertices.push_back({c - r - u, normal, {0, 0}, col});
        d.vertices.push_back({c + r - u, normal, {1, 0}, col});
        d.vertices.push_back({c + r + u, normal, {1, 1}, col});
        d.vertices.push_back({c - r + u, normal, {0, 1}, col});
        // Two triangles share the diagonal from base to base + 2. The second particle has base 4
        // and adds 4, 5, 6 and 4, 6, 7.
        d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    out.push_back(std::move(d));
}

}  // namespace

// Appends two vertices for each point and six indices for each segment. With fewer than two points
// `out` is left as it was, which callers can tell from its empty indices.
void SceneCollector::BuildRibbon(const std::vector<Vector3>& points, float startWidth,
                                 float endWidth, Color startColor, Color endColor,
                                 Vector3 cameraPosition, bool loop, DynamicDraw& out) {
    std::vector<Vector3> pts = points;
    // Repeating the first point closes the loop: three points become four, giving three segments
    // and t values of 0, 1/3, 2/3 and 1. Two points stay open, since a closing segment would only
    // retrace the first.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    const size_t n = pts.size();
    if (n < 2) return;
    // Indices count from what `out` already holds, so a strip can be appended to existing
    // geometry.
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        // The direction runs from the previous point to the next, clamped at the ends. With three
        // points it is p1 - p0, p2 - p0 and p2 - p1.
        Vector3 tangent = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
        Vector3 toCam = cameraPosition - pts[i];
        Vector3 side = Vector3::Cross(tangent, toCam).normalized();
        // The cross product vanishes when the neighbouring points coincide or the strip runs
        // straight at the camera. Up then stands in, so the strip keeps its width.
        if (side.sqrMagnitude() < 1e-12f) side = Vector3::up();
        const float half = Mathf::LerpUnclamped(startWidth, endWidth, t) / 2;
        const Color c = Color::Lerp(startColor, endColor, t);
        const Vector3 normal = toCam.normalized();
        out.vertices.push_back({pts[i] - side * half, normal, {t, 0}, c});
        out.vertices.push_back({pts[i] + side * half, normal, {t, 1}, c});
    }
    // Point i owns vertices a and a + 1, the next point a + 2 and a + 3. Three points from base 0
    // give 0, 1, 3, 0, 3, 2 and then 2, 3, 5, 2, 5, 4.
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint32_t a = base + 2 * i;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void SceneCollector::SampleTrails() {
    // Read once, so all trails sampled in this pass carry the same time. No camera is consulted,
    // so trails out of view keep recording.
    const double now = Time::timeAsDouble();
    for (Renderer* r : Renderer::All())
        if (auto* trail = dynamic_cast<TrailRenderer*>(r); trail && trail->isActiveAndEnabled())
            trail->Sample(now);
}

SceneFrame SceneCollector::Collect() {
    SceneFrame frame;
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    frame.ambient = RenderSettings::ambientLight;

    const auto renderers = Renderer::All();
    // Runs before the camera loop, so the ribbons include this frame's sample and several cameras
    // do not sample a trail several times.
    SampleTrails();

    // The first enabled light wins and the rest are ignored. If there is none, hasLight stays
    // false and the frame keeps its default direction and colour.
    for (Light* l : Light::All())
        if (l->isActiveAndEnabled()) {
            frame.hasLight = true;
            frame.lightDirection = l->transform()->forward();
            frame.lightColor = l->color * l->intensity;
            frame.lightColor.a = 1;
            break;
        }

    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Cameras with a target texture go first, so screen cameras can show this frame's result.
    // Screen cameras at depths 0 and -1 plus a texture camera at depth 5 run as texture, -1, 0.
    // Equal depths keep their listed order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr))
            return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });

    const auto systems = ParticleSystem::All();
    for (Camera* cam : cameras) {
        CameraView view;
        view.view = cam->worldToCameraMatrix();
        view.projection = cam->projectionMatrix();
        view.position = cam->transform()->position();
        view.viewport = cam->pixelRect();
        view.target = cam->targetTexture;
        view.clearFlags = cam->clearFlags;
        view.background = cam->backgroundColor;
        const Vector3 camRight = cam->transform()->right();
        const Vector3 camUp = cam->transform()->up();

        for (Renderer* r : renderers) {
            if (!Visible(r, *cam)) continue;
            if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
                auto* filter = mr->GetComponent<MeshFilter>();
                if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles().empty())
                    continue;
                MeshDraw d;
                d.mesh = filter->sharedMesh;
                d.model = mr->transform()->localToWorldMatrix();
                // The fallback also guarantees a material for the isTransparent call below.
                d.material = mr->sharedMaterial() ? mr->sharedMaterial() : DefaultLit();
                d.viewDepth = ViewDepth(view.view, mr->transform()->position());
                d.sortingOrder = mr->sortingOrder;
                (d.material->isTransparent() ? view.transparent : view.opaque)
                    .push_back(std::move(d));
            } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
                DynamicDraw d;
                d.kind = DynamicDraw::Kind::Line;
                d.material = line->sharedMaterial();
                d.sortingOrder = line->sortingOrder;
                auto pts = line->WorldPositions();
                // Must come before the middle point is read, as an empty list has no element 0.
                if (pts.empty()) continue;
                // The middle point stands for the whole line when sorting: index 2 of five points.
                d.viewDepth = ViewDepth(view.view, pts[pts.size() / 2]);
                BuildRibbon(pts, line->startWidth, line->endWidth, line->startColor, line->endColor,
                            view.position, line->loop, d);
                // A line with a single point gets no indices and is dropped here.
                if (!d.indices.empty()) view.effects.push_back(std::move(d));
            } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
                std::vector<Vector3> pts;
                for (auto it = trail->points().rbegin(); it != trail->points().rend(); ++it)
                    pts.push_back(it->position);  // head first: the start of the trail
                // Two points always yield a segment, so the result needs no check for empty
                // indices.
                if (pts.size() < 2) continue;
                DynamicDraw d;
                d.kind = DynamicDraw::Kind::Trail;
                d.material = trail->sharedMaterial();
                d.sortingOrder = trail->sortingOrder;
                d.viewDepth = ViewDepth(view.view, pts.front());
                BuildRibbon(pts, trail->startWidth, trail->endWidth, trail->startColor,
                            trail->endColor, view.position, false, d);
                view.effects.push_back(std::move(d));
            }
        }
        // AddParticles reads the matrix and position from `view`, so both must be set by now.
        for (ParticleSystem* ps : systems)
            if (Visible(ps, *cam)) AddParticles(*ps, view, camRight, camUp, view.effects);

        // sortingOrder outranks depth: an effect of order 1 at depth 50 draws after one of order 0
        // at depth 2. Particle draws keep the default order 0.
        auto farToNear = [](const auto& a, const auto& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.viewDepth > b.viewDepth;
        };
        // Blending depends on draw order, so only the blended lists are sorted; opaque meshes stay
        // in the order they were collected.
        std::stable_sort(view.transparent.begin(), view.transparent.end(), farToNear);
        std::stable_sort(view.effects.begin(), view.effects.end(), farToNear);
        frame.views.push_back(std::move(view));
    }
    return frame;
}

FrameStats SceneCollector::Count(const SceneFrame& frame) {
    FrameStats s;
    s.cameras = static_cast<int>(frame.views.size());
    if (frame.views.empty()) return s;
    // Counted once, from the last (on-screen) view.
    const CameraView& v = frame.views.back();
    s.meshes = static_cast<int>(v.opaque.size() + v.transparent.size());
    for (const auto& e : v.effects) {
        switch (e.kind) {
            case DynamicDraw::Kind::Line:
                ++s.lines;
                break;
            case DynamicDraw::Kind::Trail:
                ++s.trails;
                break;
            case DynamicDraw::Kind::Particles:
                ++s.particleSystems;
                // AddParticles emits four vertices per particle, so 12 vertices count as 3.
                s.particles += static_cast<int>(e.vertices.size() / 4);
                break;
        }
    }
    return s;
}

}  // namespace Engine
