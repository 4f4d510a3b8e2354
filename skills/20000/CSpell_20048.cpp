// A nature rain over the whole other side, under a mist, that lowers defence.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kRain = {0, 499};  // 3 heading (degrees), 4 speed, 5 x scale, 6 y scale

constexpr ParticleBurst kDrop = {
    kRain, Rand(0, 900), Fixed(-200), {Rand(95, 10), Fixed(8000), Rand(33, 66), Fixed(10), Fixed(0), Fixed(0), Fixed(0)}};

void Entries(CSpell& s)
{
    s.AddEffect(11, -40, 0, 100);
}

int Half(int w6)
{
    return w6 / 2;
}

// Four a frame into a pool of 100 that frees none: full after frame 24. The added picture is
// the third one, the alpha one the second.
constexpr MistLook kMist = {
    {{500, 599}, Rand(50, 750), RandDown(100, 200),
     {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
    4, 2, 1, Half};

}  // namespace

CSpell_20048::CSpell_20048(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20048::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/080.png", "img1/Spell/022.png", "img1/Spell/039.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20048.wav");
    }
    StepMist(*this, f, kMist);
    SpawnParticles(kDrop, 12, 0, 0);
    for (SkillParticle p : Live(kRain)) {
        SetBlend(kBlendAdd, 128);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, Degrees(p[3]), 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        if (p[2] > 79999) p[0] = 0;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
