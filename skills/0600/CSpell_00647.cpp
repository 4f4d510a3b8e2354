// A sure-hit remedy for one ally: cures five ailments, heals half its maximum HP and clears
// its lowered stats, while motes rise round it.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void CureFiveAilments(CSpell& s)
{
    for (int entry : {0, 1, 2, 4, 5}) {
        s.effects[entry].amount = -1;
        s.effects[entry].chance += 10000;
    }
}

constexpr RisingMotesLook kLook = {{"img1/Spell/228.png", "img1/Spell/102.png"}, "bgm1/SE/Spell/00647.wav"};

}  // namespace

CSpell_00647::CSpell_00647(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = CureFiveAilments});
}

void CSpell_00647::OnImpact()
{
    const int slot = battle->targetSlot;
    CUnit* ally = battle->GetUnit(slot);
    // An ally who left the slot before the impact gets nothing.
    if (!ally) return;
    battle->pendingHp[slot] -= ally->stats[StatMaxHp] / 2;
    ClearLowerings(*ally);
}

int CSpell_00647::Animate(int f)
{
    return AnimateRisingMotes(*this, f, kLook);
}
