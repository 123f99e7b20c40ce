#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "game/match/modes/LeaderBoard.h"
#include "game/shell/PlayerInfos.h"

namespace {

// Log lines are written but go nowhere: the cost measured is the leaderboard's own.
class Discard : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, const std::string&) override {}
    void LogException(const std::exception&, const Engine::Object*) override {}
};

// What a scene load pays: the leaderboard built 2,000 days after the start of its daily
// growth, for a player outside the top 100.
void BM_LeaderBoardAtSceneLoad(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    Engine::Debug::SetLogHandler(std::make_shared<Discard>());
    const int64_t now = LeaderBoard::DateTicks(2024, 7, 1) + 2000 * LeaderBoard::kTicksPerDay +
                        LeaderBoard::kTicksPerDay / 2;
    LeaderBoard::SetLocalTicksSource([now] { return now; });
    auto* infos = Engine::GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    infos->SetTournamentTrophies(400);
    for (auto _ : state) {
        auto* board = Engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoard>();
        benchmark::DoNotOptimize(board->PlayerRank());
        Engine::Object::DestroyImmediate(board->gameObject());
    }
    LeaderBoard::SetLocalTicksSource(nullptr);
    Engine::Debug::SetLogHandler(nullptr);
}
BENCHMARK(BM_LeaderBoardAtSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
