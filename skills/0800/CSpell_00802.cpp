// Nether over every foe that never misses: markers flare up across the screen, a blade sweeps
// through each, and each bursts into shards and sparks under a pulsing shake.
#include <cmath>

#include "Kit.h"
#include "skills/0800/PartySpells0800.h"

namespace {

// At most 14 markers spawn, so their bursts need up to 420 shards and 168 sparks, within the 800
// and 1000 slots given.
constexpr ParticleGroup kMarkers = {5000, 5099};
constexpr ParticleGroup kBlades = {5100, 5199};
constexpr ParticleGroup kShards = {5200, 5999};
constexpr ParticleGroup kSparks = {6000, 6999};

void SpawnBlade(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kBlades);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    // The blade starts 2000 px out and closes by 200 px a frame, so it reaches the marker about
    // when the marker bursts at age 10.
    p[3] = 200000;
    p[4] = GetRand(50) - 25;
    // Half the blades come in from the opposite side, their angle turned by 180 degrees.
    if (GetRand(1) == 1) p[4] += 180;
    p[5] = -20000;
    p[6] = 100;
}

void SpawnShard(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kShards);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = GetRand(400) + 50;
    p[4] = GetRand(10) + 2;
    p[5] = GetRand(1200) + 300;
    // Length starts at 300..1500 and falls by 60..89 a frame; for example, 300 at -60 drops below
    // zero on the sixth update, which ends the shard.
    p[6] = -GetRand(30) - 60;
    p[7] = GetRand(359);
    p[8] = GetRand(200) + 400;
}

void SpawnSpark(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kSparks);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = GetRand(359);
    p[4] = GetRand(4000) + 2000;
    p[5] = GetRand(50) + 5;
    p[6] = GetRand(359);
    p[7] = GetRand(200) + 300;
}

// The shake pulses every six frames from frame 10, each falling by 4 a frame, then eases out.
int ShakeAt(int f)
{
    int b = 0;
    if (InFrames(f, 10, 15)) b = 32 - 2 * f;
    else if (InFrames(f, 16, 21)) b = 48 - 2 * f;
    else if (InFrames(f, 22, 27)) b = 60 - 2 * f;
    else if (InFrames(f, 28, 33)) b = 72 - 2 * f;
    else if (InFrames(f, 34, 39)) b = 84 - 2 * f;
    else if (InFrames(f, 40, 45)) b = 96 - 2 * f;
    else if (InFrames(f, 46, 57)) b = 58 - f;
    // The value is doubled: f = 10 gives 24, f = 15 gives 4, f = 16 jumps back to 32, and the last
    // stretch falls from 24 to 2 by f = 57; outside frames 10..57 it is 0.
    return 2 * b;
}

}  // namespace

CSpell_00802::CSpell_00802(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00802::Animate(int f)
{
    if (!BeginFrame(f, 80, 46)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/178.png");
        LoadSpellImage(5, "img1/Spell/089.png");
        LoadSpellImage(6, "img1/Spell/133.png");
        LoadSpellImage(7, "img1/Spell/090.png");
        LoadSpellImage(8, "img1/Spell/046.png");
        LoadSpellSound(0, "bgm3/SE/Spell/00802.wav");
    }
    // A marker every third frame through 39 gives 14 markers at random screen points, in
    // hundredths of a pixel.
    if (f <= 39 && f % 3 == 0) {
        if (int32_t* p = SpawnParticle(kMarkers)) {
            p[1] = GetRand(800) * 100;
            p[2] = GetRand(600) * 100;
        }
    }
    for (SkillParticle p : Live(kMarkers)) {
        const int age = p[0];
        // From age 10 on, two sprites fade by 10 per age: the first is gone by age 22, and the
        // second, growing by 0.1 scale per age, is gone by age 30.
        if (age >= 10) {
            AddSprite(220 - 10 * age, p[1] / 100, p[2] / 100, 2.0, 0, 6);
            AddSprite(300 - 10 * age, p[1] / 100, p[2] / 100, 2 + 0.1 * (age - 10), 0, 8);
        }
        if (age == 1) SpawnBlade(*this, p[1], p[2]);
        if (age == 10) {
            for (int k = 0; k < 30; k++) SpawnShard(*this, p[1], p[2]);
            for (int k = 0; k < 12; k++) SpawnSpark(*this, p[1], p[2]);
        }
        p[0]++;
    }
    for (SkillParticle p : Live(kBlades)) {
        const double angle = Degrees(p[4]);
        SetBlend(kBlendAdd, 255);
        // x goes through OrbitX while y uses the plain sine of the same radius; once p[3] passes
        // zero it turns negative and the blade carries on past the marker.
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, static_cast<int>(std::sin(angle) * p[3] + p[2]) / 100,
                      p[6] / 60.0, p[6] / 30.0, angle, 4);
        ResetBlend();
        p[0]++;
        p[3] += p[5];
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 7);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    for (SkillParticle p : Live(kShards)) {
        SetBlend(kBlendAdd, p[8]);
        DrawStretched(p[1] / 100, p[2] / 100, p[3] / 840.0, p[5] / 1000.0, Degrees(p[7]), 5);
        ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    ShakeScreen(f, 0, 79, ShakeAt(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
