// Lends one ally a damage raise for its next action.
#include "skills/1300/SubSpells1300.h"

CSpell_01392::CSpell_01392(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01392::Animate(int n)
{
    static constexpr VeilBody kBody = {60, 30, 1, {"img1/Spell/025.png", "img1/Spell/247.png"}, "bgm1/SE/Spell/01381.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
