/*
 * Defines 9202, whose form lives in scratch word 50. Below 80 % it moves from form 1 to 2. In form
 * 2 it takes single steps at 70 %, 60 %, 50 % and 40 % HP. Below 30 % it becomes form 3 and writes
 * new debuff resistances. Word 15 then drives 20146 and 20124 on the next two turns, and each form
 * draws from its own table.
 */
#include "enemies/9200/Bosses9200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 120, 1280000, 8200, 56000, 7200, 56000, 388, 4, 140, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 100, 300, 300, 75, 100, 100},
    .ailments = {75, 90, 40, 75, 40, 40, 1000},
    .debuffs = {60, 0, 60, 0, 60, 60, 60},
    .drops = {},
};

// Word 50 holds the form, 1 from construction.
constexpr int kFormWord = 50;
// Its guard against lowered stats in its last form.
constexpr StatWrite kThirdFormDebuffs[] = {
    {StatDebuffResist + 0, 36}, {StatDebuffResist + 1, 12}, {StatDebuffResist + 2, 36}, {StatDebuffResist + 3, 12},
    {StatDebuffResist + 4, 24}, {StatDebuffResist + 5, 24}, {StatDebuffResist + 6, 24},
};

constexpr ChanceAction kFirstForm[] = {
    {50, 10000, 0},
    {100, 20057, 0},
};

constexpr ChanceAction kSecondForm[] = {
    {10, 20057, 0},
    {25, 20116, 0},
    {45, 20121, 0},
    {75, 20122, 0},
    {80, 20108, 1},
    {90, 20146, kOnSelf},
    {100, 20141, 0},
};

constexpr ChanceAction kThirdForm[] = {
    {14, 20057, 0},
    {28, 20124, 0},
    {42, 20121, 0},
    {56, 20122, 0},
    {70, 20125, 3},
    {85, 20141, 0},
    {100, 20067, 0},
};

}  // namespace

CEnemy_09202::CEnemy_09202(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9202, kRows, kTraits)
{
    // Set here so the first turn already matches form 1. The final chain draws only for forms 1 to
    // 3.
    aiScratch[kFormWord] = 1;
}

void CEnemy_09202::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    int& form = aiScratch[kFormWord];
    // 20123 and 20145 change its picture to the form it takes.
    if (form == 1 && OnceBelow(10, 80)) {
        form = 2;
        return Use(20123, kOnSelf);
    }
    if (form == 2 && OnceBelow(11, 70)) return Use(20112, 0);
    if (form == 2 && OnceBelow(12, 60)) return Use(20117, kOnSelf);
    // This step sits before the 50 % and 40 % steps, and those are gated on form 2. A drop
    // straight below 30 % therefore changes form first, and those two steps never fire afterwards.
    if (form == 2 && OnceBelow(15, 30)) {
        Use(20145, kOnSelf);
        WriteStats(kThirdFormDebuffs);
        form = 3;
        return;
    }
    // Word 15 steps from 1 to 2 on the turn after the change to form 3, then from 2 to 3 on the
    // turn after that. The result is 20146 and then 20124.
    if (SwitchWord(15, 1, 2)) return Use(20146, kOnSelf);
    if (SwitchWord(15, 2, 3)) return Use(20124, 0);
    if (form == 2 && OnceBelow(13, 50)) return Use(20116, 0, 4);
    if (form == 2 && OnceBelow(14, 40)) return Use(20113, 0);
    // In form 3, a negative total over statuses 10 to 14 gives a second draw, and a draw under 40
    // uses 20146 on itself.
    if (form == 3 && StatusSum(10, 14) < 0 && DrawChance() < 40) return Use(20146, kOnSelf);
    if (form == 1) {
        UseByChance(r, kFirstForm);
    } else if (form == 2) {
        UseByChance(r, kSecondForm);
    } else if (form == 3) {
        UseByChance(r, kThirdForm);
    }
}
