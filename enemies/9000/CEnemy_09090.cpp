/*
 * Defines boss 9090, whose strength each turn depends on story progress. It counts how many of
 * four event flags are below 2 and rewrites attack, magic and agility from that count. If it
 * stands alone it summons; otherwise it picks from a table split at half HP.
 */
#include "enemies/9000/Bosses9000.h"

#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 37, 80720, 1000, 1500, 1100, 1500, 200, 20, 100, 4000, 720},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/09_",
    .shadowScale = 80,
    .races = RaceBits(1, 4),
    .elements = {100, 40, 132, 132, 200, 200, 80, 100, 100},
    .ailments = {24, 96, 72, 32, 200, 72, 200},
    .debuffs = {24, 48, 24, 48, 24, 50, 50},
    .drops = {{270, 3300}, {512, 10000}, {560, 10000}},
};

constexpr int kFloorNineFlags[] = {914, 921, 922, 923};

constexpr ChanceAction kAboveHalf[] = {
    {25, 671, 0},
    {50, 670, 0},
    {75, 20093, 1},
    {100, 20108, 1},
};

// Below half, 672 takes the largest span at 36, and the other four actions get 16 each.
constexpr ChanceAction kBelowHalf[] = {
    {16, 20103, 0},
    {32, 20083, 0},
    {48, 10000, 1},
    {64, 20028, 1},
    {100, 672, 1},
};

}  // namespace

CEnemy_09090::CEnemy_09090(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9090, kRows, kTraits)
{
}

void CEnemy_09090::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Stronger for each story event of floor 9 left undone.
    const int* flags = battle->system->events->eventFlags;
    // undone ranges from 0 to 4, one per flag in kFloorNineFlags.
    int undone = 0;
    for (int flag : kFloorNineFlags) {
        if (flags[flag] < 2) undone++;
    }
    // These values are written every turn rather than added. With two undone, attack and magic
    // become 1320 and agility 356. Even with none undone, attack is 1120, above the row's 1000.
    const StatWrite strength[] = {
        {StatAttack, 1120 + 100 * undone},
        {StatMagic, 1120 + 100 * undone},
        {StatAgility, 256 + 50 * undone},
    };
    WriteStats(strength);
    // Alone, it fills the empty enemy slots with 9091 at tier undone + 1.
    if (EnemySlotsHeld() == 1) return Use(20129, kOnSelf, undone + 1);
    if (!IsHpBelowPercent(50)) {
        UseByChance(r, kAboveHalf);
    } else {
        UseByChance(r, kBelowHalf);
    }
}
