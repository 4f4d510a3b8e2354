/*
 * Field enemy 535 uses the picture prefix 48+ and picks one of three skills each turn, each with a
 * third argument to UseOnPick.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 184, 495440, 37200, 12200, 5600, 12200, 566, 4, 128, 13444, 3177},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48+_",
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {60, 100, 100, 500, 150, 150, 150, 60, 100},
    .ailments = {128, 128, 0, 64, 64, 0, 88},
    .debuffs = {64, 0, 0, 0, 0, 0, 0},
    .drops = {{331, 240}, {588, 400}, {546, 740}},
};

}  // namespace

CEnemy_00535::CEnemy_00535(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 535, kRows, kTraits)
{
}

void CEnemy_00535::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 19) {
        // Draws up to 19 pass 70 as the third value, while 20 to 39 and anything above both pass
        // 20. A draw of 25 gives 20047.
        UseOnPick(20000, 0, 70);
    } else if (r <= 39) {
        UseOnPick(20047, 0, 20);
    } else {
        UseOnPick(20049, 0, 20);
    }
}
