/*
 * Builds the template object for one pin: a root with the rigid body, the sound source and the Pin
 * component, and three interchangeable models as its children. Model makes each child with its
 * rendered mesh; BuildPin then adds a matching collider and stores the child in the Pin component.
 * The pin model alone starts active, with the can and the pool ball ready but off. Meshes, hull,
 * textures and surface are made on the first call and shared by later pins, so changing one of
 * them in place affects every pin.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/lane/LaneBuilders.h"
#include "content/lane/LaneGeometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/match/lane/Pin.h"

namespace Content::Lane {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using G = LaneGeometry;

namespace {

// The collider of a pin: the hull of its turned profile at a dozen sides (the look keeps
// the full mesh). Its flat base is what lets a pin stand and rock.
std::shared_ptr<const Engine::PhysicsMesh> PinHull() {
    static const std::shared_ptr<const Engine::PhysicsMesh> hull = [] {
        // Only points are filled in, without triangles, since a convex hull is fully defined by
        // its points.
        auto mesh = std::make_shared<Engine::PhysicsMesh>();
        constexpr int kSides = 12;
        for (const Engine::Vector2& ring : Engine::Mesh::BowlingPinProfile(G::kPinHeight)) {
            // A ring without radius lies on the axis, where twelve points would coincide, so it
            // gives one vertex. A ring of radius 2 gives twelve, 30 degrees apart, the first at x
            // = 2, z = 0.
            if (ring.x <= 0) {
                mesh->vertices.push_back({0, ring.y, 0});
                continue;
            }
            for (int s = 0; s < kSides; ++s) {
                const float a = 2 * Engine::Mathf::PI * static_cast<float>(s) / kSides;
                mesh->vertices.push_back({ring.x * std::cos(a), ring.y, ring.x * std::sin(a)});
            }
        }
        return mesh;
    }();
    return hull;
}

// Fifteen numbered-ball colours: solids, then the same hues again for the stripes.
std::vector<std::shared_ptr<Engine::Texture>> PoolBallTextures() {
    // Each call copies the vector but not the textures behind its pointers.
    static const std::vector<std::shared_ptr<Engine::Texture>> textures = [] {
        const Color hues[] = {{0.95f, 0.8f, 0.1f, 1},  {0.1f, 0.25f, 0.8f, 1},
                              {0.85f, 0.1f, 0.1f, 1},  {0.4f, 0.1f, 0.55f, 1},
                              {0.95f, 0.45f, 0.1f, 1}, {0.1f, 0.5f, 0.2f, 1},
                              {0.5f, 0.15f, 0.1f, 1}};
        std::vector<std::shared_ptr<Engine::Texture>> out;
        for (int n = 0; n < 15; ++n) {
            // Index 7 is the plain black ball, between seven solids (0 to 6) and seven stripes (8
            // to 14).
            const bool stripe = n >= 8;
            const Color hue = n == 7 ? Color::black() : hues[n % 7];
            auto texture = std::make_shared<Engine::Texture2D>(8, 8);
            // On a stripe, rows 0, 1, 6 and 7 are white and rows 2 to 5 carry the hue, a band over
            // half the height.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    texture->SetPixel(x, y, stripe && (y < 2 || y > 5) ? Color::white() : hue);
            texture->Apply();
            out.push_back(texture);
        }
        return out;
    }();
    return textures;
}

// The offset moves only the inner Body, not the returned model. A collider added to the model must
// therefore repeat the offset as its centre, or shape and look drift apart.
GameObject* Model(const std::string& name, GameObject* root, std::shared_ptr<Engine::Mesh> mesh,
                  Vector3 meshOffset, Color colour, bool shown) {
    GameObject* model = GameObject::Create(name);
    model->tag = "Pin";
    model->transform()->SetParent(root->transform(), false);
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(model->transform(), false);
    body->transform()->SetLocalPosition(meshOffset);
    // The mesh came in by value, so moving it leaves the caller's shared pointer intact for the
    // next pin.
    body->AddComponent<Engine::MeshFilter>()->sharedMesh = std::move(mesh);
    body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(LaneBuilders::Paint(colour));
    model->SetActive(shown);
    return model;
}

}  // namespace

GameObject* LaneBuilders::BuildPin() {
    static const auto surface = Surface("Pin", G::kPinFriction, G::kPinBounciness);
    static const auto pinMesh = Engine::Mesh::CreateBowlingPin(G::kPinHeight);
    static const auto canMesh = Engine::Mesh::CreateCylinder(G::kCanRadius, G::kCanHeight);
    static const auto ballMesh = Engine::Mesh::CreateSphere(G::kPoolBallRadius);

    GameObject* root = GameObject::Create("Pin");
    // Body, sound and Pin component sit on the root, so they stay whichever model is active.
    auto* rb = root->AddComponent<Engine::Rigidbody>();
    rb->SetMass(1);
    rb->SetAngularDrag(G::kPinAngularDrag);
    // Lower than the hull's middle: a pin rocks back onto its base unless it is knocked
    // well past upright.
    rb->SetCenterOfMass({0, G::kPinCenterOfMassHeight, 0});
    // Continuous detection also covers the path between two physics steps, where a fast hit could
    // otherwise pass through.
    rb->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
    auto* audio = root->AddComponent<Engine::AudioSource>();
    audio->volume = 0.8f;
    auto* pin = root->AddComponent<Pin>();
    pin->audioSource = audio;
    pin->poolBallMass = 18;
    pin->poolBallTextures = PoolBallTextures();

    GameObject* pinModel = Model("PinModel", root, pinMesh, Vector3::zero(), Color::white(), true);
    auto* hull = pinModel->AddComponent<Engine::MeshCollider>();
    hull->SetSharedMesh(PinHull());
    hull->SetSharedMaterial(surface);
    pin->pin = pinModel;

    GameObject* canModel = Model("CanModel", root, canMesh, {0, G::kCanHeight / 2, 0},
                                 {0.85f, 0.12f, 0.12f, 1}, false);
    auto* cylinder = canModel->AddComponent<Engine::CylinderCollider>();
    cylinder->SetRadius(G::kCanRadius);
    cylinder->SetHeight(G::kCanHeight);
    // Half the height, as for the mesh: a can 4 high spans 0 to 4 above the root's origin.
    cylinder->SetCenter({0, G::kCanHeight / 2, 0});
    cylinder->SetSharedMaterial(surface);
    pin->can = canModel;

    GameObject* ballModel =
        Model("PoolBallModel", root, ballMesh, {0, G::kPoolBallRadius, 0}, Color::white(), false);
    auto* sphere = ballModel->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(G::kPoolBallRadius);
    // Raised by its radius, the ball touches the same base level as the pin and the can.
    sphere->SetCenter({0, G::kPoolBallRadius, 0});
    sphere->SetSharedMaterial(surface);
    pin->poolBall = ballModel;
    return root;
}

}  // namespace Content::Lane
