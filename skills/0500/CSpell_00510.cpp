// A small heal of one ally that cures poison and fear, from level 2 heaviness and from level 3
// silence: motes fall on the ally while two comets climb around it.
#include <algorithm>
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};          // 3, 4 speed, 5 scale, 6 amount, 7 angle
constexpr ParticleGroup kComets = {100, 109};      // 3 angle, 4 radius, 5 turn
constexpr ParticleGroup kCometTrails = {110, 999};  // 3 amount

constexpr ParticleBurst kMoteBurst = {
    kMotes, Rand(-30, 60), RandDown(0, 40),
    {RandDown(40, 80), Rand(0, 400), Rand(33, 66), Fixed(255), Rand(0, 359), Fixed(0), Fixed(0)},
};

void Entries(CSpell& s)
{
    for (int ailment : {0, 4, 2, 5}) {
        if ((ailment == 2 && s.level < 2) || (ailment == 5 && s.level < 3)) continue;
        s.effects[ailment].amount = -1;
        s.effects[ailment].chance += 10000;
    }
}

void SpawnTrail(CSpell& s, int x, int y)
{
    if (int32_t* t = s.SpawnParticle(kCometTrails)) {
        t[1] = x;
        t[2] = y;
        t[3] = 255;
    }
}

}  // namespace

CSpell_00510::CSpell_00510(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Entries});
}

int CSpell_00510::Animate(int f)
{
    if (!BeginFrame(f, 80, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/033.png", "img1/Spell/012.png", "img1/Spell/030.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00510.wav");
    }
    if (f < 60) {
        // Each new mote starts two pixels higher than the one before.
        SpawnParticles(kMoteBurst, 1, tx * 100, (ty - 2 * f) * 100);
    }
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] += 8;
        p[6] -= 10;
        p[7] += p.record % 4 + 1;
    }
    if (f == 1) {
        const int radius[2] = {6600, 8600};
        const int turn[2] = {11, -9};
        for (int k = 0; k < 2; k++) {
            int32_t* p = SpawnParticle(kComets);
            if (!p) break;
            p[1] = tx * 100;
            p[2] = ty * 100 + 3000;
            p[3] = GetRand(359);
            p[4] = radius[k];
            p[5] = turn[k];
        }
    }
    for (SkillParticle p : Live(kCometTrails)) {
        AddSprite(p[3], p[1] / 100, p[2] / 100, 0.04, 0, 2);
        p[0]++;
        p[3] -= 8;
    }
    for (SkillParticle p : Live(kComets)) {
        const int x = OrbitX(p[1], p[4], Degrees(p[3]));
        const int y = OrbitYFlat(p[2], p[4], Degrees(p[3]));
        AddSprite(std::min(255, 800 - 10 * f), x / 100, y / 100, 0.25, 0, 1);
        p[0]++;
        p[2] -= 200;
        p[3] += p[5];
        // The comet's tail: where it was, and two points just behind it on the new circle.
        SpawnTrail(*this, x, y);
        for (int a : {p[3] - p[5] - p[5] / 3, p[3] - p[5] + p[5] / 3}) {
            SpawnTrail(*this, OrbitX(p[1], p[4], Degrees(a)), OrbitYFlat(p[2], p[4], Degrees(a)));
        }
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
