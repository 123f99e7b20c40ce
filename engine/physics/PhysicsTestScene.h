/*
 * Gives the physics tests a recorder for callbacks, builders for simple objects and a ten-pin
 * lane, and a fixture that steps a test world. The builders just create objects and components;
 * the physics world picks them up at the next step or query. A test usually builds a scene, calls
 * Steps and then inspects ContactLog entries or transforms.
 */
#pragma once

// Scene builders shared by the physics tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace Engine::PhysicsTesting {

// Records every callback it receives; optional hooks act on them.
class ContactLog : public Component {
public:
    // Holds copies, because a Collision is valid during its callback only and the other object may
    // be gone when the test looks. Without contacts, normal and point keep their defaults.
    struct Entry {
        std::string kind;   // "CollisionEnter", "TriggerExit", ...
        std::string other;  // the other collider's object name
        std::string otherTag;
        std::string otherBody;  // Collision.gameObject name (collisions only)
        Vector3 relativeVelocity;
        Vector3 impulse;
        Vector3 normal;  // first contact's
        Vector3 point;
        int contacts = 0;
    };
    std::vector<Entry> entries;
    std::function<void(const Collision&)> onCollisionEnter;
    std::function<void(Collider*)> onTriggerEnter;

    // An empty other counts entries of this kind whatever the other object was.
    int Count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (const auto& e : entries)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    // Null if there is none. The pointer goes into entries, so a later callback that grows the
    // vector can invalidate it.
    const Entry* First(const std::string& kind) const {
        for (const auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    void OnCollisionEnter(const Collision& c) override {
        Log("CollisionEnter", c);
        // Runs after logging, so the hook already finds this event in entries.
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { Log("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Log("CollisionExit", c); }
    void OnTriggerEnter(Collider* other) override {
        Log("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Log("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Log("TriggerExit", other); }

private:
    void Log(const char* kind, const Collision& c) {
        Entry e;
        e.kind = kind;
        // The collider's own object, which differs from the body's when the collider sits below
        // it: for a lane pin, other is "PinCollider" and otherBody is "Pin0".
        e.other = c.collider->gameObject()->name;
        e.otherTag = c.collider->tag();
        e.otherBody = c.gameObject->name;
        e.relativeVelocity = c.relativeVelocity;
        e.impulse = c.impulse;
        e.contacts = c.contactCount();
        // Exit carries no contacts, and GetContact would throw on an empty list.
        if (e.contacts > 0) {
            e.normal = c.GetContact(0).normal;
            e.point = c.GetContact(0).point;
        }
        entries.push_back(e);
    }
    // A trigger callback passes just the collider, so the body name, velocity, impulse and contact
    // fields keep their defaults.
    void Log(const char* kind, Collider* other) {
        Entry e;
        e.kind = kind;
        e.other = other->gameObject()->name;
        e.otherTag = other->tag();
        entries.push_back(e);
    }
};

// Without a Rigidbody the box is static. Size is the full extent and position the middle: height 1
// at y -0.5 puts the top at 0.
inline BoxCollider* StaticBox(const std::string& name, Vector3 position, Vector3 size,
                              const std::string& tag = "Untagged", int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->layer = layer;
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

inline Rigidbody* DynamicSphere(const std::string& name, Vector3 position, float radius,
                                float mass) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return rb;
}

// Lane dimensions scaled so the pin spacing is 1.4 units: pins 0.56 wide and 1.75 tall,
// a ball 1 unit across.
constexpr float kPinPadding = 1.4f;
// Distance along z from the lane's origin, where the ball starts, to the head pin.
constexpr float kRackZ = 20.0f;

struct Lane {
    GameObject* alley = nullptr;
    GameObject* ball = nullptr;  // carries the body; its collider sits two levels below
    Rigidbody* ballBody = nullptr;
    std::vector<GameObject*> pins;  // each carries a body; the collider child is tagged "Pin"
};

inline Lane BuildLane(Vector3 origin = Vector3::zero()) {
    Lane lane;
    // The top surface lies at the origin's height, and the alley runs from z -15 to 45 around the
    // ball and rack.
    lane.alley = StaticBox("Alley", origin + Vector3(0, -0.5f, 15), Vector3(8, 1, 60), "Alley")
                     ->gameObject();
    GameObject* rack = GameObject::Create("Pins");
    rack->transform()->SetPosition(origin + Vector3(0, 0, kRackZ));
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k <= row; ++k) {
            GameObject* pin = GameObject::Create("Pin" + std::to_string(lane.pins.size()));
            pin->transform()->SetParent(rack->transform(), false);
            // Centres each row on x 0 and sets it one spacing behind the last: row 2 has x -1.4, 0
            // and 1.4 at z 2.8. The loop makes 1 + 2 + 3 + 4 = 10 pins, numbered from the head
            // pin.
            pin->transform()->SetLocalPosition(
                {kPinPadding * k - kPinPadding * row * 0.5f, 0, kPinPadding * row});
            auto* rb = pin->AddComponent<Rigidbody>();
            rb->SetMass(1.0f);
            // Lower than the collider's mid-height of 0.875.
            rb->SetCenterOfMass({0, 0.6f, 0});
            GameObject* model = GameObject::Create("PinCollider");
            model->tag = "Pin";
            model->transform()->SetParent(pin->transform(), false);
            auto* cyl = model->AddComponent<CylinderCollider>();
            cyl->SetRadius(0.28f);
            cyl->SetHeight(1.75f);
            // Half the height, which puts the pin's origin at its foot, level with the alley.
            cyl->SetCenter({0, 0.875f, 0});
            lane.pins.push_back(pin);
        }
    }
    lane.ball = GameObject::Create("Ball");
    lane.ball->tag = "Ball";
    lane.ball->transform()->SetPosition(origin + Vector3(0, 0.5f, 0));
    lane.ballBody = lane.ball->AddComponent<Rigidbody>();
    lane.ballBody->SetMass(18.0f);
    // With 0.02 s steps, a ball faster than 28 units per second moves more than a pin's width
    // (0.56) per step, so it needs swept collision.
    lane.ballBody->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // The empty middle level makes the body lookup climb past an object without a Rigidbody.
    GameObject* mid = GameObject::Create("BallModel");
    mid->transform()->SetParent(lane.ball->transform(), false);
    GameObject* leaf = GameObject::Create("BallCollider");
    leaf->tag = "Ball";
    leaf->transform()->SetParent(mid->transform(), false);
    leaf->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return lane;
}

// Pins counted the way the match counts them: by a height change from where they settled.
inline int FallenPins(const std::vector<GameObject*>& pins, const std::vector<float>& settledY) {
    int fallen = 0;
    for (size_t i = 0; i < pins.size(); ++i) {
        const float y = pins[i]->transform()->position().y;
        // A pin's origin is the centre of its foot, so one lying on its side has it about a radius
        // (0.28) up, well over the limit, while one off the alley drops below. Both vectors must
        // have the same order and length.
        if (y > settledY[i] + 0.04f || y < settledY[i] - 0.05f) ++fallen;
    }
    return fallen;
}

// Taken once the pins have settled, this gives FallenPins its reference, in the same order as
// pins.
inline std::vector<float> Heights(const std::vector<GameObject*>& pins) {
    std::vector<float> y;
    for (GameObject* p : pins) y.push_back(p->transform()->position().y);
    return y;
}

// Each test frame is one fixed step.
constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
protected:
    // Runs before each test; registering the hooks repeatedly is allowed.
    void SetUp() override { RegisterPhysicsHooks(); }
    void Steps(int n) { world.Step(n, kStep); }
    Testing::TestWorld world;
};

}  // namespace Engine::PhysicsTesting
