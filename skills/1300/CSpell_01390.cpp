// Strengthens the raises one ally already carries.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

CSpell_01390::CSpell_01390(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01390::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01381.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01390::OnImpact()
{
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (!target) return;
    for (int e = 10; e <= 16; e++) {
        int32_t& change = target->status[e].value;
        // Only raises of 1 or more are strengthened. Zero and lowered values stay as they are.
        if (change < 1) continue;
        // The raise grows by (5 × level + 25) percent, using integer division. At level 3 a raise
        // of 40 gains 16 and becomes 56. Anything above 100 is held at 100.
        change += (5 * level + 25) * change / 100;
        if (change > 100) change = 100;
    }
}
