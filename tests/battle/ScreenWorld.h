// A battle manager wired into the party tests' world, as WinMain wires it, for the tests of
// the battle screens.
#pragma once
#include <memory>

#include "battle/CBattleManager.h"
#include "tests/party/PartyTestSupport.h"

inline std::unique_ptr<CBattleManager> MakeBattleIn(partytest::World& world)
{
    auto battle = std::make_unique<CBattleManager>();
    battle->system = world.system.get();
    battle->roster = world.roster.get();
    battle->town = world.town.get();
    battle->labyrinth = world.labyrinth.get();
    world.system->battle = battle.get();
    return battle;
}
