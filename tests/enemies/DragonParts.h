// The parts of the dragon (9420..9424, 9430..9435) have classes but no case in the enemy
// factory; the tests build them through this maker instead.
#pragma once
#include <vector>

#include "enemies/9400/Bosses9400.h"

namespace enemy_test {

inline CUnit* NewDragonPart(CBattleManager* battle, int number, int slot, int tier)
{
    switch (number) {
    case 9420: return new CEnemy_09420(battle, slot, tier);
    case 9421: return new CEnemy_09421(battle, slot, tier);
    case 9422: return new CEnemy_09422(battle, slot, tier);
    case 9423: return new CEnemy_09423(battle, slot, tier);
    case 9424: return new CEnemy_09424(battle, slot, tier);
    case 9430: return new CEnemy_09430(battle, slot, tier);
    case 9431: return new CEnemy_09431(battle, slot, tier);
    case 9432: return new CEnemy_09432(battle, slot, tier);
    case 9433: return new CEnemy_09433(battle, slot, tier);
    case 9434: return new CEnemy_09434(battle, slot, tier);
    case 9435: return new CEnemy_09435(battle, slot, tier);
    default: return nullptr;
    }
}

inline const std::vector<int> kDragonParts = {9420, 9421, 9422, 9423, 9424, 9430, 9431, 9432, 9433, 9434, 9435};

}  // namespace enemy_test
