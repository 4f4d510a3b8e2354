// Cold on a row of foes: light falls from the sky onto the row and flattens, columns rise along
// the field, and two waves run out sideways throwing glints, drops, splashes and spray.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// The six groups use non-overlapping record ranges from 0 to 1799, so each layer's spawns come
// from its own range.
constexpr ParticleGroup kWaves = {0, 99};        // 3 speed, 4 heading (tenths), 5 turn, 6 size
constexpr ParticleGroup kGlints = {100, 499};    // 3 angle (degrees), 4 size, 5 amount
constexpr ParticleGroup kDrops = {500, 999};     // 3 heading (degrees), 4 speed, 5 lift, 6 scale, 7 amount
constexpr ParticleGroup kSplashes = {1000, 1099};  // 3 size, 4 amount
constexpr ParticleGroup kSprays = {1100, 1499};  // 3 speed, 4 heading (degrees), 5 size, 6 amount
constexpr ParticleGroup kColumns = {1500, 1799};

void SpawnGlint(CSpell& s, int wx, int wy)
{
    if (int32_t* p = s.SpawnParticle(kGlints)) {
        // Positions are in hundredths of a pixel. With GetRand(n) giving 0 to n, 4000 -
        // GetRand(8000) scatters a glint up to 40 pixels either side of the wave.
        p[1] = wx + 4000 - GetRand(8000);
        p[2] = wy + 4000 - GetRand(8000);
        p[3] = GetRand(359);
        p[4] = GetRand(30) + 20;
        p[5] = 200;
    }
}

// A wave's drops fall close round it; a splash's leap higher and slower.
void SpawnDrop(CSpell& s, int x, int y, bool fromSplash)
{
    if (int32_t* p = s.SpawnParticle(kDrops)) {
        p[1] = x + 3000 - GetRand(6000);
        p[2] = y + 3000 - GetRand(6000);
        p[3] = GetRand(359);
        // Splash drops get speed 100 to 200, lift -2000 to -4400 and scale 2 to 7. Wave drops get
        // speed 200 to 400, lift 0 to -2400 and scale 1 to 4.
        if (fromSplash) {
            p[4] = GetRand(100) + 100;
            p[5] = -GetRand(2400) - 2000;
            p[6] = GetRand(5) + 2;
        } else {
            p[4] = GetRand(200) + 200;
            p[5] = -GetRand(2400);
            p[6] = GetRand(3) + 1;
        }
        // An amount of 200 to 400, falling 6 a frame, runs out in at most about 67 frames.
        p[7] = GetRand(200) + 200;
    }
}

void SpawnSplash(CSpell& s, int wx, int wy)
{
    if (int32_t* p = s.SpawnParticle(kSplashes)) {
        p[1] = wx + 6000 - GetRand(12000);
        p[2] = wy + 7000 - GetRand(14000);
        // A splash grows 2 a frame while its amount of 360 falls 20 a frame, so it reaches 0 after
        // 18 frames.
        p[3] = 66;
        p[4] = 360;
    }
}

void SpawnSpray(CSpell& s, int x, int y, int age)
{
    if (int32_t* p = s.SpawnParticle(kSprays)) {
        p[1] = x + 2000 - GetRand(4000);
        // Each spray starts 24 pixels higher per frame of the splash's age and shrinks by 5. Age 1
        // gives size 69 and age 11 gives 19.
        p[2] = y - 2400 * age + 2000 - GetRand(4000);
        p[3] = GetRand(400);
        p[4] = GetRand(359);
        p[5] = 74 - 5 * age;
        p[6] = 360;
    }
}

void RunWaves(CSpell& s, int f, int ty)
{
    if (f == 30) {
        // Headings are in tenths of a degree, so 0 and 1800 send the two waves in opposite
        // directions from x = 400 along the target's row.
        for (int heading : {0, 1800}) {
            if (int32_t* p = s.SpawnParticle(kWaves)) {
                p[1] = 40000;
                p[2] = 100 * ty;
                p[3] = 5000;
                p[4] = heading;
                // The turn is 0, so the heading added each frame leaves each wave on a straight
                // line.
                p[5] = 0;
                p[6] = 56;
            }
        }
    }
    for (SkillParticle p : s.Live(kWaves)) {
        const double angle = Degrees(4 * p[0]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[6] / 100.0, p[6] / 300.0, angle, 0, false);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[6] / 50.0, p[6] / 150.0, angle, 3, false);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        // On every frame each wave leaves one glint and three drops, and it drops a splash on
        // every even age.
        SpawnGlint(s, p[1], p[2]);
        for (int n = 0; n < 3; n++) SpawnDrop(s, p[1], p[2], false);
        if (p[0] % 2 == 0) SpawnSplash(s, p[1], p[2]);
    }
}

void RunWaterLayers(CSpell& s)
{
    for (SkillParticle p : s.Live(kGlints)) {
        const double angle = Degrees(p[3]);
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 50.0, p[4] / 150.0, angle, 2, false);
        s.SetBlend(kBlendAdd, p[5] / 2);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 100.0, p[4] / 300.0, angle, 1, false);
        s.ResetBlend();
        p[0]++;
        // A glint starts at 200 and fades 5 a frame, so it lasts 40 frames.
        p[5] -= 5;
    }
    for (SkillParticle p : s.Live(kDrops)) {
        s.SetBlend(kBlendAdd, p[7]);
        for (int n = 0; n < 2; n++) s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 4);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // A negative lift moves the drop up. The lift shrinks to 100/112 of itself each frame and
        // the speed to 100/104, both truncated by integer division, so the drop slows to a stop.
        p[2] += p[5];
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 112;
        p[7] -= 6;
    }
    // Each splash throws up a spray a frame, every one higher than the last, and once a shower
    // of drops.
    for (SkillParticle p : s.Live(kSplashes)) {
        s.SetBlend(kBlendAdd, p[4]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 5, false);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 50.0, p[3] / 50.0, 0, 6, false);
        s.ResetBlend();
        p[0]++;
        p[3] += 2;
        p[4] -= 20;
        // p[0] has already been stepped, so sprays come at ages 1 to 11, eleven in all. The shower
        // of 20 drops comes once, at age 2.
        if (p[0] < 12) SpawnSpray(s, p[1], p[2], p[0]);
        if (p[0] == 2) {
            for (int n = 0; n < 20; n++) SpawnDrop(s, p[1], p[2], true);
        }
    }
    for (SkillParticle p : s.Live(kSprays)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 6);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 150.0, 0, 3);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // Speed shrinks to 100/115 each frame. The amount of 360 falls 13 a frame and reaches 0
        // after about 28 frames.
        p[3] = p[3] * 100 / 115;
        p[6] -= 13;
    }
}

}  // namespace

CSpell_00656::CSpell_00656(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00656::Animate(int f)
{
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/022.png", "img1/Spell/030.png", "img1/Spell/030.png",
                         "img1/Spell/057.png", "img1/Spell/151.png", "img1/Spell/060.png"});
        // Slots 10, 11 and 13 are loaded by number because the sky light, the falling light and
        // the row patch draw from them. Slot 12 is the slot number passed to UpdateColumns.
        LoadSpellImage(10, "img1/Spell/030.png");
        LoadSpellImage(11, "img1/Spell/012.png");
        LoadSpellImage(12, "img1/Spell/057.png");
        LoadSpellImage(13, "img1/Spell/062.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00656.wav");
    }
    // The sky light brightens 10 a frame to 590 at f = 59, then restarts at 255 at f = 60 and
    // falls 25 a frame.
    AddSprite(f < 60 ? 10 * f : 255 - 25 * (f - 60), 400, -160, 3 + 0.05 * f, 0, 10);
    if (f >= 30) {
        // On the row, slot 10's blend of 300 - 6(f - 30) fades to 0 at f = 80. Slot 13 widens from
        // 6 by 0.05 a frame while its blend of 400 - 10(f - 30) fades to 0 at f = 70.
        const double s = 6 + 0.05 * (f - 30);
        SetBlend(kBlendAlpha, 300 - 6 * (f - 30));
        DrawStretched(400, ty, 2.0, 2 / 3.0, 0, 10);
        ResetBlend();
        SetBlend(kBlendAlpha, 400 - 10 * (f - 30));
        DrawStretched(400, ty, s, s / 3, 0, 13);
        ResetBlend();
    }
    // The light drops onto the row and flattens there.
    if (InFrames(f, 20, 29)) {
        // The falling light starts 800 pixels above the row at f = 20 and drops 80 a frame to 80
        // above it at f = 29. It then squashes from height 3.0 at f = 30 to 0.6 at f = 34.
        AddSprite(255, 400, ty - 800 + 80 * (f - 20), 3.0, 0, 11);
    } else if (InFrames(f, 30, 34)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(400, ty, 3.0, 3 - 0.6 * (f - 30), 0, 11);
        ResetBlend();
    }
    if (InFrames(f, 20, 40)) SpawnFieldColumn(*this, kColumns);
    UpdateColumns(*this, kColumns, 12);
    RunWaves(*this, f, ty);
    RunWaterLayers(*this);
    // The flash falls from 150 at f = 30 to 15 at f = 39, and the shake of 60 - f goes from 30 to
    // 1 over the same span.
    FlashScreen(f, 30, 39, 150 - 15 * (f - 30));
    ShakeScreen(f, 30, 59, 60 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
