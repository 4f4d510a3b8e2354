// Cold wisps drift over the whole other side.
#include "skills/20000/EnemySkills20000.h"

namespace {

int TwoThirds(int w6)
{
    return w6 * 2 / 3;
}

// 3 speed, 4 heading, 5 size, 6 strength, 7 fade step, 8 fading, 9 angle.
constexpr MistLook kWisps = {
    {{0, 99}, Rand(50, 750), RandDown(100, 200),
     {Rand(400, 400), Rand(0, 359), Rand(40, 40), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
    2, 0, 1, TwoThirds};

}  // namespace

CSpell_20008::CSpell_20008(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20008::Animate(int f)
{
    if (!BeginFrame(f, 78, 34)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/060.png", "img1/Spell/176.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20008.wav");
    }
    StepMist(*this, f, kWisps);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
