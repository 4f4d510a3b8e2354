// Wraps one ally in a slow spring of MP that ebbs over its turns.
#include "skills/1300/SubSpells1300.h"

CSpell_01381::CSpell_01381(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01381::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01381.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
