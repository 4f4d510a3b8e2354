// Every field-enemy class by its number; each block of numbers has its own header.
#include "enemies/EnemyRegistry.h"

#include "enemies/0100/FieldEnemies0100.h"

// The number picks the class, and each class carries its own number, so only battle, slot and tier
// are passed on. The unit comes from new, and nothing here keeps the pointer, so the caller
// decides its lifetime.
CUnit* NewFieldEnemyClass(CBattleManager* battle, int number, int slot, int tier)
{
    // The cases cover 101..115, 140..145, 150..153, 160..164 and 170..175. Numbers that have a
    // name entry but no case here, such as 176 or 180, fall to the default.
    switch (number) {
    case 101: return new CEnemy_00101(battle, slot, tier);
    case 102: return new CEnemy_00102(battle, slot, tier);
    case 103: return new CEnemy_00103(battle, slot, tier);
    case 104: return new CEnemy_00104(battle, slot, tier);
    case 105: return new CEnemy_00105(battle, slot, tier);
    case 106: return new CEnemy_00106(battle, slot, tier);
    case 107: return new CEnemy_00107(battle, slot, tier);
    case 108: return new CEnemy_00108(battle, slot, tier);
    case 109: return new CEnemy_00109(battle, slot, tier);
    case 110: return new CEnemy_00110(battle, slot, tier);
    case 111: return new CEnemy_00111(battle, slot, tier);
    case 112: return new CEnemy_00112(battle, slot, tier);
    case 113: return new CEnemy_00113(battle, slot, tier);
    case 114: return new CEnemy_00114(battle, slot, tier);
    case 115: return new CEnemy_00115(battle, slot, tier);
    case 140: return new CEnemy_00140(battle, slot, tier);
    case 141: return new CEnemy_00141(battle, slot, tier);
    case 142: return new CEnemy_00142(battle, slot, tier);
    case 143: return new CEnemy_00143(battle, slot, tier);
    case 144: return new CEnemy_00144(battle, slot, tier);
    case 145: return new CEnemy_00145(battle, slot, tier);
    case 150: return new CEnemy_00150(battle, slot, tier);
    case 151: return new CEnemy_00151(battle, slot, tier);
    case 152: return new CEnemy_00152(battle, slot, tier);
    case 153: return new CEnemy_00153(battle, slot, tier);
    case 160: return new CEnemy_00160(battle, slot, tier);
    case 161: return new CEnemy_00161(battle, slot, tier);
    case 162: return new CEnemy_00162(battle, slot, tier);
    case 163: return new CEnemy_00163(battle, slot, tier);
    case 164: return new CEnemy_00164(battle, slot, tier);
    case 170: return new CEnemy_00170(battle, slot, tier);
    case 171: return new CEnemy_00171(battle, slot, tier);
    case 172: return new CEnemy_00172(battle, slot, tier);
    case 173: return new CEnemy_00173(battle, slot, tier);
    case 174: return new CEnemy_00174(battle, slot, tier);
    case 175: return new CEnemy_00175(battle, slot, tier);
    // A nullptr return lets the factory try other kinds of enemy for the same number.
    default: return nullptr;
    }
}
