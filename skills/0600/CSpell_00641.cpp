// Cold on every foe: the common light rises while two currents sweep the field, leaving
// droplets, spray and splashes that throw up columns of water.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// The five groups fill records 100 to 1499 back to back, without overlap.
constexpr ParticleGroup kCurrents = {100, 109};   // 3 speed, 4 heading (tenths), 5 turn
constexpr ParticleGroup kDroplets = {110, 499};   // 3 angle (degrees), 4 size, 5 amount
constexpr ParticleGroup kSpray = {500, 999};      // 3 heading (degrees), 4 speed, 5 lift, 6 scale, 7 amount
constexpr ParticleGroup kSplashes = {1000, 1099};  // 3 size, 4 amount
constexpr ParticleGroup kColumn = {1100, 1499};   // 3 speed, 4 heading (degrees), 5 scale, 6 amount

// Spray from currents and from splashes shares one layout; callers pick only the count and the
// speed, lift and scale rolls.
void SpawnSpray(CSpell& s, int count, int x, int y, const ParticleRoll& speed, const ParticleRoll& lift,
                const ParticleRoll& scale)
{
    const ParticleBurst spray = {
        kSpray, RandDown(3000, 6000), RandDown(3000, 6000),
        {Rand(0, 359), speed, lift, scale, Rand(200, 200), Fixed(0), Fixed(0)},
        1,
    };
    s.SpawnParticles(spray, count, x, y);
}

// Sets the position and a speed of 4800 on a fresh record. When kCurrents has no free record,
// nothing spawns.
void SpawnCurrent(CSpell& s, int x, int y, int heading)
{
    if (int32_t* w = s.SpawnParticle(kCurrents)) {
        w[1] = x;
        w[2] = y;
        w[3] = 4800;
        w[4] = heading;
    }
}

}  // namespace

CSpell_00641::CSpell_00641(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00641::Animate(int f)
{
    const CommonLightRow& light = CommonLightOf(641);
    if (!BeginFrame(f, light.total, light.impact)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/012.png", "img1/Spell/030.png", "img1/Spell/261.png", "img1/Spell/224.png",
                         "img1/Spell/236.png"});
        LoadSpellImage(11, "img1/Spell/022.png");
        LoadSpellImage(12, "img1/Spell/030.png");
        LoadSpellImage(13, "img1/Spell/039.png");
        LoadSpellImage(14, "img1/Spell/032.png");
        LoadSpellImage(15, "img1/Spell/151.png");
        LoadSpellImage(16, "img1/Spell/030.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00641.wav");
        scratch[kLightHeightWord] = kLightStartHeight;
    }
    DrawLightBeamAndCross(*this, f, light);
    DrawLightCore(*this, f, light);
    RunLightFlares(*this, f, light);
    // The two currents start on frame 30 from opposite sides: one at x −120 px heading 0, the
    // other at x 960 px heading 1800 tenths, which is 180 degrees.
    if (f == 30) {
        SpawnCurrent(*this, -12000, 45000, 0);
        SpawnCurrent(*this, 96000, 30000, 1800);
    }
    // The currents are never drawn; they leave their water behind them and run off the field.
    for (SkillParticle p : Live(kCurrents)) {
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        // Every frame, after it has moved, each current drops one droplet and three spray where it
        // now is.
        const ParticleBurst droplet = {
            kDroplets, RandDown(4000, 8000), RandDown(4000, 8000),
            {Rand(0, 359), Rand(20, 30), Fixed(200), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
            1,
        };
        SpawnParticles(droplet, 1, p[1], p[2]);
        SpawnSpray(*this, 3, p[1], p[2], Rand(200, 200), RandDown(0, 2400), Rand(1, 3));
        // A splash is added on every fourth frame of the current's count.
        if (p[0] % 4 == 0) {
            const ParticleBurst splash = {
                kSplashes, RandDown(20000, 40000), RandDown(10000, 20000),
                {Fixed(66), Fixed(360), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
                1,
            };
            SpawnParticles(splash, 1, p[1], p[2]);
        }
    }
    for (SkillParticle p : Live(kDroplets)) {
        const double angle = Degrees(p[3]);
        SetBlend(kBlendAdd, p[5]);
        // Droplets are drawn three times as wide as tall, the first layer at twice the second's
        // size and amount.
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 50.0, p[4] / 150.0, angle, 12, false);
        SetBlend(kBlendAdd, p[5] / 2);
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 100.0, p[4] / 300.0, angle, 11, false);
        ResetBlend();
        p[0]++;
        // Starting from 200, the amount reaches 0 after 40 frames.
        p[5] -= 5;
    }
    for (SkillParticle p : Live(kSpray)) {
        for (int twice = 0; twice < 2; twice++) AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 14);
        p[0]++;
        // Spray moves along its heading, then the lift moves it vertically. Each frame speed loses
        // about 4 percent and lift about 11 percent, rounded toward zero.
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[2] += p[5];
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 112;
        p[7] -= 6;
    }
    for (SkillParticle p : Live(kSplashes)) {
        SetBlend(kBlendAdd, p[4]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 15, false);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 50.0, p[3] / 50.0, 0, 16, false);
        ResetBlend();
        p[0]++;
        // A splash grows 2 a frame from 66 while its amount drops 20 a frame from 360, so it is
        // spent in 18 frames.
        p[3] += 2;
        p[4] -= 20;
        const int age = p[0];
        // Each splash feeds its column while its age is below 12. The first number of the vertical
        // roll drops 2400 per age step, from −400 at age 1 to −10000 at age 5, so later pieces lie
        // higher on screen while their scale 74 − 5·age shrinks.
        if (age < 12) {
            const ParticleBurst column = {
                kColumn, RandDown(2000, 4000), RandDown(2000 - 2400 * age, 4000),
                {Rand(0, 400), Rand(0, 359), Fixed(74 - 5 * age), Fixed(360), Fixed(0), Fixed(0), Fixed(0)},
                1,
            };
            SpawnParticles(column, 1, p[1], p[2]);
        }
        // At age 2 a splash throws one larger burst of 20 spray, with lift rolled from a negative
        // first number.
        if (age == 2) SpawnSpray(*this, 20, p[1], p[2], Rand(100, 100), RandDown(-2000, 2400), Rand(2, 5));
    }
    for (SkillParticle p : Live(kColumn)) {
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 16);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 150.0, 0, 13);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // Column pieces slow by the factor 100/115 each frame and lose 13 amount, so from 360 they
        // are spent after 28 frames.
        p[3] = p[3] * 100 / 115;
        p[6] -= 13;
    }
    return EndCommonLight(*this, f, light);
}
