// A cleansing glow on one ally: poison and fear at first, more ailments as it grows.
#include "skills/1300/SubSpells1300.h"

CSpell_01341::CSpell_01341(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01341::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/102.png", "img1/Spell/146.png"};
    return AnimateGlowAndSparks(*this, n, kImages, "bgm1/SE/Spell/20045.wav", 1);
}
