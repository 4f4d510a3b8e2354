#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 87, 79480, 5400, 7600, 6600, 13200, 232, 0, 110, 13520, 2300},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(7, 11),
    .elements = {500, 500, 100, 100, 60, 100, 100, 80, 100},
    .ailments = {40, 40, 0, 100, 0, 70, 90},
    .debuffs = {0, 40, 80, 40, 40, 40, 40},
    .drops = {{288, 240}, {542, 1600}},
};

// The half-HP phase: word 10 is set once the phase has begun and stays set, word 20 is the
// step of the phase (0 when none runs).
constexpr int kPhaseBegunWord = 10;
constexpr int kPhaseStepWord = 20;
constexpr int kLastBarrageStep = 7;

}  // namespace

CEnemy_00302::CEnemy_00302(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 302, kRows, kTraits)
{
}

void CEnemy_00302::ChooseAction()
{
    AdvanceTurn();  // counted, though neither the phase nor the table looks at it
    const int r = DrawChance();
    int& step = aiScratch[kPhaseStepWord];
    if (step >= 1 && step <= kLastBarrageStep) {
        UseOnPick(20050, 0);
        step++;
    } else if (step > kLastBarrageStep) {
        UseOnPick(20054, 0);
        step = 0;
    } else if (aiScratch[kPhaseBegunWord] == 0 && IsHpBelowPercent(50)) {
        // It gathers itself once, the first time it is below half; the barrage follows.
        UseOnSelf(10060);
        aiScratch[kPhaseBegunWord] = 1;
        step = 1;
    } else if (r <= 24) {
        UseOnPick(10000, 0);
    } else if (r <= 49) {
        UseOnPick(20013, 0);
    } else if (r <= 74) {
        UseOnPick(20059, 0);
    } else {
        UseOnPick(20133, 0);
    }
}
