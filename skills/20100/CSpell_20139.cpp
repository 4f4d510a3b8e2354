// A glow swells above the target while slashes spin out at the middle: the whole other side's
// five stats fall by ten times the level.
#include "skills/20100/EnemySkills20100.h"

CSpell_20139::CSpell_20139(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20139::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/261.png", "img1/Spell/106.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00511.wav");
    }
    AddSprite(255 - f, GetTargetScreenX(), GetTargetScreenY() - 40, 0.8 * f, 0, 1);
    StepSpinningSlashes(*this, InFrames(f, 2, 24) ? 3 : 0, 400, 280, 0);
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
