// An enemy heals one of its own side in a cloud of rising motes.
#include "skills/20000/EnemySkills20000.h"

CSpell_20029::CSpell_20029(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kHundredPerLevel);
}

int CSpell_20029::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/033.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20029.wav");
    }
    StepRisingMotes(*this, f, {0, 199}, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
