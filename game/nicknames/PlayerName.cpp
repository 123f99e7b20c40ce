/*
 * Draws nicknames by seeding the shared generator and indexing a table of views, which is built on
 * the first draw and kept in a static field. Seed -1 goes through LocalTicks, where a source
 * installed by a test takes precedence over the real clock. The order inside GetMultiplayerNames
 * is fixed: table, clock, reseed, and only then the check of the count.
 */
#include "game/nicknames/PlayerName.h"

#include <utility>

#include "engine/core/Random.h"
#include "game/nicknames/LocalDateTime.h"
#include "game/nicknames/NicknameData.h"

namespace {

constexpr int32_t kClockSeed = -1;
constexpr int kTableLength = static_cast<int>(NicknameData::kMultiplayerCount);

int tableBuilds = 0;

// An empty function means no override, so LocalTicks falls back to the real clock.
std::function<int64_t()>& TicksOverride() {
    static std::function<int64_t()> source;
    return source;
}

int64_t LocalTicks() {
    const auto& source = TicksOverride();
    return source ? source() : LocalDateTime::NowTicks();
}

}  // namespace

std::unique_ptr<const std::string_view[]> PlayerName::_multiplayerNames;

void PlayerName::BuildTable() {
    // Filled completely before it is published, so the field never holds a partial table.
    auto table = std::make_unique<std::string_view[]>(NicknameData::kMultiplayerCount);
    const auto handles = NicknameData::MultiplayerHandles();
    for (std::size_t i = 0; i < handles.size(); ++i) table[i] = handles[i];
    _multiplayerNames = std::move(table);
    ++tableBuilds;
}

PlayerName::NameList PlayerName::GetMultiplayerNames(int32_t randomCount, int32_t randomSeed) {
    if (!_multiplayerNames) BuildTable();

    // A clock reading whose low half is itself -1 is used as it is: no second reading.
    const int32_t seed = randomSeed == kClockSeed
                             ? static_cast<int32_t>(static_cast<uint32_t>(LocalTicks()))
                             : randomSeed;
    // Stays ahead of the count check, since a call for no names must still reseed.
    Engine::Random::InitState(seed);

    NameList names;
    if (randomCount < 1) return names;
    names.reserve(static_cast<std::size_t>(randomCount));
    for (int32_t i = 0; i < randomCount; ++i) {
        // The upper bound is exclusive: the indices run from 0 to kTableLength - 1.
        names.push_back(_multiplayerNames[Engine::Random::Range(0, kTableLength)]);
    }
    return names;
}

PlayerName::NameList PlayerName::GetTopLeaderboardNames() {
    const auto handles = NicknameData::TopLeaderboardHandles();
    return NameList(handles.begin(), handles.end());
}

void PlayerName::Testing::SetLocalTicksSource(std::function<int64_t()> source) {
    TicksOverride() = std::move(source);
}

int PlayerName::Testing::TableBuilds() {
    return tableBuilds;
}

std::span<const std::string_view> PlayerName::Testing::Table() {
    if (!_multiplayerNames) return {};
    return {_multiplayerNames.get(), NicknameData::kMultiplayerCount};
}

void PlayerName::Testing::DiscardTable() {
    // Spans obtained from Table() dangle after this; names already returned stay valid, because
    // they view the constant strings and not the table.
    _multiplayerNames.reset();
}
