// Wind magic on every foe that cuts their defence: a storm hangs over the top of the field,
// turning streaks and blades falling out of it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// pixels: 3 x-scale (thousandths), 4 y-scale (hundredths), 5 angle (tenths), 6 turn, 7 life
constexpr ParticleGroup kStreaks = {100, 499};
// pixels: 3 scale (hundredths), 4 angle (degrees), 5 amount, 6 picture
constexpr ParticleGroup kBlades = {0, 99};

void CutDefence(CSpell& s)
{
    // At level 1 entry 11 drops by 36 at a chance of 100.
    s.effects[11].amount += -34 - 2 * s.level;
    s.effects[11].chance = 100;
}

void CutDefenceAndParalyse(CSpell& s)
{
    // Against foes the cut is -25 at level 1 and grows 5 a level, and entry 1 gains 3500 at a
    // chance of 85.
    s.effects[11].amount += -20 - 5 * s.level;
    s.effects[11].chance = 100;
    s.effects[1].amount += 3500;
    s.effects[1].chance = 85;
}

}  // namespace

CSpell_00661::CSpell_00661(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = CutDefence, .foeEntries = CutDefenceAndParalyse});
}

int CSpell_00661::Animate(int f)
{
    if (!BeginFrame(f, 90, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/030.png", "img1/Spell/012.png",
                         "img1/Spell/304.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00661.wav");
    }
    // From frame 60 the amount is 255 and falls 10 a frame, near 0 by frame 85.
    SetBlend(kBlendAdd, f < 60 ? 25 * f : 855 - 10 * f);
    // Both storm pictures sit at (400, -100), above the top edge, and grow 0.02 a frame from 3.6.
    DrawRotated(400, -100, 3.6 + 0.02 * f, 0, 2);
    DrawRotated(400, -100, 3.6 + 0.02 * f, 0, 3);
    ResetBlend();
    if (f <= 49) {
        const ParticleBurst streaks = {
            kStreaks, Fixed(400), Fixed(-100),
            {Rand(330, 500), Rand(250, 500), Rand(0, 3599), RandDown(16, 32), Fixed(500), Fixed(0), Fixed(0)},
            1,
        };
        // Two streaks a frame through frame 49, each starting at the storm's centre.
        SpawnParticles(streaks, 2, 0, 0);
    }
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 100.0, TenthDegrees(p[5]), 4);
        ResetBlend();
        p[0]++;
        // Each frame a streak's y-scale shrinks to 100/103 of itself and its angle turns by its
        // own turn value.
        p[4] = p[4] * 100 / 103;
        p[5] += p[6];
        // Life starts at 500, so a streak lasts about 50 frames before its record is freed.
        p[7] -= 10;
        if (p[7] <= 0) p[0] = 0;
    }
    if (f <= 50) {
        const ParticleBurst blades = {
            kBlades, Rand(300, 200), Fixed(-200),
            {Rand(150, 150), Rand(60, 120), Rand(255, 200), Rand(0, 1), Fixed(0), Fixed(0), Fixed(0)},
            1,
        };
        SpawnParticles(blades, 1, 0, 0);
    }
    for (SkillParticle p : Live(kBlades)) {
        SetBlend(kBlendAdd, p[5]);
        // A blade is drawn 0.4 times as tall as it is wide.
        DrawStretched(p[1], p[2], p[3] / 100.0, p[3] / 250.0, Degrees(p[4]), p[6]);
        ResetBlend();
        p[0]++;
        p[5] -= 20;
    }
    if (f <= 39) {
        // The steady shake of 15 meets ShakeScreen's 55 - f, which also gives 15 at frame 40 and
        // falls to 1 by frame 54.
        SetShake(15);
    } else {
        ShakeScreen(f, 40, 54, 55 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
