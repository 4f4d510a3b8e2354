// Nature on one foe, driven by attack: four orbs circle out from above it shedding trails among
// scattered sparks, and the light bursts white; the caster's gauge restarts low.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSparks = {1000, 1499};
constexpr ParticleGroup kOrbs = {0, 99};       // 3 radius, 4 direction (tenths), 5 scale (thousandths), 6 picture
constexpr ParticleGroup kTrails = {100, 999};  // 3 radius, 4 direction (degrees), 5 x-scale, 6 y-scale, 7 picture

void SpawnTrail(CSpell& s, int x, int y, int f, int picture)
{
    if (int32_t* p = s.SpawnParticle(kTrails)) {
        p[1] = x;
        p[2] = y;
        p[3] = 4000;
        p[4] = GetRand(359);
        p[5] = 8 * f + 300;
        p[6] = 4 * f + 150;
        p[7] = picture;
    }
}

void RunOrbs(CSpell& s, int f)
{
    // On frame 0, four orbs start 90 pixels out from a point 40 pixels above the target, at −90,
    // 0, 90 and 180 degrees, each with its own picture 0 to 3.
    if (f == 0) {
        for (int k = 0; k < 4; k++) {
            if (int32_t* p = s.SpawnParticle(kOrbs)) {
                p[1] = s.GetTargetScreenX() * 100;
                p[2] = (s.GetTargetScreenY() - 40) * 100;
                p[3] = 9000;
                p[4] = 900 * k - 900;
                p[5] = 500;
                p[6] = k;
            }
        }
    }
    for (SkillParticle p : s.Live(kOrbs)) {
        const double angle = TenthDegrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        s.AddSprite(255, x / 100, y / 100, p[5] / 1000.0, 0, p[6]);
        p[0]++;
        // Each frame an orb moves 1.5 pixels further out, turns 2.2 degrees and grows by 0.012 of
        // scale.
        p[3] += 150;
        p[4] += 22;
        p[5] += 12;
        // The trail takes the orb's picture plus 10, which is why pictures 10 to 13 are loaded.
        if (p[0] < 100) SpawnTrail(s, x, y, f, p[6] + 10);
    }
    for (SkillParticle p : s.Live(kTrails)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, p[6] / 1000.0,
                        angle, p[7]);
        s.ResetBlend();
        p[0]++;
        p[3] = p[3] * 107 / 100;
        p[5] = p[5] * 110 / 100;
        // With integer division the y-scale of a frame-0 trail runs 150, 136, 123 … and reaches 5
        // after 29 updates; the trail is then retired by clearing its age word.
        p[6] = p[6] * 100 / 110;
        if (p[6] <= 5) p[0] = 0;
    }
}

}  // namespace

CSpell_00691::CSpell_00691(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00691::Animate(int f)
{
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/011.png", "img1/Spell/078.png", "img1/Spell/052.png", "img1/Spell/012.png"});
        LoadSpellImage(10, "img1/Spell/014.png");
        LoadSpellImage(11, "img1/Spell/075.png");
        LoadSpellImage(12, "img1/Spell/053.png");
        LoadSpellImage(13, "img1/Spell/017.png");
        LoadSpellImage(20, "img1/Spell/100.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00691.wav");
    }
    // The last ten frames leave every particle as it stands under the white.
    if (f <= 79) {
        if (f <= 59) SpawnBoxSparks(*this, kSparks, 2, GetTargetScreenX(), GetTargetScreenY(), 80, 40, Fixed(0));
        UpdateScaleSparks(*this, kSparks, {.slot = 20, .fade = -10});
        RunOrbs(*this, f);
    }
    // The flash climbs 8 a frame, from 0 at frame 50 to 232 at frame 79, then drops to 120 at
    // frame 80 and falls 12 a frame to 12 at frame 89.
    FlashScreen(f, 50, 79, 8 * f - 400);
    FlashScreen(f, 80, 89, 1080 - 12 * f);
    // Shake grows with the frame: 0 at the start and 19 by frame 79.
    ShakeScreen(f, 0, 79, f / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
