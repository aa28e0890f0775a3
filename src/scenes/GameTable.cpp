/*
 * Holds one row per game, which feeds scene registration, the list of scene names and the home
 * screen's catalogue.
 */
#include "src/scenes/GameTable.h"

#include "src/games/balloons/BalloonsScene.h"
#include "src/games/blocks/BlocksScene.h"
#include "src/games/faces/FacesScene.h"
#include "src/games/rhymes/RhymesScene.h"
#include "src/games/teeter/TeeterScene.h"
#include "src/games/top/TopScene.h"

namespace tovik {
namespace {

// Row order is tile order. The scene name must equal the one in the catalogue asset, or the main
// scene leaves the tile out.
constexpr GameEntry kGames[] = {
    {kBalloonsSceneName, kBalloonsGame, BuildBalloonsScene},
    {kBlocksSceneName, kBlocksGame, BuildBlocksScene},
    {kTeeterSceneName, kTeeterGame, BuildTeeterScene},
    {kFacesSceneName, kFacesGame, BuildFacesScene},
    {kRhymesSceneName, kRhymesGame, BuildRhymesScene},
    {kTopSceneName, kTopGame, BuildTopScene},
};

}  // namespace

std::span<const GameEntry> Games() {
    // The span stays valid for the whole run, as the array is static.
    return kGames;
}

}  // namespace tovik
