// A bite at one foe: two fangs back away from either side of the target and strike through
// it, leaving shards and a cloud of dust. The caster's ability 385 rides on the impact.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kFangs = {0, 99};        // 3 heading, 4 speed, 5 its change, 6 scale, 7 its growth, 8 amount
constexpr ParticleGroup kShards = {100, 499, 20};  // 3 scale, 4 growth, 5 angle, 6 turn; 10..14 the streak
constexpr ParticleGroup kDust = {2000, 2199};    // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr ParticleBurst kDustRolls = {
    kDust, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 3500), Rand(5, 70), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// The headings 250 and 430 degrees point opposite ways. Each fang starts 100 pixels back from the
// target along its heading, stored in hundredths.
void SpawnFangs(CSpell& s, int tx, int ty)
{
    for (int i = 0; i < 2; i++) {
        int32_t* p = s.SpawnParticle(kFangs);
        if (!p) return;
        p[3] = 250 + 180 * i;
        // Speed starts at -4000 and gains 500 a frame before frame 20, so it turns positive after
        // eight steps and the fang reverses toward and through the target.
        p[4] = -4000;
        p[5] = 500;
        p[6] = 100;
        p[7] = 4;
        p[8] = 0;
        p[1] = static_cast<int32_t>((tx - 100 * std::cos(Degrees(p[3]))) * 100);
        p[2] = static_cast<int32_t>((ty - 100 * std::sin(Degrees(p[3]))) * 100);
    }
}

// Eight shards scatter within 60 pixels of the target. The streak length word starts at 120 plus
// up to 30 and drops 4 to 6 a frame.
void SpawnShards(CSpell& s, int tx, int ty)
{
    for (int n = 0; n < 8; n++) {
        int32_t* p = s.SpawnParticle(kShards);
        if (!p) return;
        p[1] = (tx + 60 - GetRand(120)) * 100;
        p[2] = (ty + 60 - GetRand(120)) * 100;
        p[3] = 33 + GetRand(33);
        p[4] = 1 + GetRand(1);
        p[5] = GetRand(359);
        p[6] = 1 + GetRand(2);
        p[10] = 10 + GetRand(30);
        p[11] = 1 + GetRand(2);
        p[12] = 120 + GetRand(30);
        p[13] = -4 - GetRand(2);
        p[14] = GetRand(359);
    }
}

}  // namespace

CSpell_00520::CSpell_00520(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00520::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/048.png", "img1/Spell/049.png", "img1/Spell/050.png", "img1/Spell/051.png",
                         "img1/Spell/045.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00520.wav");
    }
    // The fangs are placed before their pictures load and show nothing on frame 0.
    if (f == 0) SpawnFangs(*this, tx, ty);
    for (SkillParticle p : Live(kFangs)) {
        SetBlend(kBlendAdd, p[8]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 0);
        ResetBlend();
        p[0]++;
        const double heading = Degrees(p[3]);
        p[1] = OrbitX(p[1], p[4], heading);
        p[2] = OrbitY(p[2], p[4], heading);
        // Scale grows 4 hundredths a frame through frame 17, so it reaches about 1.7.
        if (f < 18) p[6] += p[7];
        // On frame 18 the strike slows to a third. After frame 20 the fang fades 5 a frame and its
        // speed is divided by 1.1 each frame.
        if (f == 18) p[4] = p[4] / 3;
        if (f < 20) {
            // Strength climbs 12 a frame, to about 240 by frame 20.
            p[8] += 12;
            p[4] += p[5];
        } else {
            p[8] -= 5;
            p[4] = p[4] * 100 / 110;
        }
    }
    // Shards appear on frame 17, one frame before the fangs slow and the flash starts.
    if (f == 17) SpawnShards(*this, tx, ty);
    for (SkillParticle p : Live(kShards)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        // Shard strength drops 30 a frame from 400, so it reaches 0 near age 13.
        SetBlend(kBlendAdd, 400 - 30 * p[0]);
        DrawRotated(x, y, p[3] / 100.0, Degrees(p[5]), 3);
        DrawRotated(x, y, p[3] / 75.0, 1.5 * Degrees(p[5]), 3);
        SetBlend(kBlendAdd, 255);
        // The streak stops drawing once its length word turns negative, after roughly 20 to 37
        // frames.
        if (p[12] >= 0) {
            for (int n = 0; n < 2; n++) DrawStretched(x, y, p[10] / 100.0, p[12] / 100.0, Degrees(p[14]), 1);
        }
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[10] += p[11];
        p[12] += p[13];
    }
    // Ten dust puffs a frame on frames 20 to 24, fifty in all.
    if (f >= 20 && f <= 24) SpawnParticles(kDustRolls, 10, tx * 100, ty * 100);
    UpdateSparks(*this, kDust, {.slot = 4, .fade = 15});
    FlashScreen(f, 18, 27, 100 - 10 * (f - 18));
    // The shake value falls by 2 a frame, from 32 at frame 18 to 4 at frame 32.
    ShakeScreen(f, 18, 32, (34 - f) * 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
