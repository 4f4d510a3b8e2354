// A quick physical strike on one foe that may shock it: puffs and sparks gather on the target
// from one shared pool, a core swells and bursts.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// Puffs and converging sparks share these records and both passes draw all of them, whichever
// spawned them: puff words 3 scale (hundredths), 4 growth, 5 amount; spark words 3 radius,
// 4 direction (degrees), 5 scale (thousandths), 6 damping, 7 amount, 8 the amount it jumps to.
constexpr ParticleGroup kShared = {0, 99};
constexpr ParticleGroup kBurst = {1000, 1099};  // as UpdateSparks: 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

// A spawn here keeps whatever words a freed record left behind, apart from those it sets.
int32_t* TakeRecord(CSpell& s)
{
    for (int r = kShared.first; r <= kShared.last; r++) {
        int32_t* p = s.ScratchRecord(kShared, r);
        if (p[0] != 0) continue;
        p[0] = 1;
        return p;
    }
    return nullptr;
}

void Shock(CSpell& s)
{
    s.AddEffect(3, 10000, 0, 4 * s.level + 36);
}

}  // namespace

CSpell_00610::CSpell_00610(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Shock});
}

int CSpell_00610::Animate(int f)
{
    if (!BeginFrame(f, 70, 38)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/201.png", "img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png",
                         "img1/Spell/002.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00610.wav");
    }
    if (f <= 20 && f % 3 == 0) {
        if (int32_t* p = TakeRecord(*this)) {
            p[1] = (tx + 120 - GetRand(240)) * 100;
            p[2] = (ty + 90 - GetRand(240)) * 100;
            p[3] = GetRand(50) + 50;
            p[4] = 5;
            p[5] = 300;
        }
    }
    // The puff pass is also how a spark ends: its scale word runs out as a puff's amount.
    for (SkillParticle p : Live(kShared)) {
        AddSprite(p[5], p[1] / 100, p[2] / 100, p[3] / 100.0, 0, 1);
        p[0]++;
        p[3] += p[4];
        p[5] -= 20;
        if (p[5] < 0) p[0] = 0;
    }
    if (f <= 24) {
        if (int32_t* p = TakeRecord(*this)) {
            p[1] = tx * 100;
            p[2] = ty * 100;
            p[3] = GetRand(20000) + 20000;
            p[4] = GetRand(359);
            p[5] = GetRand(400) + 300;
            p[6] = GetRand(4) + 2;
            p[7] = 1;
            p[8] = GetRand(60) + 120;
        }
    }
    if (f <= 34) {
        for (SkillParticle p : Live(kShared)) {
            const double direction = Degrees(p[4]);
            AddSprite(p[7], OrbitX(p[1], p[3], direction) / 100, OrbitY(p[2], p[3], direction) / 100, p[5] / 1000.0, 0,
                      3);
            p[0]++;
            const int damping = p[6] + 100;
            p[3] = p[3] * 100 / damping;
            p[5] = p[5] * 100 / damping;
            p[7] += 6;
            if (f == 29) p[7] = p[8];
        }
    }
    if (f == 35) {
        const ParticleBurst burst = {
            kBurst, RandDown(tx + 30, 60), RandDown(ty + 30, 60),
            {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        };
        SpawnParticles(burst, 50, 0, 0);
    }
    for (SkillParticle p : Live(kBurst)) {
        SetBlend(kBlendAdd, p[7] / 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    if (f >= 15 && f <= 34) {
        const int g = f - 15;
        AddSprite(12 * g, tx, ty - 40, 1.5 + 0.08 * g, 0, 2);
        AddSprite(6 * g, tx, ty - 40, 20 - g, 0, 1);
    }
    if (f >= 35) {
        const int g = f - 35;
        AddSprite(300 - 10 * g, tx, ty - 40, 3.2 + 0.04 * g, 0, 1);
        AddSprite(320 - 10 * g, tx, ty - 40, 1.05, 0, 0);
    }
    if (f <= 24) {
        SetShake(4);
    } else {
        ShakeScreen(f, 35, 54, (55 - f) * 3 / 2);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
