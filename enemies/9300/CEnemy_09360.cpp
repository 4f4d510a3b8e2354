#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 170, 4500000, 36600, 150000, 14400, 150000, 800, 8, 128, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9359, loaded by the constructor
    .shadowScale = 40,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {200, 100, 0, 1000, 0, 200, 1000},
    .debuffs = {25, 25, 25, 25, 200, 100, 100},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {18, 10000, 0},
    {36, 20042, 0},
    {54, 20009, 0},
    {78, 20057, 0},
    {85, 20049, 0},
    {92, 20039, 0},
    {100, 20098, 0},
};

}  // namespace

CEnemy_09360::CEnemy_09360(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9360, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/12_", 9359);
}

void CEnemy_09360::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Without its arms it calls out once between two of its own actions; the call does not count
    // as a turn.
    if (!SlotHeld(15) && !SlotHeld(16) && SwitchWord(20, 0, 1)) {
        aiScratch[kTurnWord]--;
        return Use(20130, 0);
    }
    if (t % 3 == 0) {
        switch ((t % 12) / 3) {
        case 1: return Use(20127, 3);
        case 2: return Use(20121, 3);
        case 3: return Use(20148, 0);
        default:
            aiScratch[10] = 1;
            return Use(10060, kOnSelf);
        }
    }
    if (SwitchWord(10, 1, 0)) return Use(20111, kOnSelf);
    UseByChance(r, kTable);
    aiScratch[20] = 0;
}
