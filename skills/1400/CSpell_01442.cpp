// The caster throws off its guard for strength: attack up, defence and mind down.
#include "skills/1400/SubSpells1400.h"

CSpell_01442::CSpell_01442(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01442::Animate(int n)
{
    return AnimateTwinSparks(*this, n);
}
