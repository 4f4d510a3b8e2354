// A haze of petals rises over the caster's side and raises all five of its stats; the caster's
// gauge stays where it was.
#include "skills/20000/EnemySkills20000.h"

CSpell_20071::CSpell_20071(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20071::Animate(int f)
{
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/211.png", "img1/Spell/084.png", "img1/Spell/009.png", "img1/Spell/146.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20071.wav");
    }
    // The petals lie around the enemies' row, not around one unit.
    StepHazeAndBubbles(*this, f, 240, 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
