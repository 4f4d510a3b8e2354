// Nether along a row of foes that may kill outright: a dark gate opens at the left, bolts run
// out of it across the row shedding embers, and mist streams up behind them.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kBolts = {0, 99};
constexpr ParticleGroup kEmbers = {100, 999};
constexpr ParticleGroup kMist = {1000, 1999};  // 3 vertical speed, 4 scale (hundredths)

void AddDeathChance(CSpell& s)
{
    // The last argument rises by three per level: level 1 gives 33 and level 10 gives 60.
    s.AddEffect(6, 24000, 0, 3 * s.level + 30);
}

}  // namespace

CSpell_00706::CSpell_00706(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddDeathChance});
}

int CSpell_00706::Animate(int f)
{
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/154.png", "img1/Spell/084.png", "img1/Spell/114.png", "img1/Spell/078.png",
                         "img1/Spell/118.png", "img1/Spell/111.png", "img1/Spell/075.png", "img1/Spell/155.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00706.wav");
    }
    const int y = GetTargetScreenY();
    // The gate's amount climbs 10 a frame to 590 at frame 59, then drops to 255 at frame 60 and
    // falls 12 a frame from there.
    AddSprite(f <= 59 ? 10 * f : 255 - 12 * (f - 60), -200, y, 0.05 * f + 3, 0, 1);
    SetBlend(kBlendAdd, 320 - 12 * f);
    DrawStretched(70, y - 60, (0.3 * f + 12) / 2.5, 0.5 * f + 10, 0, 2);
    ResetBlend();
    SetBlend(kBlendAdd, 320 - 6 * f);
    DrawTransformed(70, y - 60, 0.8, 2.0, Degrees(12 * f), 7);
    ResetBlend();
    SetBlend(kBlendAlpha, f <= 69 ? 255 : 255 - 25 * (f - 70));
    // The second draw is 1.2 times the first in both directions with a faint additive amount of
    // 64, and both widen over the first 10 frames.
    DrawStretched(50, y - 60, f < 10 ? 0.04 * f : 0.4, 1.2, 0, 0);
    SetBlend(kBlendAdd, f <= 69 ? 64 : 64 - 6 * (f - 70));
    DrawStretched(50, y - 60, f < 10 ? 0.048 * f : 0.48, 1.44, 0, 0);
    ResetBlend();
    UpdateEmbers(*this, kEmbers, 107);
    // One bolt every fifth frame up to 35 gives eight bolts, starting 50 pixels in and spread from
    // 100 below the target's y to 219 above it.
    if (f <= 39 && f % 5 == 0) {
        if (int32_t* p = SpawnParticle(kBolts)) {
            p[1] = 5000;
            p[2] = (GetTargetScreenY() - GetRand(320) + 100) * 100;
            p[3] = 4000;
            p[4] = 0;
            p[7] = 200;
            p[8] = 500;
        }
    }
    UpdateBolts(*this, kBolts, kEmbers, true);
    if (f <= 56) {
        for (int n = 0; n < 4; n++) {
            int32_t* p = SpawnParticle(kMist);
            if (!p) break;
            p[1] = GetRand(200) * 100;
            p[2] = (GetTargetScreenY() - GetRand(320) + 100) * 100;
            // The negative speed makes mist rise; its range grows with the frame, from 100 to 299
            // at frame 0 up to 100 to 747 at frame 56.
            p[3] = -GetRand(8 * f + 200) - 100;
            p[4] = GetRand(35) + 5;
        }
    }
    for (SkillParticle p : Live(kMist)) {
        // Mist is removed once its age passes 49, so its last draw has an amount of 255 minus 196,
        // which is 59.
        AddSprite(255 - 4 * p[0], p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 6);
        p[0]++;
        p[2] += p[3];
        p[3] = p[3] * 100 / 105;
        // Speed and scale shrink by integer division each frame: a scale of 40 goes to 37 and then
        // 34.
        p[4] = p[4] * 100 / 107;
        if (p[0] > 49) p[0] = 0;
    }
    FlashScreen(f, 0, 19, 140 - 7 * f);
    // The shake starts at 20 and reaches 0 by frame 59.
    ShakeScreen(f, 0, 59, (60 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
