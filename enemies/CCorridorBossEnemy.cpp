#include "enemies/CCorridorBossEnemy.h"

#include "battle/CBattleManager.h"
#include "labyrinth/CLabyrinth.h"

int32_t CorridorBossLevel(const CBattleManager* battle)
{
    if (!battle || !battle->labyrinth) return 1;
    return battle->labyrinth->EnemyLv;
}

CCorridorBossEnemy::CCorridorBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number,
                                       const EndlessEnemyRow& row, int firstTierWithStats,
                                       const FieldEnemyTraits& traits)
    : CBossEnemy(owner, battleSlot, tier, number, nullptr, 0, traits)
{
    level = CorridorBossLevel(owner);
    if (tier >= firstTierWithStats) {
        // Percentages until the scaling below; HP goes into the current HP, which the scaling reads.
        hp = row.hp;
        stats[StatAttack] = row.attack;
        stats[StatDefence] = row.defence;
        stats[StatMagic] = row.magic;
        stats[StatMind] = row.mind;
        stats[StatAgility] = row.agility;
        stats[StatEvasion] = row.evasion;
        stats[StatAccuracy] = row.accuracy;
        exp = row.exp;
        money = row.money;
    }
    // The battle unit stands a fifth above the corridor; tier 2 is a weaker form at the
    // corridor's own level, with two thirds of the HP.
    if (tier == 1) {
        level = level * 6 / 5;
    } else if (tier == 2) {
        hp = hp * 2 / 3;
    }
    ScaleStatsByLevel();
}
