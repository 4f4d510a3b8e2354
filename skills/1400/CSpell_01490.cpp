// Strips the raises from one foe: each may vanish or shrink.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/1400/SubSpells1400.h"

CSpell_01490::CSpell_01490(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01490::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img2/Spell/318.png", nullptr}, "bgm3/SE/Spell/01490.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01490::OnImpact()
{
    // Hit or miss; a lowered or untouched stat costs no draw.
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (!target) return;
    for (int e = 10; e <= 16; e++) {
        int32_t& change = target->status[e].value;
        if (change < 1) continue;
        if (GetRand(99) < 3 * level + 21) {
            change = 0;
        } else {
            change = change * 70 / 100;
        }
    }
}
