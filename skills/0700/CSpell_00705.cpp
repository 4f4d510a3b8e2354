// Spirit on one foe that may kill outright: butterflies spiral in onto the target round a
// turning seal and burst. What it strikes, hit or missed, loses a share of its gauge.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kButterflies = {0, 199, 20};
constexpr ParticleGroup kBurst = {500, 999};  // 3 heading (degrees), 4 speed, 5 scale, 6 angle, 7 amount

// The same look goes to SpawnButterfly and to UpdateButterflies below, so a change here affects
// both how butterflies are spawned and how they are moved and drawn.
constexpr ButterflyLook kLook = {
    .scale = Rand(700, 1000), .divisor = Rand(105, 3), .shrinkDen = 112, .firstSlot = 0, .fadeLate = false};

void AddDeathChance(CSpell& s)
{
    // The last argument rises by four per level: level 1 gives 50 and level 10 gives 86.
    s.AddEffect(6, 24000, 0, 4 * s.level + 46);
}

}  // namespace

CSpell_00705::CSpell_00705(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddDeathChance});
}

void CSpell_00705::OnImpact()
{
    // Without a battle, or with a target slot outside the table, the gauge is left alone rather
    // than indexed out of range.
    if (!battle) return;
    const int slot = battle->targetSlot;
    if (slot < 0 || slot >= kBattleSlots) return;
    int32_t& gauge = battle->gauges[slot];
    // The gauge is multiplied before it is divided, so little precision is lost: 300 falls to 200
    // when battleKind is 0, and to 255 otherwise.
    gauge = battle->battleKind == 0 ? gauge * 2 / 3 : gauge * 17 / 20;
}

int CSpell_00705::Animate(int f)
{
    if (!BeginFrame(f, 110, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/139.png", "img1/Spell/114.png",
                         "img1/Spell/067.png", "img1/Spell/084.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00705.wav");
    }
    const int x = GetTargetScreenX();
    const int y = GetTargetScreenY() - 30;
    if (f <= 49) {
        SetBlend(kBlendAdd, 5 * f);
        // The same picture is drawn twice with additive blend to double its light; the amount
        // reaches 245 at frame 49.
        DrawRotated(x, y, 0.01 * f + 0.4, 0, 5);
        DrawRotated(x, y, 0.01 * f + 0.4, 0, 5);
        ResetBlend();
    }
    const double turn = Degrees(4 * f);
    if (f <= 49) {
        AddSprite(255 - 10 * f, x, y, 0.01 * f + 0.2, turn, 2);
    } else {
        // From frame 50 the seal's amount starts at 400 and falls 7 a frame, while a second
        // picture starts at scale 4 and fades from 320.
        AddSprite(750 - 7 * f, x, y, 0.7, turn, 2);
        AddSprite(820 - 10 * f, x, y, 0.04 * (f - 50) + 4, 0, 3);
    }
    if (f <= 49) SpawnButterfly(*this, kButterflies, kLook);
    UpdateButterflies(*this, kButterflies, f, kLook);
    if (f == 50) {
        for (int n = 0; n < 40; n++) {
            int32_t* p = SpawnParticle(kBurst);
            if (!p) break;
            // The burst is placed at the target's current spot, up to 30 pixels either side and up
            // to 60 above, and is stored in hundredths of a pixel.
            p[1] = (GetTargetScreenX() - GetRand(60) + 30) * 100;
            p[2] = (GetTargetScreenY() - GetRand(60)) * 100;
            p[3] = GetRand(359);
            p[4] = GetRand(5000) + 2000;
            p[5] = GetRand(60) + 5;
            p[6] = GetRand(359);
            p[7] = GetRand(200) + 300;
        }
    }
    for (SkillParticle p : Live(kBurst)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Speed shrinks by a sixth each frame (7000, 5833, 4861) and the amount by 12, so a burst
        // of 500 is dark after about 42 frames.
        p[4] = p[4] * 100 / 120;
        p[7] -= 12;
    }
    FlashScreen(f, 10, 49, 3 * f - 30);
    FlashScreen(f, 50, 64, 550 - 7 * f);
    ShakeScreen(f, 50, 79, (80 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
