/*
 * Rematch boss 9308 loads the picture of 9150 in its constructor and picks one skill each turn. It
 * uses 20140 on itself at level 10 on turn 1 and again when its HP first falls below half. On all
 * other turns it draws from kTable.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 128, 2584400, 36000, 150000, 100, 36000, 880, 16, 160, 128000, 48000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9150, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(0, 9),
    .elements = {50, 500, 100, 100, 150, 50, 150, 150, 100},
    .ailments = {60, 100, 100, 100, 100, 100, 100},
    .debuffs = {40, 50, 50, 50, 40, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {30, 10000, 0},
    {60, 20141, 3},
    {80, 20026, 0},
    {100, 20043, 0},
};

}  // namespace

CEnemy_09308::CEnemy_09308(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9308, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/15_", 9150);
}

void CEnemy_09308::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(20140, kOnSelf, 10);
    if (OnceBelow(10, 50)) return Use(20140, kOnSelf, 10);
    // Word 10 is shared with the half-HP phase above. The switch fires only while the word holds
    // 1; it then turns it to 2 and uses 20139 for that turn.
    if (SwitchWord(10, 1, 2)) return Use(20139, 0);
    UseByChance(r, kTable);
}
