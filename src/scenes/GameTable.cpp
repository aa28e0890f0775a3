#include "src/scenes/GameTable.h"

#include "src/games/balloons/BalloonsScene.h"

namespace tovik {
namespace {

constexpr GameEntry kGames[] = {
    {kBalloonsSceneName, kBalloonsGame, BuildBalloonsScene},
};

}  // namespace

std::span<const GameEntry> Games() {
    return kGames;
}

}  // namespace tovik
