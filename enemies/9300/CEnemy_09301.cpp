#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 112, 1128000, 13200, 40000, 0, 40000, 600, 35, 150, 70000, 24400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9001, loaded by the constructor
    .shadowScale = 50,
    .races = RaceBits(1, 4, 9),
    .elements = {66, 100, 100, 200, 100, 100, 150, 66, 100},
    .ailments = {10, 33, 60, 33, 0, 40, 50},
    .debuffs = {50, 20, 75, 20, 66, 0, 0},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {27, 20040, 0},
    {54, 20000, 0},
    {80, 20078, 0},
    {100, 20007, 0, 2},
};

}  // namespace

CEnemy_09301::CEnemy_09301(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9301, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/01_", 9001);
}

void CEnemy_09301::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(20007, 0, 2);
    if (t == 2) return Use(20006, 0);
    // 20007 charges; word 10 brings its release on the next turn.
    if (SwitchWord(10, 1, 0)) return Use(20006, 0);
    UseByChance(r, kTable);
    if (r >= 80) aiScratch[10] = 1;
}
