// Shares the caster's magic: every other front-row member gains a little MP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

CSpell_01380::CSpell_01380(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01380::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01380.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01380::OnImpact()
{
    // Every front slot is visited. Empty slots are skipped, and so is the actor's own slot.
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (!u || slot == battle->actorSlot) continue;
        u->mp += 3;
        // Each member gains 3 MP, held at its maximum. A member at 48 of 50 ends at 50.
        if (u->mp > u->stats[StatMaxMp]) u->mp = u->stats[StatMaxMp];
    }
}
