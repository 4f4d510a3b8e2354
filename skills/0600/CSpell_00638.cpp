// A magic-driven physical blow on every foe that may slow, paralyse and weigh them down:
// figures fly out of the middle of the field, then sparks and wires burst over it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kFigures = {0, 99};  // 3 heading (tenths), 4 speed, 5 turn, 6 scale
constexpr ParticleGroup kSparks = {100, 499};  // as StepShard
// 3 offset, 4 angle (degrees), 5 length, 6 thickness (hundredths), 7 thinning
constexpr ParticleGroup kWires = {1200, 1499};

// These add to the amounts the ability set. At level 5, entry 14's amount falls by 36 with chance
// 100, and entries 1 and 2 gain 4000 and 16000, each with chance 80.
void SlowParalyseAndWeigh(CSpell& s)
{
    s.effects[14].amount += -(4 * s.level + 16);
    s.effects[14].chance = 100;
    s.effects[1].amount += 4000;
    s.effects[1].chance = 80;
    s.effects[2].amount += 16000;
    s.effects[2].chance = 80;
}

// The harder set cuts entry 14 by 20 more (56 at level 5) and gives entry 2 half the increase, but
// all three chances are 60.
void SlowParalyseAndWeighHarder(CSpell& s)
{
    s.effects[14].amount += -(4 * s.level + 36);
    s.effects[14].chance = 60;
    s.effects[1].amount += 4000;
    s.effects[1].chance = 60;
    s.effects[2].amount += 8000;
    s.effects[2].chance = 60;
}

}  // namespace

CSpell_00638::CSpell_00638(int id, int level, CBattleManager* battle)
{
    // Both adjustment sets are handed over here; which one applies is left to FillPartySpell.
    FillPartySpell(*this, id, level, battle, {.entries = SlowParalyseAndWeigh, .foeEntries = SlowParalyseAndWeighHarder});
}

int CSpell_00638::Animate(int f)
{
    if (!BeginFrame(f, 100, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/269.png");
        LoadSpellImage(1, "img1/Spell/295.png");
        LoadSpellImage(3, "img1/Spell/308.png");
        LoadSpellImage(4, "img1/Spell/016.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00638.wav");
    }
    if (InFrames(f, 50, 59)) {
        const int g = f - 50;
        // Sparks burst for frames 50 to 59 from the field's middle, 40000 and 28000 in hundredths
        // of a pixel. Their spread grows by 36 and 72 with each wave.
        const ParticleBurst sparks = {
            kSparks, RandDown(36 * g, 72 * g), RandDown(36 * g, 72 * g),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(4 * f + 50, 4 * f + 50), Rand(200, 120), Fixed(0),
             Fixed(0)},
        };
        SpawnParticles(sparks, 15, 40000, 28000);
    }
    for (SkillParticle p : Live(kSparks)) {
        // Each spark is drawn twice at the same spot and scale: once blended by alpha at half
        // amount, once added at full amount.
        AlphaSprite(p[7] / 2, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 4);
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 4);
        StepShard(p);
    }
    if (f == 50) {
        // Twenty wires spawn once, on the frame the sparks begin.
        const ParticleBurst wires = {
            kWires, Rand(0, 800), Rand(0, 600),
            {Rand(12000, 24000), Rand(0, 359), Fixed(400), Rand(200, 300), Rand(104, 4), Fixed(0), Fixed(0)},
        };
        SpawnParticles(wires, 20, 0, 0);
    }
    for (SkillParticle p : Live(kWires)) {
        const double angle = Degrees(p[4]);
        SetBlend(kBlendAdd, 255);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 100.0, p[6] / 100.0,
                      angle, 3);
        ResetBlend();
        p[0]++;
        // The thickness is multiplied by 100/p[7] each frame. With p[7] = 104, a thickness of 250
        // becomes 240, then 230.
        p[6] = p[6] * 100 / p[7];
    }
    // A figure joins every third frame up to 36, thirteen in all from frame 0, as long as a record
    // is free.
    if (f <= 36 && f % 3 == 0) {
        if (int32_t* w = SpawnParticle(kFigures)) {
            // record is the figure's index from the start of scratch, which is also its index in
            // kFigures since that group starts at 0. At 400 tenths per record, headings are spread
            // 40 degrees apart.
            const int record = static_cast<int>(w - scratch) / kFigures.width;
            w[1] = 40000;
            w[2] = 28000;
            w[3] = 400 * record;
            w[4] = GetRand(800) + 600;
            w[5] = 60 - GetRand(120);
            w[6] = GetRand(120) + 120;
        }
    }
    if (f <= 54) {
        for (SkillParticle p : Live(kFigures)) {
            const double heading = TenthDegrees(p[3]);
            AddSprite(12 * p[0], p[1] / 100, p[2] / 100, p[6] / 330.0, heading, 1);
            AlphaSprite(25 * p[0], p[1] / 100, p[2] / 100, p[6] / 1000.0, heading, 0);
            p[0]++;
            StepAlong(p[1], p[2], heading, p[4]);
            p[3] += p[5];
            // Speed grows by 12 percent a frame and scale by 3 percent, rounded down: a speed of
            // 600 becomes 672, then 752.
            p[4] = p[4] * 112 / 100;
            p[6] = p[6] * 103 / 100;
        }
    }
    // The flash falls from 200 at frame 50 to 10 at frame 69, and the shake from 30 to 1 at frame
    // 79.
    FlashScreen(f, 50, 69, 700 - 10 * f);
    ShakeScreen(f, 50, 79, 80 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
