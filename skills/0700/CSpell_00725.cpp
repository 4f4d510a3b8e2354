// A spirit strike on one foe that its defence does nothing against: pillars of light fall round
// the target, then a column, a flare and a ring break over it. A caster in special state 38
// strikes with magic instead.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kSparks = {100, 499};
constexpr ParticleGroup kPillars = {1200, 1499};  // 3 y speed, 4 width, 5 height (thousandths), 6 amount, 7 angle

constexpr StrikeColumnLook kColumn = {.from = 25, .columnBase = 1100, .columnFall = 20, .columnScale = 6,
                                      .columnShrink = 0.2, .flareBase = 600, .ringBase = 5, .ringGrowth = 0.015};

// Without an acting unit, or with its state 38 below 1, the spell keeps the coefficients it was
// filled with.
void MagicUnderState38(CSpell& s)
{
    CUnit* caster = s.Actor();
    if (!caster || caster->status[38].value < 1) return;
    SetCoefficients(s, 0, 150, 0, 0);
}

}  // namespace

CSpell_00725::CSpell_00725(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = MagicUnderState38});
}

int CSpell_00725::Animate(int f)
{
    if (!BeginFrame(f, 70, 20)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/314.png", "img1/Spell/271.png", "img1/Spell/025.png", "img1/Spell/071.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00725.wav");
    }
    const int tx = GetTargetScreenX();
    DrawStrikeColumn(*this, f, kColumn);
    // Sparks start on frame 25, together with the column, flash and shake. Their amount grows with
    // the frame: at frame 25 each gets 425 plus a random part of up to 675.
    if (InFrames(f, 25, 34)) {
        for (int n = 0; n < 8; n++) {
            int32_t* p = SpawnParticle(kSparks);
            if (!p) break;
            p[1] = (tx - GetRand(240) + 120) * 100;
            p[2] = GetRand(600) * 100;
            p[3] = GetRand(800) + 400;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = 15 * f + GetRand(25 * f + 50) + 50;
            p[7] = GetRand(120) + 200;
        }
    }
    UpdateFadingSparks(*this, kSparks, 1);
    if (f <= 12) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kPillars);
            if (!p) break;
            // The spawn band widens by 10 pixels on each side per frame. At frame 0 it runs from
            // tx - 100 to tx + 100; at frame 12 it runs from tx - 220 to tx + 220.
            p[1] = (tx + 10 * f - GetRand(20 * f + 200) + 100) * 100;
            p[2] = 30000;
            // With no vertical speed a pillar stays at y 300 and only changes shape.
            p[3] = 0;
            p[4] = GetRand(1000) + 280;
            p[5] = 10000;
            p[6] = GetRand(150) + 100;
            p[7] = GetRand(20) - 10;
        }
    }
    for (SkillParticle p : Live(kPillars)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 0);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        // The width loses about an eighth and 3 more each frame, and the new width, scaled up, is
        // added to the height, so a pillar grows taller as it narrows. A width of 1000 becomes
        // 922, then 850, while the height goes from 10000 to 10980, then 11884.
        p[4] = p[4] * 100 / 108 - 3;
        p[5] += p[4] * 100 / 94;
        if (p[4] < 0) p[0] = 0;
    }
    // The flash amount falls from 150 at frame 25 to 10 at frame 39; the shake falls from 20 to 1
    // over frames 25 to 44.
    FlashScreen(f, 25, 39, 400 - 10 * f);
    ShakeScreen(f, 25, 44, 45 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
