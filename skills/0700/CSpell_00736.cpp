// Nether on one foe with shock, fear and instant death: a seal turns over the target while motes
// close in on it, then a glow breaks out throwing sparks.
#include <cmath>

#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 1, 2 centre; 3 radius, 4 angle, 5 scale, 6 shrink, 7 amount,
                                           // 8 the amount from frame 29, 9 its fall from frame 30
constexpr ParticleGroup kSparks = {1000, 1099};

constexpr ShardLook kSparkLook = {.blend = kBlendAdd, .slot = 7, .slowDen = 120, .fade = 15};

void ShockFearAndDeath(CSpell& s)
{
    // These chances do not depend on the level: 100, 100 and 80.
    s.AddEffect(3, 100, 0, 100);
    s.AddEffect(4, 12000, 0, 100);
    s.AddEffect(6, 100, 0, 80);
}

}  // namespace

CSpell_00736::CSpell_00736(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = ShockFearAndDeath});
}

int CSpell_00736::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(4, "img1/Spell/106.png");
        LoadSpellImage(7, "img1/Spell/057.png");
        LoadSpellImage(8, "img1/Spell/274.png");
        LoadSpellImage(9, "img1/Spell/026.png");
        LoadSpellImage(10, "img1/Spell/032.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00736.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // Through frame 29 the seal turns and grows while it brightens by 20 a frame. From frame 30 it
    // holds still at fixed sizes.
    if (f <= 29) {
        const double turn = Degrees(4 * f);
        SetBlend(kBlendAlpha, 20 * f);
        DrawRotated(tx, ty - 30, 0.01 * f + 1, turn, 9);
        DrawRotated(tx, ty - 30, 0.008 * f + 0.8, turn, 10);
        SetBlend(kBlendAdd, 20 * f);
        DrawRotated(tx, ty - 30, 0.01 * f + 1.2, turn, 8);
        DrawRotated(tx, ty - 30, 0.01 * f + 1.8, Degrees(-3 * f), 8);
    } else {
        SetBlend(kBlendAdd, 20 * f);
        DrawRotated(tx, ty - 30, 1.8, 0, 8);
        DrawRotated(tx, ty - 30, 2.8, 0, 8);
    }
    ResetBlend();
    if (f <= 24) {
        if (int32_t* p = SpawnParticle(kMotes)) {
            p[1] = tx * 100;
            p[2] = ty * 100;
            // Motes start 200 to 400 pixels from the target.
            p[3] = GetRand(20000) + 20000;
            p[4] = GetRand(359);
            p[5] = GetRand(400) + 300;
            p[6] = GetRand(4) + 2;
            p[7] = 1;
            p[8] = GetRand(60) + 120;
            p[9] = GetRand(2) + 4;
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        const double angle = Degrees(p[4]);
        const int px = OrbitX(p[1], p[3], angle) / 100;
        const int py = OrbitY(p[2], p[3], angle) / 100;
        SetBlend(kBlendAdd, p[7]);
        if (f < 30) {
            DrawRotated(px, py, p[5] / 1000.0, 0, 7);
            p[0]++;
            // Radius and scale both shrink by 2% to 6% a frame. A mote shrinking by 4% keeps about
            // three eighths of its radius after 25 frames.
            p[3] = p[3] * 100 / (p[6] + 100);
            p[5] = p[5] * 100 / (p[6] + 100);
            p[7] += 6;
            // On frame 29 the amount jumps to its stored 120 to 180. From frame 30 the amount
            // falls by 4 to 6 a frame, and the mote is drawn at twice the scale with its radius no
            // longer changing.
            if (f == 29) p[7] = p[8];
        } else {
            DrawRotated(px, py, p[5] / 500.0, 0, 7);
            p[0]++;
            p[7] -= p[9];
        }
        ResetBlend();
    }
    // The glow starts at 255 on frame 30 and is gone by about frame 62, growing by 0.045 a frame
    // from scale 4.5.
    if (f >= 30) AddSprite(495 - 8 * f, tx, ty - 30, 0.045 * (f - 30) + 4.5, 0, 4);
    if (f == 30) SpawnShards(*this, kSparks, 80, tx * 100, ty * 100, Rand(2000, 4000), Rand(5, 50), 30);
    UpdateShards(*this, kSparks, kSparkLook);
    // The flash falls from 100 to 10 over frames 30 to 39; the shake falls from 12 at frame 30 to
    // 2 at frame 49.
    FlashScreen(f, 30, 39, 400 - 10 * f);
    ShakeScreen(f, 30, 49, (50 - f) / 2 + 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
