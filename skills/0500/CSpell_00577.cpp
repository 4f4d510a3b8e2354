// Nature over the whole foe side: two comets curve in shedding sparks and burst into wheels of
// blades. The caster's own ailments and lowered stats are halved at the impact; with ability
// 490 it stores a charge.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kComets = {0, 99};      // 3 heading, 4 speed, 5 scale (thousandths), 6 heading step
constexpr ParticleGroup kSparks = {100, 499};   // 3 heading, 4 speed, 5 scale (thousandths)
constexpr ParticleGroup kBlades = {500, 999};   // 3 radius, 4 angle, 5 drawn angle, 6 picture, 7 y-scale (thousandths)

// Per comet: the frame on which Animate launches it, its start in hundredths of a pixel (it is
// drawn at a hundredth), its heading in degrees, its speed, and the step added to the heading on
// each moving frame.
struct CometStart {
    int frame, x, y, heading, speed, turn;
};
// The second comet starts twelve frames after the first, so its burst comes twelve frames later
// too; the two flash and shake windows below are also twelve frames apart.
constexpr CometStart kCometStarts[2] = {{0, 4000, 30000, 35, 5000, -4}, {12, 40000, 0, 160, 3800, -5}};

void SpawnSparks(CSpell& s, SkillParticle comet, int b)
{
    for (int n = 0; n < 2; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        p[1] = comet[1];
        p[2] = comet[2];
        p[3] = GetRand(359);
        // b is the comet's age, 1 to 29 while it moves, so later sparks are slower and smaller: at
        // b = 1 the speed is 632 plus up to 632 more, and at b = 29 it is 408 plus up to 408.
        p[4] = (640 - 8 * b) + GetRand(640 - 8 * b);
        p[5] = (460 - 7 * b) + GetRand(460 - 7 * b);
    }
}

// Twenty blades of each picture on a ring round the burst, facing along it.
void SpawnWheel(CSpell& s, SkillParticle comet)
{
    for (int j = 0; j < 40; j++) {
        int32_t* p = s.SpawnParticle(kBlades);
        if (!p) return;
        p[1] = comet[1];
        p[2] = comet[2];
        p[3] = 5000;
        p[4] = 18 * j;
        // Since 18 × 20 is 360, blade j and blade j + 20 share a place on the ring, and the second
        // picture is turned a further 180 degrees so the pair face opposite ways.
        p[5] = 18 * j + 90 + (j / 20) * 180;
        p[6] = 2 + j / 20;
        p[7] = 1000;
    }
}

}  // namespace

CSpell_00577::CSpell_00577(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00577::OnImpact()
{
    if (CUnit* caster = Actor()) {
        for (int entry = 0; entry <= 6; entry++) {
            int32_t& v = caster->status[entry].value;
            // Integer halving truncates toward zero, so an ailment of 1 drops to 0 and a lowered
            // stat of -3 rises to -1.
            if (v >= 1) v /= 2;
        }
        for (int entry = 10; entry <= 16; entry++) {
            int32_t& v = caster->status[entry].value;
            if (v < 0) v /= 2;
        }
    }
    ChargeByAbility490(*this);
}

int CSpell_00577::Animate(int f)
{
    if (!BeginFrame(f, 98, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/011.png", "img1/Spell/014.png", "img1/Spell/174.png", "img1/Spell/175.png",
                         "img1/Spell/015.png", "img1/Spell/146.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00577.wav");
    }
    for (const CometStart& c : kCometStarts) {
        if (f != c.frame) continue;
        if (int32_t* p = SpawnParticle(kComets)) {
            p[1] = c.x;
            p[2] = c.y;
            p[3] = c.heading;
            p[4] = c.speed;
            p[5] = 1400;
            p[6] = c.turn;
        }
    }
    for (SkillParticle p : Live(kComets)) {
        const int a = p[0];
        // The comet is fully opaque until age 30, then fades 5 a frame from 255 to nothing at age
        // 81 while the two burst pictures grow over it.
        AddSprite(a < 30 ? 255 : 405 - 5 * a, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 0);
        if (a >= 30) {
            AddSprite(500 - 6 * a, p[1] / 100, p[2] / 100, (a - 30) * 0.03 + 1.8, 0, 4);
            AddSprite(210 - 2 * a, p[1] / 100, p[2] / 100, (a - 30) * 0.06 + 1.8, 0, 5);
        }
        p[0]++;
        const int b = p[0];
        // Only the first 29 frames move the comet, bend its heading and shed sparks; speed loses
        // 6% and scale 3% each frame, so it slows into the burst point.
        if (b < 30) {
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            p[3] += p[6];
            p[4] = p[4] * 94 / 100;
            p[5] = p[5] * 97 / 100;
            SpawnSparks(*this, p, b);
        }
        if (b == 30) SpawnWheel(*this, p);
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 96 / 100;
        p[5] = p[5] * 94 / 100;
        // Zeroing the age ends the spark, as the other groups here end their records, once its
        // scale falls below 12 thousandths.
        if (p[5] < 12) p[0] = 0;
    }
    for (SkillParticle p : Live(kBlades)) {
        const double angle = Degrees(p[4]);
        // The amount starts at 660 and loses 10 a frame, so it drops to 255 near age 40 and to
        // zero at age 66.
        SetBlend(kBlendAdd, 660 - 10 * p[0]);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, 2.0, p[7] / 1000.0,
                      Degrees(p[5]), p[6]);
        ResetBlend();
        p[0]++;
        p[7] = p[7] * 95 / 100;
        p[5] += p[6] == 2 ? 1 : -1;
    }
    FlashScreen(f, 30, 41, 280 - 7 * f);
    FlashScreen(f, 42, 61, 238 - 4 * f);
    // The shake runs 10 at frame 30 down to 4 at 41, then jumps back to 10 at 42 and falls to 0 by
    // 61.
    if (f <= 41) {
        ShakeScreen(f, 30, 41, (50 - f) / 2);
    } else {
        ShakeScreen(f, 42, 61, (62 - f) / 2);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
