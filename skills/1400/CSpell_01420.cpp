// Hastens everyone in the fight, friend and foe, but not the reserve.
#include "battle/CBattleManager.h"
#include "skills/1400/SubSpells1400.h"

CSpell_01420::CSpell_01420(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01420::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01420.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01420::OnImpact()
{
    // The actor's own gauge is set to the action value after the hook, whatever it gains here.
    for (int slot = 0; slot < kBattleSlots; slot++) {
        if (slot >= kFrontSlots && slot < kFirstEnemySlot) continue;
        if (battle->GetUnit(slot)) battle->gauges[slot] += 1000 * level;
    }
}
