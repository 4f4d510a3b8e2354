/*
 * Story boss 9003 spends 575, 576, 577 and a self-cast 10060 at four OnceBelow marks, and ties 578
 * to the last of them through word 13. Otherwise it picks among four tables by falling HP bands,
 * which give its own skills a larger share as HP drops.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 9, 6120, 64, 128, 180, 256, 124, 2, 110, 360, 556},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/02_",
    .shadowScale = 50,
    .races = RaceBits(0),
    .elements = {160, 160, 160, 160, 160, 80, 80, 80, 100},
    .ailments = {12, 64, 0, 120, 24, 30, 1000},
    .debuffs = {0, 0, 24, 0, 24, 48, 0},
    .drops = {{511, 10000}, {555, 10000}, {577, 5000}, {256, 3300}},
};

constexpr ChanceAction kAbove81[] = {
    {25, 20011, 0},
    {50, 20013, 0},
    {75, 20015, 0},
    {100, 20017, 0},
};

// Steps of 18, 18, 18, 18 and 28; 575 joins the four shared skills.
constexpr ChanceAction kAbove61[] = {
    {18, 20011, 0},
    {36, 20013, 0},
    {54, 20015, 0},
    {72, 20017, 0},
    {100, 575, 0},
};

// Steps of 16, 16, 16, 12, 30 and 10; this band adds 576.
constexpr ChanceAction kAbove41[] = {
    {16, 20011, 0},
    {32, 20013, 0},
    {48, 20015, 0},
    {60, 20017, 0},
    {90, 575, 0},
    {100, 576, 0},
};

// Steps of 12, 12, 12, 12, 40 and 10; 577 takes the place of 576.
constexpr ChanceAction kLow[] = {
    {12, 20011, 0},
    {24, 20013, 0},
    {36, 20015, 0},
    {48, 20017, 0},
    {88, 575, 0},
    {100, 577, 0},
};

}  // namespace

CEnemy_09003::CEnemy_09003(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9003, kRows, kTraits)
{
}

void CEnemy_09003::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 80)) return Use(575, 0);
    if (OnceBelow(11, 60)) return Use(576, 0);
    if (OnceBelow(12, 40)) return Use(577, 0);
    if (OnceBelow(13, 24)) return Use(10060, kOnSelf);
    if (SwitchWord(13, 1, 2)) return Use(578, 0);
    // Each test is negated, so kAbove81 applies whenever IsHpBelowPercent(81) is false, the
    // boundary included; 61 and 41 open their bands the same way.
    if (!IsHpBelowPercent(81)) {
        UseByChance(r, kAbove81);
    } else if (!IsHpBelowPercent(61)) {
        UseByChance(r, kAbove61);
    } else if (!IsHpBelowPercent(41)) {
        UseByChance(r, kAbove41);
    } else {
        UseByChance(r, kLow);
    }
}
