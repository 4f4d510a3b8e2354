// A cursed blow that lowers the foe's defence and may slay it outright.
#include "skills/1400/SubSpells1400.h"

CSpell_01480::CSpell_01480(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01480::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img2/Spell/318.png", nullptr}, "bgm3/SE/Spell/01480.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
