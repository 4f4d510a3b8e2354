// A shell of light forms over the caster and flakes fall from it; nothing else happens.
#include "skills/20000/EnemySkills20000.h"

namespace {

// At most 41 flakes are ever spawned, one each frame from 0 to 40, which the pool of 100 can
// always hold.
constexpr ParticleGroup kFlakes = {0, 99};  // 3 heading, 4 speed, 5 fall, 6 scale, 7 amount

constexpr ParticleBurst kFlake = {
    kFlakes, RandDown(50, 100), RandDown(-70, 100),
    {Rand(0, 359), Rand(400, 400), Fixed(0), Rand(8, 32), Rand(250, 125), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20053::CSpell_20053(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20053::Animate(int f)
{
    if (!BeginFrame(f, 120, 60)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/032.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20053.wav");
    }
    // The shell's amount climbs 20 a frame to 1180 at frame 59, then drops to 255 at frame 60 and
    // reaches 0 at frame 77.
    AddSprite(f <= 59 ? 20 * f : 1155 - 15 * f, tx, ty - 120, 1.0, 0, 0);
    if (f <= 40) SpawnParticles(kFlake, 1, tx * 100, ty * 100);
    for (SkillParticle p : Live(kFlakes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // The fall grows by 40 each frame while the forward speed shrinks by 100/105, so each
        // flake curves down ever faster.
        p[2] += p[5];
        p[4] = p[4] * 100 / 105;
        p[5] += 40;
        p[7] -= 10;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
