// A dark ring opens under one foe and sparks and motes rise from it: it may die outright.
#include "skills/20000/EnemySkills20000.h"

CSpell_20074::CSpell_20074(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20074::Animate(int f)
{
    static constexpr RisingSparkLook kSparks = {{1000, 1499}, 2, 2, 0};
    static constexpr ParticleGroup kMotes = {0, 199};
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/027.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20074.wav");
    }
    // The ring grows from 0.6 by 0.006 a frame (0.9 at frame 50) and is drawn a third as tall as
    // it is wide, so it lies flat under the foe.
    const double ring = 0.6 + 0.006 * f;
    // The alpha climbs 8 a frame up to frame 49, then follows 855 - 12f, which gives 255 at frame
    // 50 and falls 12 a frame after.
    SetBlend(kBlendAdd, f <= 49 ? 8 * f : 855 - 12 * f);
    DrawTransformed(tx, ty, ring, ring / 3, Degrees(3 * f), 2);
    SetBlend(kBlendAlpha, f <= 29 ? 12 * f : 600 - 10 * f);
    // The same image is drawn twice on one spot with alpha blending, so the second pass deepens
    // the first.
    for (int k = 0; k < 2; k++) DrawTransformed(tx, ty - 60, 1.2, 1.2, Degrees(3 * f), 1);
    // Sparks are born only through frame 29 but stepped every frame, so those already born keep
    // rising.
    if (f <= 29) SpawnRisingSpark(*this, kSparks, tx, ty - 50);
    StepRisingSparks(*this, kSparks);
    SpawnMotes(*this, f, {kMotes, 0, 39, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(300, 500)}, tx, ty);
    StepMotes(*this, kMotes, 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
