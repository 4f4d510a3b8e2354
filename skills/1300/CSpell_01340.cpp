// A healing glow on one ally under a shower of rising sparks.
#include "skills/1300/SubSpells1300.h"

CSpell_01340::CSpell_01340(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01340::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/103.png", "img1/Spell/030.png"};
    return AnimateGlowAndSparks(*this, n, kImages, "bgm1/SE/Spell/00658.wav", 2);
}
