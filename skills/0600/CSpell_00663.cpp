// Raises one ally's agility, at the risk of lowering its defence and mind: columns and blades
// of wind rise round it over turning circles.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kBlades = {0, 99};  // pixels: 3 x-scale, 4 y-scale (thousandths), 5 angle (tenths), 6 amount
constexpr ParticleGroup kColumns = {100, 199};

// The chances reach 0 from level 15; the catalogue stops at 5.
void QuickenAtACost(CSpell& s)
{
    // At level 1 entry 14 gains 56 at a chance of 10000, while entries 11 and 13 each lose 60 at a
    // chance of 140.
    s.AddEffect(14, 52 + 4 * s.level, 0, 0);
    s.effects[14].chance = 10000;
    for (int entry : {11, 13}) {
        s.effects[entry].amount += -52 - 8 * s.level;
        s.effects[entry].chance = 150 - 10 * s.level;
    }
}

void QuickenMoreAtACost(CSpell& s)
{
    // The raise is a flat 150 at any level, and the cost on entries 11 and 13 is 40 smaller than
    // in the ally version: -20 at level 1.
    s.AddEffect(14, 150, 0, 0);
    s.effects[14].chance = 10000;
    for (int entry : {11, 13}) {
        s.effects[entry].amount += -12 - 8 * s.level;
        s.effects[entry].chance = 150 - 10 * s.level;
    }
}

}  // namespace

CSpell_00663::CSpell_00663(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = QuickenAtACost, .foeEntries = QuickenMoreAtACost});
}

int CSpell_00663::Animate(int f)
{
    if (!BeginFrame(f, 70, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/131.png", "img1/Spell/305.png", "img1/Spell/009.png", "img1/Spell/052.png",
                         "img1/Spell/054.png", "img1/Spell/300.png", "img1/Spell/301.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00663.wav");
    }
    // Fades in 10 a frame through frame 49, then runs from 240 at frame 50 down 12 a frame to 0 at
    // frame 70.
    SetBlend(kBlendAdd, f < 50 ? 10 * f : 840 - 12 * f);
    // Two flattened circles, each a third as tall as it is wide, turn 4 and 3 degrees a frame.
    DrawTransformed(tx, ty, 0.3, 0.1, Degrees(4 * f), 0, false);
    DrawTransformed(tx, ty - 20, 0.45, 0.15, Degrees(3 * f), 0, false);
    SetBlend(kBlendAdd, f < 60 ? 10 * f : 1440 - 24 * f);
    DrawTransformed(tx, ty, 0.45, 0.15, 0, 2, false);
    DrawTransformed(tx, ty, 0.45, 0.15, 0, 2, false);
    ResetBlend();
    RunSteadyGlints(*this, {1100, 1199}, f, 5);
    // One column every fourth frame from frame 0 to 40 gives eleven in all.
    if (f <= 40 && f % 4 == 0) SpawnColumn(*this, kColumns, 100);
    UpdateColumns(*this, kColumns, 3);
    if (InFrames(f, 5, 40)) {
        if (int32_t* w = SpawnParticle(kBlades)) {
            w[1] = tx;
            w[2] = ty;
            // The scales are in thousandths; the angle is a negative count of tenths, so a blade
            // leans between about -54 and -126 degrees.
            w[4] = GetRand(600) + 100;
            w[3] = GetRand(800) + 200;
            w[5] = -GetRand(720) - 540;
            w[6] = 320;
        }
    }
    for (SkillParticle p : Live(kBlades)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 1000.0, TenthDegrees(p[5]), 1);
        ResetBlend();
        p[0]++;
        // The x-scale shrinks to 100/110 each frame, while the amount starts at 320 and falls 10 a
        // frame, reaching 0 after 32 frames.
        p[3] = p[3] * 100 / 110;
        p[6] -= 10;
    }
    DrawSpinningRingStack(*this, f, 30, 0.9, 0.3, 4);
    // The shake is 12 at frame 0 and falls by one every three frames.
    ShakeScreen(f, 0, 35, (36 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
