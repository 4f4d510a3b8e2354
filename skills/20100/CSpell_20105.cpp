// Light swells over the enemies and rays fan out: the whole other side may be struck with fear,
// more with the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20105::CSpell_20105(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20105::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    DarkenScreen(f, 140);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png", "img1/Spell/114.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20105.wav");
    }
    StepWaveAndGlow(*this, f, 3, 2);
    StepRays(*this, f, 23, 0);
    ResetBlend();
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
