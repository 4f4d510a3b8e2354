#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 240, 4880000, 45999, 132000, 45999, 132000, 5000, 8, 144, 418990, 98990},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/22_",
    .shadowScale = 100,
    .races = RaceBits(0, 11),
    .elements = {150, 150, 150, 150, 75, 100, 100, 75, 100},
    .ailments = {20, 30, 20, 90, 20, 20, 1000},
    .debuffs = {20, 20, 20, 20, 250, 100, 100},
    .drops = {},
};

constexpr int kParalysisResist = StatAilmentResist + 1;

// What its first turn sets for the first form; the falls write the next two forms' values.
constexpr StatWrite kFirstForm[] = {
    {StatDefence, 9600}, {StatMind, 132000}, {StatAgility, 1400}, {kParalysisResist, 90},
    {StatElementResist + kElementSpirit, 50},
};

constexpr ChanceAction kFormOne[] = {
    {22, 20020, 0},
    {33, 20021, 0},
    {44, 20093, 0},
    {55, 20103, 0},
    {66, 20108, 1},
    {77, 20067, 0, 40},
    {88, 20130, 0, 15},
    {100, 20134, 0},
};

constexpr ChanceAction kFormTwo[] = {
    {12, 10000, 0},
    {24, 20100, 3},
    {36, 20171, 3, 10},
    {48, 20148, 3},
    {60, 20067, 0, 40},
    {72, 20101, 0},
    {84, 20102, 1},
    {100, 20189, 0},
};

constexpr ChanceAction kFormFour[] = {
    {8, 20093, 0},
    {16, 20103, 0},
    {25, 20108, 0},
    {33, 20130, 0},
    {41, 20134, 0},
    {50, 20067, 0, 40},
    {58, 20100, 3},
    {66, 20171, 3, 10},
    {75, 20148, 3},
    {83, 20101, 0},
    {91, 20102, 1},
    {100, 20189, 0},
};

}  // namespace

CEnemy_09412::CEnemy_09412(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9412, kRows, kTraits)
{
}

void CEnemy_09412::ChooseAction()
{
    // Word 10 is the form. Its first turn takes the first form; the battle's fall handling moves
    // it on to the second and third, and its own turn to the fourth.
    int& form = aiScratch[10];
    if (form == 0) {
        Use(20205, kOnSelf, 14);
        form = 1;
        aiScratch[31] = 1;
        aiScratch[32] = 1;
        WriteStats(kFirstForm);
        ClearAilmentsAndChanges();
        return;
    }
    // Each form opens with its own action and brings it back after every ordinary turn.
    if (form == 1 && SwitchWord(31, 1, 0)) return Use(20203, kOnSelf, 12);
    if (form == 2 && SwitchWord(32, 1, 0)) return Use(20204, kOnSelf, 12);
    if (form == 3) {
        // Calls two guards, holds while either stands, strikes once both are down, then changes.
        if (SwitchWord(20, 0, 1)) return Use(20208, kOnSelf, 14);
        if (aiScratch[20] == 2) {
            Use(20214, kOnSelf, 14);
            stats[kParalysisResist] = 30;
            form = 4;
            aiScratch[30] = 1;
            ClearAilmentsAndChanges();
            return;
        }
        if (!SlotHeld(12) && !SlotHeld(14) && SwitchWord(20, 1, 2)) return Use(756, 0);
        return Use(20215, kOnSelf, 18);
    }
    if (form == 4 && SwitchWord(30, 1, 0)) return Use(20207, kOnSelf, 14);

    // An ordinary turn: only these draw and count, so t runs on across the forms.
    const int r = DrawChance();
    const int t = AdvanceTurn();
    aiScratch[30] = 1;
    aiScratch[31] = 1;
    aiScratch[32] = 1;
    if (form == 1 && t % 4 == 0) return Use(20186, 0);
    if (form == 2 && t % 7 == 0) return Use(20191, 0);
    if (form == 1) UseByChance(r, kFormOne);
    if (form == 2) UseByChance(r, kFormTwo);
    if (form == 4) UseByChance(r, kFormFour);
}
