// A heavy blow on one foe that may shock it: eight volleys of streaks and stars strike round the
// target, then it breaks into shards and motes under a widening glow.
#include <cmath>

#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// A height of 2400 thousandths drops 30 each frame, so it reaches zero after 80 frames.
constexpr ParticleGroup kStreaks = {0, 19};     // 3 height (thousandths), 4 its step, 5 direction, 6 speed
constexpr ParticleGroup kStars = {20, 39};      // 3 scale (hundredths), 4 angle, 5 spin, 6 amount
constexpr ParticleGroup kFlares = {50, 499};
// Shard positions are in whole pixels, unlike the hundredths used by streaks and stars.
constexpr ParticleGroup kShards = {3000, 3099}; // whole pixels; 3 size, 4 angle, 5 amount, 6 picture
constexpr ParticleGroup kMotes = {3500, 3999};

constexpr CutMotion kFlareMotion = {.slot = 1, .fade = 14, .unit = 100};
constexpr ScaleSparkLook kMoteLook = {.slot = 6, .scaleDiv = 1000, .fade = -10, .blend = kBlendAdd};
constexpr int kVolleys = 8;

void AddShock(CSpell& s)
{
    // The last argument is 5 × level + 45, so a level 5 spell gives 70.
    s.AddEffect(3, 100, 0, 5 * s.level + 45);
}

void FireVolley(CSpell& s, int tx, int ty)
{
    // Each volley lands up to 120 pixels either side of the target on both axes.
    const int dx = 12000 - GetRand(24000);
    const int dy = 12000 - GetRand(24000);
    const int x = tx * 100 + dx;
    const int y = ty * 100 + dy;
    // Each volley uses one shared point. The star and flares sit 40 pixels above the streak.
    if (int32_t* p = s.SpawnParticle(kStreaks)) {
        p[1] = x;
        p[2] = y;
        p[3] = 2400;
        p[4] = -30;
        p[5] = GetRand(359);
        p[6] = 20000;
    }
    if (int32_t* p = s.SpawnParticle(kStars)) {
        p[1] = x;
        p[2] = y - 4000;
        p[3] = 66;
        p[4] = 0;
        p[5] = 5;
        p[6] = 140;
    }
    for (int n = 0; n < 30; n++) {
        int32_t* p = s.SpawnParticle(kFlares);
        // A full flare group ends the volley's flares early. The streak and star are already
        // placed.
        if (!p) return;
        p[1] = x;
        p[2] = y - 4000;
        p[3] = GetRand(500) + 60;
        p[4] = GetRand(10) + 2;
        p[5] = GetRand(1200) + 300;
        p[6] = -GetRand(30) - 20;
        p[7] = GetRand(180);
        p[8] = GetRand(160) + 320;
    }
}

}  // namespace

CSpell_00721::CSpell_00721(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddShock});
}

int CSpell_00721::Animate(int f)
{
    if (!BeginFrame(f, 96, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/142.png", "img1/Spell/073.png", "img1/Spell/005.png", "img1/Spell/063.png"});
        // One picture goes into both slot 6, used by the motes, and slot 8, used by the target
        // glow.
        LoadSpellImage(6, "img1/Spell/012.png");
        LoadSpellImage(8, "img1/Spell/012.png");
        LoadSpellImage(9, "img1/Spell/302.png");
        LoadSpellImage(10, "img1/Spell/303.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00721.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // The glow gains 6 per frame, reaching 354 at frame 59. From frame 60 it is 900 − 10f: 300 at
    // 60, 0 at 90.
    AddSprite(f >= 60 ? 900 - 10 * f : 6 * f, tx, ty - 40, 1.0, 0, 8);
    // At frame 55 up to 50 shards burst from 30 pixels above the target.
    if (f == 55) {
        for (int n = 0; n < 50; n++) {
            int32_t* p = SpawnParticle(kShards);
            if (!p) break;
            p[1] = tx;
            p[2] = ty - 30;
            p[3] = GetRand(250) + 150;
            p[4] = GetRand(359);
            p[5] = GetRand(255) + 255;
            // The picture slot is 9 plus GetRand(1), one of the pictures loaded into slots 9 and
            // 10.
            p[6] = 9 + GetRand(1);
        }
    }
    for (SkillParticle p : Live(kShards)) {
        SetBlend(kBlendAdd, p[5]);
        DrawStretched(p[1], p[2], p[3] / 100.0, p[3] / 250.0, Degrees(p[4]), p[6]);
        ResetBlend();
        p[0]++;
        // Shards start at 255 to 510 and lose 16 per frame, so all fade within 32 frames.
        p[5] -= 16;
    }
    // Over frames 55 to 64, up to 15 motes spawn each frame within about 240 pixels of the target.
    if (InFrames(f, 55, 64)) {
        for (int n = 0; n < 15; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = (tx - GetRand(480) + 240) * 100;
            p[2] = (ty - GetRand(480) + 200) * 100;
            p[3] = GetRand(3600) + 1200;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(400) + 50;
            p[7] = 0;
        }
    }
    UpdateScaleSparks(*this, kMotes, kMoteLook);
    // From frame 60 the ring grows 0.08 a frame from 5.6 while its amount falls 5 a frame from
    // 255.
    if (f >= 60) {
        AddSprite(555 - 5 * f, tx, ty - 40, 0.08 * (f - 60) + 5.6, 0, 2);
    } else {
        AddSprite(255 - 2 * f, tx, ty - 40, 4.5, 0, 2);
    }
    int32_t& volleys = scratch[99999];
    // Fires every fourth frame until eight volleys have gone. Counting from zero, that covers
    // frames 0 to 28.
    if (f % 4 == 0 && volleys < kVolleys) {
        volleys++;
        FireVolley(*this, tx, ty);
    }
    // The streaks fly off the screen at 200 pixels a frame.
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, 255);
        // The repeat under additive blend doubles the streak's light.
        DrawStretched(p[1] / 100, p[2] / 100, 2.0, p[3] / 1000.0, Degrees(p[5]), 0);
        DrawStretched(p[1] / 100, p[2] / 100, 2.0, p[3] / 1000.0, Degrees(p[5]), 0);
        ResetBlend();
        p[0]++;
        p[1] = static_cast<int32_t>(p[1] + std::cos(Degrees(p[5])) * p[6]);
        p[2] = static_cast<int32_t>(p[2] + std::sin(Degrees(p[5])) * p[6]);
        p[3] += p[4];
    }
    for (SkillParticle p : Live(kStars)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[3] / 100.0, Degrees(p[4]), 3);
        p[0]++;
        // Stars spin 5 degrees per frame and lose 4 of their 140, fading out after 35 frames.
        p[4] += p[5];
        p[6] -= 4;
    }
    UpdateCuts(*this, kFlares, kFlareMotion);
    // The flash is 120 at frame 55 and 12 at frame 64.
    FlashScreen(f, 55, 64, 780 - 12 * f);
    // The shake holds at 20 through frame 29, falls to 1 by frame 49, then rises from 20 at frame
    // 55 to 38 at frame 64.
    if (f <= 29) {
        SetShake(20);
    } else if (f <= 49) {
        SetShake(50 - f);
    } else {
        ShakeScreen(f, 55, 64, 2 * f - 90);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
