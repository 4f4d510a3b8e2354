// Dust blows across the whole other side and motes fall through it: defence and mind fall.
#include "skills/20000/EnemySkills20000.h"

CSpell_20075::CSpell_20075(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20075::Animate(int f)
{
    static constexpr ParticleGroup kDust = {0, 499};
    static constexpr ParticleGroup kMotes = {500, 999};
    if (!BeginFrame(f, 70, 15)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/228.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20075.wav");
    }
    // Two fronts of dust, one moving right and one moving left, on every frame of the window.
    if (f <= 19) {
        SpawnSpores(*this, kDust, 3, RandDown(500 + 20 * f, 200), RandDown(ty + 100, 200));
        SpawnSpores(*this, kDust, 3, RandDown(500 - 20 * f, 200), RandDown(ty + 100, 200));
    }
    StepSpores(*this, kDust, 0);
    if (f <= 40) SpawnFallingMotes(*this, kMotes, 5, Rand(10, 40));
    StepFallingMotes(*this, kMotes, 0, 1000.0);
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
