// The caster heals itself: a glow swells over it among glitter while rings stack upwards.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

CSpell_00632::CSpell_00632(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00632::Animate(int f)
{
    if (!BeginFrame(f, 64, 18)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/217.png");
        LoadSpellImage(2, "img1/Spell/060.png");
        LoadSpellImage(3, "img1/Spell/033.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00632.wav");
    }
    // The glow grows steadily from 1.2 by 0.03 a frame, with no cap.
    const double core = 1.2 + 0.03 * f;
    // The blend amount rises 12 a frame to 348 on frame 29, drops to 240 on frame 30, and reaches
    // 0 on frame 50.
    SetBlend(kBlendAdd, f <= 29 ? 12 * f : 600 - 12 * f);
    DrawStretched(tx, ty - 40, core, core, 0, 2);
    ResetBlend();
    // Glitter uses records 500 to 999, so it never shares slots with the rings in 0 to 99.
    constexpr ParticleGroup kGlitter = {500, 999};
    if (f <= 29) SpawnBoxSparks(*this, kGlitter, 2, tx, ty, 80, 40, Fixed(0));
    UpdateScaleSparks(*this, kGlitter, {.slot = 3, .scaleDiv = 100, .fade = -10});
    RunStackedRings(*this, {0, 99}, f, tx, ty, -30, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
