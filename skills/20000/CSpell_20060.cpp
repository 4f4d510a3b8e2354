// Wind over the whole other side: cuts flash around the target and narrow to thin lines.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleBurst kCut = {
    {1200, 1499}, Fixed(0), Fixed(0),
    {Rand(12000, 24000), Rand(0, 359), Fixed(0), Rand(40, 400), Fixed(400), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20060::CSpell_20060(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20060::Animate(int f)
{
    if (!BeginFrame(f, 50, 25)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/222.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20060.wav");
    }
    StepOrbitCuts(*this, f <= 29, kCut, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
