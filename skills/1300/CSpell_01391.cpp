// Turns every lowered stat of one ally into the same raise.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

CSpell_01391::CSpell_01391(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01391::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01381.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01391::OnImpact()
{
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (!target) return;
    // Entries 10 to 16 are checked. A lowered value flips to the same raise, so −25 becomes 25.
    // Zero and raises are left unchanged, and the level plays no part.
    for (int e = 10; e <= 16; e++) {
        int32_t& change = target->status[e].value;
        if (change < 0) change = -change;
    }
}
