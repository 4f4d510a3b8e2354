#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 218, 667850, 38800, 12800, 38800, 12800, 500, 0, 100, 24488, 4088},
    {kTierOnly, 2, 238, 912550, 51200, 18800, 51200, 18800, 600, 0, 120, 34488, 6588},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {70, 100, 100, 300, 100, 200, 70, 70, 100},
    .ailments = {100, 30, 100, 30, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{357, 120}, {322, 120}, {588, 500}, {524, 800}},
};

// Set when it concentrates on an even turn, so the next even turn brings the follow-up.
constexpr int kConcentratedWord = 10;

}  // namespace

CEnemy_00315::CEnemy_00315(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 315, kRows, kTraits)
{
}

void CEnemy_00315::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    if (turn % 2 == 1) {
        UseOnSelf(20045, 100);
    } else if (aiScratch[kConcentratedWord] != 0) {
        UseOnPick(20179, 0);
        aiScratch[kConcentratedWord] = 0;
    } else if (r <= 32) {
        UseOnPick(20031, 0);
    } else if (r <= 65) {
        UseOnPick(20036, 0);
    } else {
        UseOnSelf(10060);
        aiScratch[kConcentratedWord] = 1;
    }
}
