#include "src/scenes/GameTable.h"

#include "src/games/balloons/BalloonsScene.h"
#include "src/games/teeter/TeeterScene.h"

namespace tovik {
namespace {

constexpr GameEntry kGames[] = {
    {kBalloonsSceneName, kBalloonsGame, BuildBalloonsScene},
    {kTeeterSceneName, kTeeterGame, BuildTeeterScene},
};

}  // namespace

std::span<const GameEntry> Games() {
    return kGames;
}

}  // namespace tovik
