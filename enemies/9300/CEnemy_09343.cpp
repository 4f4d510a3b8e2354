#include "enemies/9300/Bosses9300.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 142, 4056666, 22000, 48000, 24000, 48000, 999, 0, 100, 112222, 37888},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {100, 60, 100, 60, 200, 200, 200, 200, 100},
    .ailments = {100, 100, 100, 100, 100, 20, 200},
    .debuffs = {33, 0, 33, 0, 100, 50, 50},
    .drops = {},
};

// Its four HP phases, in the order they are tried: word, percent.
constexpr int kPhases[][2] = {{10, 80}, {11, 60}, {12, 40}, {13, 20}};
// The two phases that toss a coin between 20152 and 20153.
constexpr int kCoinPhases[][2] = {{14, 50}, {15, 30}};

constexpr ChanceAction kTable[] = {
    {8, 20151, 1},
    {16, 20157, 0},
    {24, 20148, 0},
    {32, 20150, 0},
    {40, 20108, 0},
    {50, 20107, 0},
    {58, 20089, 0},
    {66, 20047, 0},
    {74, 20041, 0},
    {82, 20033, 0},
    {90, 20022, 1},
    {100, 20023, 0},
};

}  // namespace

CEnemy_09343::CEnemy_09343(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9343, kRows, kTraits)
{
}

void CEnemy_09343::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    for (const auto& phase : kPhases) {
        if (OnceBelow(phase[0], phase[1])) return Use(20151, 1);
    }
    for (const auto& phase : kCoinPhases) {
        if (OnceBelow(phase[0], phase[1])) return Use(GetRand(1) == 1 ? 20152 : 20153, 1);
    }
    UseByChance(r, kTable);
}
