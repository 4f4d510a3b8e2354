// Wind over the whole foe side: gust streaks scatter while a spiral of dots widens from the
// middle of the field under slow and fast rings. The caster's ability 385 rides on the impact.
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kHeads = {0, 9};           // 3 angle, 4 radius, 5 turn, 6 radius growth (per half step)
constexpr ParticleGroup kHeadSpawns = {0, 99};
constexpr ParticleGroup kDots = {100, 1999};       // 3 heading, 4 speed, 5 scale, 6 amount
constexpr ParticleGroup kStreaks = {2000, 2499};   // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount
constexpr ParticleGroup kSlowRings = {2500, 2999};  // screen pixels; 3 scale, 4 growth, 5 angle, 6 turn, 7 amount, 8 phase
constexpr ParticleGroup kFastRings = {3000, 3499};

constexpr ParticleBurst kStreakRolls = {
    kStreaks, RandDown(430, 60), RandDown(310, 60),
    {Rand(0, 359), Rand(500, 3500), Rand(5, 70), Rand(0, 359), Rand(100, 50), Fixed(0), Fixed(0)},
};

// The turn is 10..20 degrees a frame, one way or the other, drawn after the angle.
void SpawnRing(CSpell& s, const ParticleGroup& group, int scale, int turnSign)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return;
    p[1] = 400;
    p[2] = 280;
    p[3] = scale;
    p[4] = 0;
    p[5] = GetRand(359);
    p[6] = turnSign * (10 + GetRand(10));
}

// A ring fades in to its peak, then out again.
void UpdateRings(CSpell& s, const ParticleGroup& group, int step, int peak)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[7], p[1], p[2], p[3] / 100.0, Degrees(p[5]), 2);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += p[8] == 0 ? step : -step;
        if (p[7] >= peak) p[8] = 1;
    }
}

}  // namespace

CSpell_00521::CSpell_00521(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00521::Animate(int f)
{
    if (!BeginFrame(f, 88, 56)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/056.png", "img1/Spell/045.png", "img1/Spell/054.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00521.wav");
    }
    if (f <= 31) SpawnParticles(kStreakRolls, 8, 0, 0);
    UpdateSparks(*this, kStreaks, {.slot = 1, .fade = 4});
    if (f == 1) {
        if (int32_t* head = SpawnParticle(kHeadSpawns)) {
            head[1] = 40000;
            head[2] = 28000;
            head[3] = 30;
            head[4] = 2000;
            head[5] = 10;
            head[6] = 240;
        }
    }
    // The head is never drawn: each half step it moves out along the spiral and leaves three
    // dots flying apart at 120 degrees.
    if (f < 48) {
        for (SkillParticle h : Live(kHeads)) {
            for (int half = 0; half < 2; half++) {
                const double angle = Degrees(h[3]);
                const int px = OrbitX(h[1], h[4], angle);
                const int py = OrbitY(h[2], h[4], angle);
                h[0]++;
                h[3] += h[5];
                h[4] += h[6];
                for (int heading : {30, 150, 270}) {
                    int32_t* d = SpawnParticle(kDots);
                    if (!d) break;
                    d[1] = px;
                    d[2] = py;
                    d[3] = heading;
                    d[4] = 1280;
                    d[5] = 5;
                    d[6] = 255;
                }
            }
        }
    }
    for (SkillParticle p : Live(kDots)) {
        AlphaSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 0);
        p[0]++;
        const double heading = Degrees(p[3]);
        p[1] = OrbitX(p[1], p[4], heading);
        p[2] = OrbitY(p[2], p[4], heading);
        if (p[0] == 18) p[4] = p[4] / 3;
        if (p[0] < 18) p[5] += 3;
        if (p[0] >= 20) p[6] -= 10;
    }
    if (f <= 29) SpawnRing(*this, kSlowRings, 40 * f + 40, 1);
    UpdateRings(*this, kSlowRings, 20, 200);
    if (f <= 59) SpawnRing(*this, kFastRings, 6 * f + 6, -1);
    UpdateRings(*this, kFastRings, 6, 60);
    ShakeScreen(f, 0, 69, (80 - f) / 5);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
