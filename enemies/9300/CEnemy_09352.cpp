#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 144, 2154500, 25600, 120000, 25600, 72000, 700, 8, 1000, 154000, 54000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(8, 11, 12),
    .elements = {80, 80, 150, 150, 100, 200, 200, 200, 200},
    .ailments = {500, 500, 0, 500, 500, 0, 500},
    .debuffs = {70, 70, 70, 70, 60, 70, 70},
    .drops = {{318, 10000}},
};

constexpr ChanceAction kTable[] = {
    {37, 20092, 1},
    {43, 20156, 0},
    {50, 20143, 0},
    {57, 20150, 0},
    {64, 20098, 0},
    {71, 20093, 0},
    {78, 20083, 0},
    {85, 20084, 0},
    {93, 20085, 0},
    {100, 20060, 0},
};

}  // namespace

CEnemy_09352::CEnemy_09352(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9352, kRows, kTraits)
{
}

void CEnemy_09352::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // A turn of 20167 does not count, so its cycles of three and nine count only the others.
    if (DrawChance() < 40) {
        aiScratch[kTurnWord]--;
        return Use(20167, 0);
    }
    if (t % 3 == 0 && DrawChance() < 66) return Use(20169, kOnSelf);
    if (t % 9 == 0) return Use(20168, kOnSelf, 100);
    UseByChance(r, kTable);
}
