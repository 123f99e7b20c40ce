/*
 * Times one 0.02 s physics step of the same bowling scene twice, through the engine's components
 * and in plain Bullet, so that the difference shows what the engine's layer costs. BuildOurs and
 * Bare set up alleys, pins and balls with matching sizes, masses and positions; each benchmark
 * lets them settle, throws the balls and times the steps that follow, rebuilding with the timer
 * paused. A change to the scene or the throw on one side has to be made on the other, or the
 * figures stop being comparable.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
using namespace Engine;

namespace {

struct ContactLog : Component {  // a pin listener like the game's
    int n = 0;
    void OnCollisionEnter(const Collision& c) override {
        if (c.collider->CompareTag("Ball")) ++n;
    }
};

std::vector<Rigidbody*> BuildOurs(int lanes) {
    std::vector<Rigidbody*> balls;
    for (int l = 0; l < lanes; ++l) {
        Vector3 o(l * 10.0f, 0, 0);
        GameObject* alley = GameObject::Create("Alley");
        // Half of the 1-unit height below zero puts the alley's surface at y = 0. Its 60 units run
        // from z = -15 to 45, under both the ball and the pins.
        alley->transform()->SetPosition(o + Vector3(0, -0.5f, 15));
        alley->AddComponent<BoxCollider>()->SetSize({8, 1, 60});
        GameObject* rack = GameObject::Create("Pins");
        rack->transform()->SetPosition(o + Vector3(0, 0, 20));
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k <= row; ++k) {
                GameObject* pin = GameObject::Create("Pin");
                pin->transform()->SetParent(rack->transform(), false);
                // Centres each row on the lane: row 3 puts its four pins at x = -2.1, -0.7, 0.7
                // and 2.1, 4.2 behind the first pin.
                pin->transform()->SetLocalPosition({1.4f * k - 1.4f * row * 0.5f, 0, 1.4f * row});
                auto* rb = pin->AddComponent<Rigidbody>();
                rb->SetCenterOfMass({0, 0.6f, 0});
                pin->AddComponent<ContactLog>();
                GameObject* model = GameObject::Create("PinCollider");
                model->tag = "Pin";
                model->transform()->SetParent(pin->transform(), false);
                auto* cyl = model->AddComponent<CylinderCollider>();
                cyl->SetRadius(0.28f);
                cyl->SetHeight(1.75f);
                cyl->SetCenter({0, 0.875f, 0});
            }
        GameObject* ball = GameObject::Create("Ball");
        ball->tag = "Ball";
        ball->transform()->SetPosition(o + Vector3(0, 0.5f, 0));
        auto* rb = ball->AddComponent<Rigidbody>();
        rb->SetMass(18);
        rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        GameObject* mid = GameObject::Create("M");
        mid->transform()->SetParent(ball->transform(), false);
        GameObject* leaf = GameObject::Create("C");
        // The listener tests the tag of the collider it is given, and the sphere sits on this
        // object, so the tag on the ball's root is not enough.
        leaf->tag = "Ball";
        leaf->transform()->SetParent(mid->transform(), false);
        leaf->AddComponent<SphereCollider>()->SetRadius(0.5f);
        balls.push_back(rb);
    }
    return balls;
}

struct Bare {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> balls;
    Bare(int lanes) {
        world.setGravity({0, -9.81f, 0});
        auto alleyShape = std::make_unique<btBoxShape>(btVector3(4, 0.5f, 30));
        auto pinCyl = std::make_unique<btCylinderShape>(btVector3(0.28f, 0.875f, 0.28f));
        auto pinShape = std::make_unique<btCompoundShape>(false);
        // A Bullet body's origin is its centre of mass. The pin bodies are placed 0.6 up, so the
        // cylinder is raised by 0.275 to bring its base back to y = 0.
        pinShape->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.875f - 0.6f, 0}),
                                pinCyl.get());
        auto ballShape = std::make_unique<btSphereShape>(0.5f);
        btVector3 pinI;
        pinCyl->calculateLocalInertia(1, pinI);
        // the same mass properties as the engine gives a pin: centre of mass 0.6 up
        const float d = 0.875f - 0.6f;
        // Parallel-axis term for mass 1: the 0.275 shift along y adds about 0.0756 around x and z
        // and nothing around y.
        pinI += btVector3(d * d, 0, d * d);
        btVector3 ballI;
        ballShape->calculateLocalInertia(18, ballI);
        for (int l = 0; l < lanes; ++l) {
            btVector3 o(l * 10.0f, 0, 0);
            auto add = [&](btScalar m, btCollisionShape* s, btVector3 p, btVector3 I) {
                btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, s, I);
                auto b = std::make_unique<btRigidBody>(info);
                b->setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
                b->setSleepingThresholds(0.1f, 0.1f);
                b->setFriction(std::sqrt(0.6f));  // Bullet multiplies the two
                // Bullet scales the spin by (1 - damping) to the power of the step time. This
                // value makes that factor 1 / 1.001 for a 0.02 s step. Bodies of mass 0 are static
                // and need none.
                if (m > 0) b->setDamping(0, 1 - std::pow(1.0 / (1 + 0.05 * 0.02), 1 / 0.02));
                world.addRigidBody(b.get());
                btRigidBody* raw = b.get();
                bodies.push_back(std::move(b));
                return raw;
            };
            add(0, alleyShape.get(), o + btVector3(0, -0.5f, 15), {0, 0, 0});
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k <= row; ++k)
                    add(1, pinShape.get(),
                        o + btVector3(1.4f * k - 1.4f * row * 0.5f, 0.6f, 20 + 1.4f * row), pinI);
            btRigidBody* ball = add(18, ballShape.get(), o + btVector3(0, 0.5f, 0), ballI);
            // Thrown at 45 units a second, the ball covers 0.9 in one step, well over this
            // threshold, so Bullet sweeps its path instead of testing just the end position.
            ball->setCcdMotionThreshold(0.25f);
            ball->setCcdSweptSphereRadius(0.45f);
            ball->setDamping(0, 1 - std::pow(1.0 / (1 + 0.05 * 0.02), 1 / 0.02));
            balls.push_back(ball);
        }
        // Bodies hold raw pointers to these shapes; moving the owners leaves the shapes where they
        // are.
        shapes.push_back(std::move(alleyShape));
        shapes.push_back(std::move(pinCyl));
        shapes.push_back(std::move(pinShape));
        shapes.push_back(std::move(ballShape));
    }
    ~Bare() {
        // Members are destroyed in reverse order, so the bodies go before the world. It has to let
        // go of them first, or its destructor would reach freed bodies.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

constexpr int kLanes = 9;
constexpr int kStepsPerThrow = 150;

// One fixed step of the league match load: nine lanes, ten pins and a ball in motion
// each, through our layer. A throw lasts 150 steps; then the scene is built again.
void BM_LeagueStepOurs(benchmark::State& state) {
    RegisterPhysicsHooks();
    auto& w = PhysicsDetail::PhysicsWorld::Get();
    std::unique_ptr<Testing::TestWorld> tw;
    int step = kStepsPerThrow;
    for (auto _ : state) {
        if (step == kStepsPerThrow) {
            state.PauseTiming();
            // Assignment alone would construct the new world while the old one still existed.
            tw.reset();
            tw = std::make_unique<Testing::TestWorld>();
            auto balls = BuildOurs(kLanes);
            for (int i = 0; i < 25; ++i) w.Step(0.02f);
            // An impulse of 810 on a mass of 18 gives 45 units a second. The small sideways part
            // grows with the lane index, so the throws differ.
            for (int l = 0; l < kLanes; ++l)
                balls[l]->AddForce({0.1f * l, 0, 45.0f * 18}, ForceMode::Impulse);
            step = 0;
            state.ResumeTiming();
        }
        w.Step(0.02f);
        ++step;
    }
}
// Exactly ten throws of 150 steps, so each stage of a throw weighs the same in the mean.
BENCHMARK(BM_LeagueStepOurs)->Iterations(1500);

// The same bodies stepped in a bare Bullet world: the baseline our layer is measured on.
void BM_LeagueStepBareBullet(benchmark::State& state) {
    std::unique_ptr<Bare> b;
    int step = kStepsPerThrow;
    for (auto _ : state) {
        if (step == kStepsPerThrow) {
            state.PauseTiming();
            b.reset();
            b = std::make_unique<Bare>(kLanes);
            // With zero substeps allowed, Bullet takes the given time as one single step.
            for (int i = 0; i < 25; ++i) b->world.stepSimulation(0.02f, 0, 0.02f);
            for (int l = 0; l < kLanes; ++l) {
                b->balls[l]->applyCentralImpulse({0.1f * l, 0, 45.0f * 18});
                // An impulse does not wake a sleeping Bullet body, so the ball is activated
                // explicitly.
                b->balls[l]->activate();
            }
            step = 0;
            state.ResumeTiming();
        }
        b->world.stepSimulation(0.02f, 0, 0.02f);
        ++step;
    }
}
BENCHMARK(BM_LeagueStepBareBullet)->Iterations(1500);

}  // namespace
