// A nether haze over every foe, thick with every ailment.
#include "skills/1400/SubSpells1400.h"

CSpell_01488::CSpell_01488(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01488::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img1/Spell/151.png", nullptr}, "bgm3/SE/Spell/01523.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
