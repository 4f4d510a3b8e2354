// A gale that cuts through a row of foes.
#include "skills/1400/SubSpells1400.h"

CSpell_01485::CSpell_01485(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01485::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img1/Spell/151.png", nullptr}, "bgm3/SE/Spell/01510.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
