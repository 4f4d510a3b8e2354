// Wind magic on one row of foes that may lower their attack and magic: two gusts sweep in from
// the sides over the row while leaves drift down.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 speed, 4 heading (tenths), 5 turn, 6 scale (3000ths), 7 amount, 8 0 for an additive one
constexpr ParticleGroup kGusts = {0, 499};
// 3 heading (hundredths of a degree), 4 speed, 5 scale (500ths), 6 amount, 7 its step, 8 turn
constexpr ParticleGroup kLeaves = {500, 999};

void LowerAttackAndMagic(CSpell& s)
{
    s.AddEffect(10, -25, 0, 84 + 4 * s.level);
    s.AddEffect(12, -25, 0, 84 + 4 * s.level);
}

void LowerAttackAndMagicMore(CSpell& s)
{
    s.AddEffect(10, -36, 0, 112);
    s.AddEffect(12, -36, 0, 112);
}

}  // namespace

CSpell_00667::CSpell_00667(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerAttackAndMagic, .foeEntries = LowerAttackAndMagicMore});
}

int CSpell_00667::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/278.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20084.wav");
    }
    if (f <= 19) {
        const ParticleBurst fromLeft = {
            kGusts, RandDown(228 + 20 * f, 200), RandDown(ty + 60, 200),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Rand(0, 2), Fixed(0)},
        };
        SpawnParticles(fromLeft, 3, 0, 0);
        const ParticleBurst fromRight = {
            kGusts, RandDown(500 - 20 * f, 200), RandDown(ty + 60, 200),
            {Rand(400, 800), Rand(0, 3599), RandDown(16, 32), Rand(50, 400), Rand(200, 120), Rand(0, 2), Fixed(0)},
        };
        SpawnParticles(fromRight, 3, 0, 0);
    }
    for (SkillParticle p : Live(kGusts)) {
        if (p[8] != 0) {
            SetBlend(kBlendAlpha, p[7]);
        } else {
            SetBlend(kBlendAdd, p[7] / 2);
        }
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 3000.0, 0, 0);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
        if (p[7] < 0) p[0] = 0;
    }
    if (f <= 40) {
        const ParticleBurst leaves = {
            kLeaves, Rand(0, 800), Rand(0, 300),
            {Rand(8400, 1200), Rand(300, 500), Rand(6, 24), Fixed(200), RandDown(-3, 3), RandDown(60, 120), Fixed(0)},
        };
        SpawnParticles(leaves, 5, 0, 0);
    }
    for (SkillParticle p : Live(kLeaves)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 500.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], p[3] * kHundredthDegree, p[4]);
        p[6] += p[7];
        p[3] += p[8];
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
