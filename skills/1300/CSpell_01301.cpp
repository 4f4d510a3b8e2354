// A stance on oneself: defence and mind up, agility down, each sure to land.
#include "skills/1300/SubSpells1300.h"

CSpell_01301::CSpell_01301(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    AddEffect(11, 3 * level + 27, 0, 10000);
    AddEffect(13, 3 * level + 27, 0, 10000);
    AddEffect(14, -20, 0, 10000);
}

int CSpell_01301::Animate(int n)
{
    // The last picture is loaded and never drawn.
    static constexpr StanceGlowLook kLook = {
        25, {"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png", "img1/Spell/083.png"},
        "bgm1/SE/Spell/20038.wav", true};
    return AnimateStanceGlow(*this, n, kLook);
}
