// Cold over a row of foes: rain thickens over a spinning flat layer while ever larger drops
// fall, land with a ripple and splash. Ability 392 makes the feared suffer more.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

CSpell_00532::CSpell_00532(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00532::OnImpact()
{
    ScaleFearedDamage(*this);
}

int CSpell_00532::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[99999] = 100;
        w[99998] = 0;
        LoadSpellImages({"img1/Spell/080.png", "img1/Spell/081.png", "img1/Spell/082.png", "img1/Spell/083.png",
                         "img1/Spell/063.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00532.wav");
    }
    DrawSpinningLayer(*this, f, f < 100 ? std::min(150 * f, 150) : 150 - 8 * (f - 100), 400, ty, 4);
    RunWaterspouts(*this, f, ty, 1000);
    if (f <= 79) SpawnParticles(kFallingRain, 12, 0, 0);
    UpdateRain(*this, 128, 100.0, 0);
    FlashScreen(f, 50, 79, f - 50);
    FlashScreen(f, 80, 99, 30 + 8 * (f - 80));
    if (f <= 105) {
        ShakeScreen(f, 30, 105, (f - 30) / 4);
    } else {
        ShakeScreen(f, 106, 115, 2 * (116 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
