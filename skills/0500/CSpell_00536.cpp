// Nether over the whole foe side: two unseen emitters sweep the field dropping glows, motes
// and streaks, a ring closes on the middle and bursts there. The veil deepens as it goes. With
// ability 394 the strike lowers five stats (the actor-ability rules add them).
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kEmitters = {0, 9};      // 3 heading, 4 speed, 5 turn
constexpr ParticleGroup kGlows = {10, 99};       // 3 scale (thirtieths), 4 amount
constexpr ParticleGroup kMotes = {100, 999};     // 3 heading, 4 speed, 5 scale, 6 amount
constexpr ParticleGroup kStreaks = {1000, 1499};

struct EmitterStart {
    int x, y, heading;
};
constexpr EmitterStart kEmitterStarts[2] = {{12000, 6000, 120}, {68000, 56000, 300}};

constexpr ParticleBurst kGlowRolls = {
    kGlows, Fixed(0), Fixed(0), {Rand(33, 16), Rand(200, 50), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kMoteRolls = {
    kMotes, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(300, 1500), Rand(3, 36), Rand(150, 150), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kNearMoteRolls = {
    kMotes, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(500, 2000), Rand(6, 66), Rand(250, 100), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kFarMoteRolls = {
    kMotes, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(500, 3500), Rand(6, 30), Rand(250, 100), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kBurstStreakRolls = {
    kStreaks, Fixed(0), Fixed(0),
    {Rand(100, 500), Rand(2, 70), Rand(600, 1000), RandDown(-36, 20), Rand(0, 180), Rand(500, 250), Fixed(0)},
};

// The veil holds a little deeper every frame until the burst.
int VeilHold(int f)
{
    return f < 60 ? 160 + f : 180;
}

}  // namespace

CSpell_00536::CSpell_00536(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00536::Animate(int f)
{
    if (!BeginFrame(f, 100, 70)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, VeilHold(f));
    if (f == 1) {
        w[99999] = 100;
        w[99998] = 0;
        LoadSpellImages({"img1/Spell/053.png", "img1/Spell/094.png", "img1/Spell/092.png", "img1/Spell/005.png",
                         "img1/Spell/092.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00536.wav");
    }
    DrawSpinningLayer(*this, f, f < 80 ? 140 : 140 - 10 * (f - 80), 400, 300, 4);
    if (InFrames(f, 40, 59)) AddSprite(12 * (f - 40), 400, 300, 1.5 - 0.04 * (f - 40), Degrees(8 * f), 2);
    if (f >= 60) AddSprite(255 - 6 * (f - 60), 400, 300, 4 + 0.12 * (f - 60), 0, 3);
    if (f == 0) {
        for (const EmitterStart& e : kEmitterStarts) {
            int32_t* p = SpawnParticle(kEmitters);
            if (!p) break;
            p[1] = e.x;
            p[2] = e.y;
            p[3] = e.heading;
            p[4] = 1400;
            p[5] = -3;
        }
    }
    // The emitters are never drawn; every tenth frame of their life they drop their load.
    if (f < 60) {
        for (SkillParticle p : Live(kEmitters)) {
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            p[3] += p[5];
            if (p[0] % 10 != 0) continue;
            SpawnParticles(kGlowRolls, 1, p[1], p[2]);
            SpawnParticles(kMoteRolls, 12, p[1], p[2]);
            const ParticleBurst streaks = {
                kStreaks, Fixed(0), Fixed(0),
                {Rand(20, 100 + 10 * f), Rand(2, 10 + f), Rand(300, 600), RandDown(-20, 30), Rand(0, 180), Rand(320, 160),
                 Fixed(0)},
            };
            SpawnParticles(streaks, 8, p[1], p[2]);
        }
    }
    if (f == 60) {
        SpawnParticles(kNearMoteRolls, 64, 40000, 30000);
        SpawnParticles(kFarMoteRolls, 64, 40000, 30000);
        SpawnParticles(kBurstStreakRolls, 40, 40000, 30000);
    }
    for (SkillParticle p : Live(kGlows)) {
        AddSprite(p[4], p[1] / 100, p[2] / 100, p[3] / 30.0, 0, 5);
        p[0]++;
        p[3] += 6;
        p[4] -= 24;
    }
    UpdateCuts(*this, kStreaks, {.slot = 1, .xDiv = 2000, .amountDiv = 2});
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[6] -= 8;
        if (p[6] < 0) p[0] = 0;
    }
    FlashScreen(f, 60, 89, 180 - 6 * (f - 60));
    ShakeScreen(f, 60, 89, 90 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
