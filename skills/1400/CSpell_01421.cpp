// Slows everyone in the fight, friend and foe, but not the reserve.
#include "battle/CBattleManager.h"
#include "skills/1400/SubSpells1400.h"

CSpell_01421::CSpell_01421(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01421::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01420.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01421::OnImpact()
{
    // Walks every slot but skips the run from kFrontSlots up to kFirstEnemySlot, and any empty
    // slot.
    for (int slot = 0; slot < kBattleSlots; slot++) {
        if (slot >= kFrontSlots && slot < kFirstEnemySlot) continue;
        if (!battle->GetUnit(slot)) continue;
        int32_t& gauge = battle->gauges[slot];
        // The drain scales with level and the gauge is clamped at 0: at level 3 a gauge of 2500
        // drops to -500, then to 0.
        gauge -= 1000 * level;
        if (gauge < 0) gauge = 0;
    }
}
