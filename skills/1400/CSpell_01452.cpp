// The caster throws off its guard for power: magic up, defence and mind down.
#include "skills/1400/SubSpells1400.h"

CSpell_01452::CSpell_01452(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01452::Animate(int n)
{
    return AnimateTwinSparks(*this, n);
}
