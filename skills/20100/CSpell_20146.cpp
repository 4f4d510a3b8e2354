// Rings swell at the middle and sparks fly out from it: every ally's five stats rise.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20146::CSpell_20146(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20146::Animate(int f)
{
    // Whole pixels at (400, 280); 3 scale, 4 growth (hundredths), 5 angle, 6 amount, 7 falling.
    static constexpr ParticleGroup kRings = {0, 499};
    // 3 direction, 4 speed (hundredths), 5 scale (hundredths), 6 amount, 7 its change.
    static constexpr ParticleGroup kSparks = {1000, 1999};
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/184.png", "img1/Spell/034.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20146.wav");
    }
    if (f <= 49) {
        // The later rings grow the faster.
        const ParticleBurst ring = {kRings, Fixed(0), Fixed(0), {Fixed(1), Fixed(f / 2 + 5), Rand(0, 359)}, 1};
        SpawnParticles(ring, 1, 400, 280);
    }
    // A ring brightens by 10 until it has reached 80, then fades by 10.
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[6]);
        DrawSteady(p[1], p[2], p[3] / 100.0, Degrees(p[5]), 0);
        p[0]++;
        p[3] += p[4];
        if (p[7]) {
            p[6] -= 10;
        } else {
            p[6] += 10;
            if (p[6] >= 80) p[7] = 1;
        }
    }
    if (f <= 49) {
        for (int n = 0; n < 5; n++) {
            int32_t* w = SpawnParticle(kSparks);
            if (!w) break;
            w[1] = 40000;
            w[2] = 28000;
            w[3] = GetRand(359);
            // The later sparks fly the faster: 5 .. 15 px at frame 0, 17 .. 52 px at frame 49.
            w[4] = (2500 * f + 50000) / (33 + GetRand(66));
            w[5] = 5 + GetRand(15);
            w[6] = 128;
            w[7] = -(6 + GetRand(6));
        }
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[6]);
        for (int k = 0; k < 2; k++) DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[3] + 90), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[6] += p[7];
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
