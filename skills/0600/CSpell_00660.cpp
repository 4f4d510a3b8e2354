// Wind magic on one foe with a deep cut to its defence and a weak paralysis: a vortex closes
// over it and blades fall from it while three gusts throw up sparks.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kBlades = {0, 99};   // pixels: 3 x-scale, 7 y-scale (hundredths), 4 angle, 5 amount, 6 picture
constexpr ParticleGroup kSparks = {500, 999};  // as UpdateScaleSparks

void CutDefenceAndParalyse(CSpell& s)
{
    // At level 1 this adds -50 to entry 11 at a chance of 100, and adds 5000 to entry 1 at a
    // chance of 72, which rises 4 a level.
    s.effects[11].amount += -45 - 5 * s.level;
    s.effects[11].chance = 100;
    s.effects[1].amount += 5000;
    s.effects[1].chance = 68 + 4 * s.level;
}

void CutDefenceAndParalyseHarder(CSpell& s)
{
    // Against foes the cut on entry 11 is 25 smaller at every level (-25 at level 1), but entry 1
    // gets a chance of 100 with 4000 added.
    s.effects[11].amount += -20 - 5 * s.level;
    s.effects[11].chance = 100;
    s.effects[1].amount += 4000;
    s.effects[1].chance = 100;
}

}  // namespace

CSpell_00660::CSpell_00660(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = CutDefenceAndParalyse, .foeEntries = CutDefenceAndParalyseHarder});
}

int CSpell_00660::Animate(int f)
{
    if (!BeginFrame(f, 75, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png", "img1/Spell/030.png",
                         "img1/Spell/106.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00660.wav");
    }
    // For frames 0 to 19 a sprite shrinks from scale 30 by 1.5 a frame onto the point 280 px above
    // the target.
    if (f <= 19) AddSprite(255, tx, ty - 280, 30 - 1.5 * f, 0, 4);
    // Fades in 25 a frame until frame 50, then out 12 a frame; its scale grows 0.06 a frame and
    // holds at 0.6 from frame 10.
    AddSprite(f < 50 ? 25 * f : 255 - 12 * (f - 50), tx, ty - 280, f < 10 ? 0.06 * f : 0.6, 0, 2);
    SetBlend(kBlendAdd, f < 20 ? 0 : f <= 59 ? 25 * f : 255 - 20 * (f - 60));
    DrawRotated(tx + 150, ty - 20, 0.6, 0, 2);
    DrawRotated(tx - 150, ty - 20, 0.6, 0, 2);
    DrawRotated(tx, ty + 20, 0.6, 0, 2);
    ResetBlend();
    // Each frame in this span spawns two blades at the vortex point; when SpawnParticle returns
    // null, that blade is skipped.
    if (InFrames(f, 20, 40)) {
        for (int n = 0; n < 2; n++) {
            const int k = GetRand(2);
            if (int32_t* w = SpawnParticle(kBlades)) {
                w[1] = tx;
                w[2] = ty - 280;
                w[3] = GetRand(10) + 50;
                // Each step of k lowers the angle by 30, and up to 8 more comes off at random.
                w[4] = 124 - 30 * k - GetRand(8);
                w[5] = GetRand(200) + 255;
                w[6] = GetRand(1);
                w[7] = GetRand(160) + 20;
            }
        }
    }
    for (SkillParticle p : Live(kBlades)) {
        SetBlend(kBlendAdd, p[5]);
        DrawStretched(p[1], p[2], p[3] / 100.0, p[7] / 100.0, Degrees(p[4]), p[6]);
        ResetBlend();
        p[0]++;
        // A blade starts at an amount of 255 to 455 and loses 20 a frame.
        p[5] -= 20;
    }
    if (InFrames(f, 20, 49)) {
        const ParticleBurst sparks = {
            kSparks, Fixed(0), Fixed(0),
            {Rand(1200, 12000), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        // Offsets are in hundredths: ±15000 and ±2000 put the three bursts on the three whirls
        // drawn above, 150 px to each side 20 px up and 20 px below the target.
        SpawnParticles(sparks, 3, tx * 100 + 15000, ty * 100 - 2000);
        SpawnParticles(sparks, 3, tx * 100 - 15000, ty * 100 - 2000);
        SpawnParticles(sparks, 3, tx * 100, ty * 100 + 2000);
    }
    UpdateScaleSparks(*this, kSparks, {.slot = 2});
    FlashScreen(f, 20, 31, 320 - 10 * f);
    // The shake is 20 at frame 20 and falls by one every two frames.
    ShakeScreen(f, 20, 59, (60 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
