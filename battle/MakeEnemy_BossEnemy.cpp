// Bosses 8001..9413: one case per enemy class.
#include "battle/Factories.h"
#include "enemies/8000/Bosses8000.h"
#include "enemies/9000/Bosses9000.h"

CUnit* NewBossEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    switch (number) {
    case 8001: return new CEnemy_08001(battle, slot, tier);
    case 8002: return new CEnemy_08002(battle, slot, tier);
    case 8040: return new CEnemy_08040(battle, slot, tier);
    case 8060: return new CEnemy_08060(battle, slot, tier);
    case 8061: return new CEnemy_08061(battle, slot, tier);
    case 8070: return new CEnemy_08070(battle, slot, tier);
    case 8090: return new CEnemy_08090(battle, slot, tier);
    case 8100: return new CEnemy_08100(battle, slot, tier);
    case 8101: return new CEnemy_08101(battle, slot, tier);
    case 8150: return new CEnemy_08150(battle, slot, tier);
    case 8160: return new CEnemy_08160(battle, slot, tier);
    case 8170: return new CEnemy_08170(battle, slot, tier);
    case 9001: return new CEnemy_09001(battle, slot, tier);
    case 9002: return new CEnemy_09002(battle, slot, tier);
    case 9003: return new CEnemy_09003(battle, slot, tier);
    case 9004: return new CEnemy_09004(battle, slot, tier);
    case 9030: return new CEnemy_09030(battle, slot, tier);
    case 9031: return new CEnemy_09031(battle, slot, tier);
    case 9032: return new CEnemy_09032(battle, slot, tier);
    case 9037: return new CEnemy_09037(battle, slot, tier);
    case 9040: return new CEnemy_09040(battle, slot, tier);
    case 9041: return new CEnemy_09041(battle, slot, tier);
    case 9042: return new CEnemy_09042(battle, slot, tier);
    default:
        return nullptr;
    }
}
