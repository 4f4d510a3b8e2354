// Hands one ally the next turn: discs turn under it, columns rise, petals open and four rings
// climb over it.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kPetals = {0, 99};     // 1, 2 pixels, 3, 4 scales (thousandths), 5 angle (tenths), 6 amount
// Column records hold 1, 2 position in hundredths of pixels, 3 the step added to 2 each frame, 4,
// 5 scales (thousandths) and 6 amount, as UpdateColumns reads them.
constexpr ParticleGroup kColumns = {100, 199};

}  // namespace

CSpell_00588::CSpell_00588(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00588::OnImpact()
{
    if (!battle || !battle->GetUnit(battle->targetSlot)) return;
    // Sets the gauge outright rather than adding to it, 10000 per level, so level 3 gives 30000;
    // with no unit in the target slot nothing changes.
    battle->gauges[battle->targetSlot] = 10000 * level;
}

int CSpell_00588::Animate(int f)
{
    if (!BeginFrame(f, 70, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/225.png", "img1/Spell/226.png", "img1/Spell/060.png", "img1/Spell/158.png",
                         "img1/Spell/035.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00588.wav");
    }
    // Amount climbs 10 a frame to 490 at frame 49, restarts at 240 on frame 50 and falls 12 a
    // frame to 0 at frame 70.
    SetBlend(kBlendAdd, f <= 49 ? 10 * f : 240 - 12 * (f - 50));
    DrawTransformed(tx, ty, 0.3, 0.1, Degrees(4 * f), 0);
    DrawTransformed(tx, ty - 20, 0.45, 0.15, Degrees(3 * f), 0);
    ResetBlend();
    // The glow is gone from frame 60: its amount falls to 0 there and below after.
    SetBlend(kBlendAdd, f <= 59 ? 10 * f : 240 - 24 * (f - 50));
    DrawTransformed(tx, ty, 0.45, 0.15, 0, 2);
    DrawTransformed(tx, ty, 0.45, 0.15, 0, 2);
    ResetBlend();
    // One column on frames 0, 4, ... 40, eleven in all.
    if (f <= 40 && f % 4 == 0) SpawnColumn(*this, kColumns, 100);
    UpdateColumns(*this, kColumns, 3);
    if (f >= 5 && f <= 40) {
        if (int32_t* p = SpawnParticle(kPetals)) {
            p[1] = tx;
            p[2] = ty;
            p[3] = GetRand(600) + 100;
            p[4] = GetRand(800) + 200;
            p[5] = 360 - GetRand(720);
            p[6] = 320;
        }
    }
    for (SkillParticle p : Live(kPetals)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 1000.0, TenthDegrees(p[5]), 1);
        ResetBlend();
        p[0]++;
        // Width shrinks to 100/110 each frame in integer steps, e.g. 600, 545, 495.
        p[3] = p[3] * 100 / 110;
        p[6] -= 10;
    }
    DrawRisingRings(*this, f, tx, ty, 30, 0.9, 0.3, 4);
    // Strength falls from 12 at frame 0 to 0 by frame 34, as the division rounds down.
    ShakeScreen(f, 0, 35, (36 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
