#include "enemies/CEndlessEnemy.h"

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EndlessBlock kEndlessBlocks[] = {
    // block, picture prefix, drops
    {30, "img3/Enemy/99_", {{597, 120}, {598, 10}}},
    {31, "img3/Enemy/99_", {{597, 160}, {598, 20}}},
    {32, "img3/Enemy/99_", {{597, 220}, {598, 30}}},
    {33, "img3/Enemy/99_", {{597, 300}, {598, 100}, {599, 10}}},
    {34, "img3/Enemy/99_", {{597, 400}, {598, 200}, {599, 40}}},
    {35, "img3/Enemy/99_", {{597, 200}, {598, 360}, {599, 100}}},
    {36, "img3/Enemy/99_", {{597, 100}, {598, 560}, {599, 240}, {600, 30}}},
    {37, "img3/Enemy/99_", {{598, 400}, {599, 440}, {600, 60}}},
    {38, "img3/Enemy/99_09_", {{598, 300}, {599, 540}, {600, 160}}},
    {39, "img3/Enemy/99_10_", {{598, 100}, {599, 240}, {600, 400}}},
};

}  // namespace

const EndlessBlock* FindEndlessBlock(int number)
{
    for (const EndlessBlock& b : kEndlessBlocks) {
        if (number / 100 == b.block) return &b;
    }
    return nullptr;
}

int32_t EndlessLevelFor(int32_t enemyLevel, int32_t r)
{
    return enemyLevel - enemyLevel * 15 / 100 + r * enemyLevel / 100;
}

CEndlessEnemy::CEndlessEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const EndlessEnemyRow& row,
                             const FieldEnemyTraits& traits)
    : CBossEnemy(owner, battleSlot, tier, number, nullptr, 0, traits)
{
    // The corridor's enemies are ordinary foes: poison takes them at the common rate.
    bossFlag = 0;
    system = owner ? owner->system : nullptr;

    // Rolled before the tier is looked at, so the compendium's name line draws like the page.
    level = RollLevel();

    if (tier <= 1) {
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

    const EndlessBlock* block = FindEndlessBlock(number);
    if (block && drops[0].itemId == 0) {
        for (const FieldEnemyDrop& drop : block->drops) {
            if (drop.itemId == 0) break;
            AddDropItem(drop.itemId, drop.chance);
        }
    }
    if (block && tier != 0) LoadPictureFrom(block->picturePrefix);

    ScaleStatsByLevel();
}

int32_t CEndlessEnemy::RollLevel()
{
    // In the town the compendium shows every corridor enemy at level 1, and draws nothing. A unit
    // built with no system object or no labyrinth has no corridor to take a level from either.
    if (!system || system->sceneState == SCENE_TOWN || !battle || !battle->labyrinth) return 1;
    const int32_t r = GetRand(30);
    return EndlessLevelFor(battle->labyrinth->EnemyLv, r);
}

CEndlessEnemy::TurnDraw CEndlessEnemy::OpenTurn()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    return {turn, r};
}

void CEndlessEnemy::HalveStat(int stat, int64_t floor)
{
    stats[stat] /= 2;
    if (stats[stat] < floor) stats[stat] = floor;
}

void CEndlessEnemy::GrowStatByPercent(int stat, int64_t percent)
{
    stats[stat] += stats[stat] * percent / 100;
}
