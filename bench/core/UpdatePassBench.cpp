#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

class Spinner : public Engine::Component {
public:
    float angle = 0;
    void Update() override { angle += Engine::Time::deltaTime() * 90.0f; }
};

// Cost of one Update pass per component, over 1,000 components on 1,000 objects.
void BM_UpdatePass(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("s")->AddComponent<Spinner>();
    world.Step();
    for (auto _ : state) Engine::World::RunUpdate();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdatePass)->Arg(1000);

// A whole frame (time, starts, fixed steps, update, late update, routines, destroys).
void BM_Frame(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("s")->AddComponent<Spinner>();
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame);

}  // namespace
