// Fire over the whole foe side, driven by attack and magic, that leaves the caster's gauge
// empty: three burning wheels cross the screen on curved paths shedding flames, sparks and
// embers.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kWheels = {0, 99};      // 3 speed, 4 heading (tenths), 5 turn, 6 scale (percent), 7 growth
constexpr ParticleGroup kFlames = {100, 499};   // 3 heading (degrees), 4 speed, 5 scale, 6 angle (tenths), 7 spin, 8 amount
constexpr ParticleGroup kSparks = {500, 999};   // 3 heading (degrees), 4 speed, 5 scale, 6 amount and angle (tenths)
constexpr ParticleGroup kEmbers = {1000, 1499};

struct Wheel {
    int frame, x, y, speed, heading, turn;
};
constexpr Wheel kWheelStarts[] = {
    {0, -10000, 20000, 4800, 200, -12},
    {9, 100000, 16000, 6000, 1900, -24},
    {24, 30000, 80000, 4800, 3200, -52},
};

constexpr ParticleBurst kFlameRolls = {
    kFlames, RandDown(8000, 16000), RandDown(8000, 16000),
    {Rand(0, 359), Rand(400, 3600), Rand(60, 480), Rand(0, 3599), Rand(32, 32), Rand(250, 200), Fixed(0)},
    1,
};
constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(8000, 16000), RandDown(8000, 16000),
    {Rand(0, 359), Rand(400, 3600), Rand(200, 400), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)},
    1,
};
constexpr ParticleBurst kEmberRolls = {
    kEmbers, RandDown(8000, 16000), RandDown(8000, 16000),
    {Rand(0, 359), Rand(400, 800), Rand(400, 800), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)},
    1,
};

void UpdateWheelSparks(CSpell& s, const ParticleGroup& group, int slot, int shrinkDen)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, TenthDegrees(p[6]), slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 115;
        p[5] = p[5] * 100 / shrinkDen;
        p[6] -= 6;
        if (p[6] < 0) p[0] = 0;
    }
}

}  // namespace

CSpell_00613::CSpell_00613(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00613::Animate(int f)
{
    if (!BeginFrame(f, 88, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/205.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                         "img1/Spell/207.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00613.wav");
    }
    for (const Wheel& w : kWheelStarts) {
        if (f != w.frame) continue;
        if (int32_t* p = SpawnParticle(kWheels)) {
            p[1] = w.x;
            p[2] = w.y;
            p[3] = w.speed;
            p[4] = w.heading;
            p[5] = w.turn;
            p[6] = 70;
            p[7] = 2;
        }
    }
    // Ten pieces a frame from each wheel: the flame and spark pools run full in the forties and
    // take new pieces only where old ones have faded.
    for (SkillParticle p : Live(kWheels)) {
        const double angle = Degrees(3 * p[0]);
        SetBlend(kBlendAdd, 255);
        DrawTransformed(p[1] / 100, p[2] / 100, p[6] / 100.0, p[6] / 300.0, angle, 0);
        DrawTransformed(p[1] / 100, p[2] / 100 + 12, p[6] / 100.0, p[6] / 300.0, angle, 0);
        DrawTransformed(p[1] / 100, p[2] / 100 + 12, p[6] / 100.0, p[6] / 100.0, angle, 2);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        p[6] += p[7];
        SpawnParticles(kFlameRolls, 4, p[1], p[2]);
        SpawnParticles(kSparkRolls, 4, p[1], p[2]);
        SpawnParticles(kEmberRolls, 2, p[1], p[2]);
    }
    UpdateWheelSparks(*this, kSparks, 3, 105);
    UpdateWheelSparks(*this, kEmbers, 4, 101);
    for (SkillParticle p : Live(kFlames)) {
        SetBlend(kBlendAdd, p[8]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, TenthDegrees(p[6]), 1);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, TenthDegrees(p[6]), 1);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 115;
        if (p[0] < 14) p[5] = (114 - p[0]) * p[5] / 100;
        // The spin slows, then flickers between 7 and 3.
        p[6] -= p[7];
        if (p[7] > 0) {
            p[7] -= 4;
            if (p[7] < 0) p[7] = 7;
        }
        p[8] -= 8;
        if (p[8] < 0) p[0] = 0;
    }
    FlashScreen(f, 40, 49, 120 - 12 * (f - 40));
    if (f <= 29) {
        SetShake(10);
    } else if (f <= 39) {
        SetShake(40 - f);
    } else {
        ShakeScreen(f, 40, 59, 2 * (60 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
