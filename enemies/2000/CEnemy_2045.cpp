#include "enemies/2000/ShadowForms2000.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 218, 5000000, 36000, 64000, 36000, 64000, 822, 16, 120, 200000, 48000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0c45_",
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {80, 80, 80, 80, 150, 150, 150, 150, 100},
    .ailments = {88, 88, 88, 88, 88, 88, 500},
    .debuffs = {88, 88, 88, 88, 88, 88, 88},
};

constexpr ChanceAction kTable[] = {
    {30, 20020, 0},
    {47, 720, 0},
    {65, 721, 0},
    {82, 722, 0},
    {100, 723, 0},
};

// Its raised stats, attack to accuracy, are what it shares out.
constexpr int kFirstRaised = 10;
constexpr int kLastRaised = 15;

int RaisedSum(const CUnit& u)
{
    int sum = 0;
    for (int e = kFirstRaised; e <= kLastRaised; e++) sum += u.status[e].value;
    return sum;
}

}  // namespace

CEnemy_2045::CEnemy_2045(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2045, kRows, kTraits)
{
}

void CEnemy_2045::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20198, kOnSelf, 16);
    // Once its own raises come to 100 it lends its strength (724) to the first enemy whose
    // changes add up to less than half of them, looking again as each further raise is counted;
    // with nobody that low the turn goes to its table.
    int s = 0;
    for (int e = kFirstRaised; e <= kLastRaised; e++) {
        if (status[e].value >= 1) s += status[e].value;
        if (s < 100) continue;
        for (int slotIndex = kFirstEnemySlot; slotIndex < kBattleSlots; slotIndex++) {
            const CUnit* u = battle->GetUnit(slotIndex);
            if (u && RaisedSum(*u) < s / 2) return UseOnSlot(724, slotIndex, 16);
        }
    }
    UseByChance(r, kTable);
}
