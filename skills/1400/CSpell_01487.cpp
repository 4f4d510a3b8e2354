// A spirit strike on one foe, of body and of mind.
#include "skills/1400/SubSpells1400.h"

CSpell_01487::CSpell_01487(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01487::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img1/Spell/151.png", nullptr}, "bgm3/SE/Spell/01522.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
