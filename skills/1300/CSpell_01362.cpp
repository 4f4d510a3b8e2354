// Saps the defence and mind of a row of foes; its upper sigil glows.
#include "skills/1300/SubSpells1300.h"

CSpell_01362::CSpell_01362(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01362::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/246.png", "img1/Spell/244.png", "img1/Spell/100.png"};
    return AnimateTurningSigils(*this, n, kImages, "bgm1/SE/Spell/01362.wav", true);
}
