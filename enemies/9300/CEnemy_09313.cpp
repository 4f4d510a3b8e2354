/*
 * Rematch boss 9313 grows its magic through GrowStat on every turn, before it makes any choice. It
 * uses 20112 on turn 1 and again when its HP first falls below a third. It uses 20116 at level 4
 * once its HP is below 56%, and draws from kTable on all other turns.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 134, 1488000, 4400, 300000, 12800, 200000, 900, 0, 200, 132000, 48000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9200, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(9, 11),
    .elements = {300, 300, 300, 300, 200, 200, 200, 150, 100},
    .ailments = {100, 100, 100, 100, 100, 0, 200},
    .debuffs = {64, 0, 64, 0, 100, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {13, 20063, 0},
    {26, 20065, 0},
    {39, 20092, 0},
    {52, 20062, 0},
    {65, 20024, 0},
    {78, 20025, 0},
    {85, 20085, 0},
    {93, 20132, 0},
    {100, 20133, 0},
};

}  // namespace

CEnemy_09313::CEnemy_09313(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9313, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/20_", 9200);
}

void CEnemy_09313::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    GrowStat(StatMagic, 400);
    if (t == 1) return Use(20112, 0);
    // The phases are tried in this order, and each return skips the checks after it. So one hit
    // that takes the boss from above 56% to below 33% fires 20112 now and leaves word 11's phase
    // for a later turn.
    if (OnceBelow(10, 33)) return Use(20112, 0);
    if (OnceBelow(11, 56)) return Use(20116, 0, 4);
    UseByChance(r, kTable);
}
