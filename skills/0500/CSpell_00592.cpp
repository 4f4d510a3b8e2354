// Wind over the whole foe side, silencing: a fan of blades opens from the middle of the field
// over a spinning disc, sparks scatter and a glow swells.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSparks = {0, 499};  // as UpdateScaleSparks
constexpr ParticleGroup kFan = {500, 999};   // 3 radius, 4 direction (tenths), 5, 6 scales (thousandths), 7 amount

void Silence(CSpell& s)
{
    // The last argument grows with level, 5 * level + 85, so 100 at level 3.
    s.AddEffect(5, 32000, 0, 5 * s.level + 85);
}

void FoeSilence(CSpell& s)
{
    // Keeps the aux value entry 5 already holds and replaces the rest, with 10 * level + 80 as the
    // last argument.
    s.SetEffect(5, 15000, s.effects[5].aux, 10 * s.level + 80);
}

}  // namespace

CSpell_00592::CSpell_00592(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Silence, .foeEntries = FoeSilence});
}

int CSpell_00592::Animate(int f)
{
    if (!BeginFrame(f, 120, 24)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/227.png");
        LoadSpellImage(1, "img1/Spell/229.png");
        LoadSpellImage(3, "img1/Spell/230.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00592.wav");
        // DrawTurningDisc keeps the disc's size and angle in these two scratch words across
        // frames, so they are reset on frame 0.
        scratch[99999] = 100;
        scratch[99998] = 0;
    }
    // Every fifth frame through 50 a volley of six blades starts 600 tenths (60 degrees) apart,
    // the volley turned by f degrees; eleven volleys, 66 records, fit kFan's 500.
    if (f <= 50 && f % 5 == 0) {
        for (int k = 0; k < 6; k++) {
            int32_t* p = SpawnParticle(kFan);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = 8800;
            p[4] = 600 * k + 10 * f;
            p[5] = 600;
            p[6] = 600;
            p[7] = 480;
        }
    }
    for (SkillParticle p : Live(kFan)) {
        const double angle = TenthDegrees(p[4]);
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, p[6] / 1000.0,
                      angle, 1);
        ResetBlend();
        p[0]++;
        // The radius gains 80 times the age, so faster each frame: 80, then 160, then 240.
        p[3] += 80 * p[0];
        p[5] = p[5] * 108 / 100;
        p[6] = p[6] * 100 / 104;
        p[7] -= 8;
    }
    DrawTurningDisc(*this, f, 1600, 0);
    if (f >= 1 && f <= 79) SpawnFieldSparks(*this, kSparks, f);
    UpdateScaleSparks(*this, kSparks, {.slot = 1});
    // The glow rises 20 a frame to 380 at frame 19, drops to 128 at frame 20 and falls 3 a frame,
    // below 0 from frame 63.
    AlphaSprite(f <= 19 ? 20 * f : 188 - 3 * f, 400, 300, 1 + 0.03 * f, 0, 3);
    FlashScreen(f, 20, 39, 320 - 8 * f);
    ShakeScreen(f, 20, 99, (100 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
