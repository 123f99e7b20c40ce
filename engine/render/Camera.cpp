/*
 * Converts points between world, viewport and screen space for a perspective camera, and keeps the
 * registry of enabled cameras. Nothing is cached: matrices and pixel sizes are worked out on each
 * call from the transform, the public fields and the current target size. Screen conversions go
 * through viewport space and pixelRect, so they respect a partial viewport.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
ComponentRegistry<Camera>& Registry() {
    static ComponentRegistry<Camera> r;
    return r;
}
}  // namespace

void Camera::OnEnable() {
    Registry().Add(this);
}
void Camera::OnDisable() {
    Registry().Remove(this);
}

Camera* Camera::main() {
    for (Camera* c : Registry().Live())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return Registry().Live();
}

// On an 800 by 600 target, a rect of {0.5, 0, 0.5, 1} gives x 400, width 400 and height 600.
Rect Camera::pixelRect() const {
    float w = targetTexture ? float(targetTexture->width()) : float(Screen::width());
    float h = targetTexture ? float(targetTexture->height()) : float(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const {
    // At least one pixel, so that aspect never divides by zero.
    return std::max(1, int(std::lround(pixelRect().width)));
}
int Camera::pixelHeight() const {
    return std::max(1, int(std::lround(pixelRect().height)));
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the transform's own scaling out of the view.
    Matrix4x4 camToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    Matrix4x4 flip;
    flip(2, 2) = -1;
    return flip * camToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
    const Matrix4x4 p = projectionMatrix();
    float x = p(0, 0) * view.x + p(0, 1) * view.y + p(0, 2) * view.z + p(0, 3);
    float y = p(1, 0) * view.x + p(1, 1) * view.y + p(1, 2) * view.z + p(1, 3);
    float w = p(3, 0) * view.x + p(3, 1) * view.y + p(3, 2) * view.z + p(3, 3);
    // Keeps the division finite for points in the camera's own plane.
    if (std::fabs(w) < 1e-8f) w = 1e-8f;
    // Maps -1..1 to 0..1; view z is negative in front, so the distance is its negation.
    return {(x / w + 1) / 2, (y / w + 1) / 2, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Transform* t = transform();
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad / 2);
    // The centre (0.5, 0.5) gives (0, 0, 1). With a 60 degree field the top edge has y = tan 30,
    // about 0.577.
    Vector3 local{(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf, 1};
    return Ray(t->position(), t->rotation() * local);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Rect r = pixelRect();
    return ViewportPointToRay({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, 0});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray ray = ScreenPointToRay(screen);
    // z is the distance along the view axis, not along the ray.
    float along = Vector3::Dot(ray.direction, transform()->forward());
    // If the direction advances 0.5 along the view axis per unit, a z of 10 needs 20 units of ray.
    return ray.GetPoint(along > 1e-6f ? screen.z / along : screen.z);
}

}  // namespace Engine
