// Wind over every foe that changes with the mask the caster wears: each of the four masks
// adds its own edge to the same gust.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void SetAmountRaiseChance(CSpell& s, int entry, int amount, int chance)
{
    s.effects[entry].amount = amount;
    s.effects[entry].chance += chance;
}

void AddMaskEdges(CSpell& s)
{
    const CUnit* caster = s.Actor();
    if (!caster) return;
    const int L = s.level;
    if (caster->status[60].value >= 1) {
        s.mindWeight -= 20;
        s.AddEffect(11, -(2 * L + 14), 0, 80);
        s.AddEffect(13, -(2 * L + 14), 0, 80);
    }
    if (caster->status[61].value >= 1) {
        s.magicCoef += 20;
        SetAmountRaiseChance(s, 3, 100, 80);
    }
    if (caster->status[62].value >= 1) {
        s.power += 24;
        SetAmountRaiseChance(s, 5, 100, 80);
    }
    if (caster->status[63].value >= 1) {
        s.actionValue += 1500;
        s.AddEffect(14, -(L + 11), 0, 80);
    }
}

}  // namespace

CSpell_00760::CSpell_00760(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AddMaskEdges});
}

int CSpell_00760::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}
