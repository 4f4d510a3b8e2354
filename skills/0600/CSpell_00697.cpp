// A sure spirit blow on one foe that may cancel each of its raised stats: a blade sweeps down
// through the point above it, shards and debris burst under an aura and a ring.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kShards = {100, 199};
constexpr ParticleBurst kDebris = {
    {200, 499}, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kShardRolls = {
    kShards, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200), Fixed(0)},
    1,
};

// The blade flies along one fixed heading (radians); its point in hundredths is kept in two
// words, set on the load frame 800 pixels back from the point above the target.
constexpr double kBladeHeading = 1.745329;
constexpr int kBladeX = 99999;
constexpr int kBladeY = 99998;

}  // namespace

CSpell_00697::CSpell_00697(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// Each raised stat of the target is cancelled on its own roll; lowered ones cost no roll.
void CSpell_00697::OnImpact()
{
    if (!battle) return;
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (!target) return;
    for (int entry = 10; entry <= 16; entry++) {
        if (target->status[entry].value < 1) continue;
        if (GetRand(99) < 4 * level + 20) target->status[entry].value = 0;
    }
}

int CSpell_00697::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/149.png");
        LoadSpellImage(3, "img1/Spell/178.png");
        LoadSpellImage(4, "img1/Spell/295.png");
        LoadSpellImage(5, "img1/Spell/289.png");
        LoadSpellImage(6, "img1/Spell/288.png");
        LoadSpellImage(7, "img1/Spell/294.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00697.wav");
        scratch[kBladeX] = static_cast<int32_t>(tx * 100 - 80000 * std::cos(kBladeHeading));
        scratch[kBladeY] = static_cast<int32_t>((ty - 40) * 100 - 80000 * std::sin(kBladeHeading));
    }
    if (InFrames(f, 10, 59)) AddSprite(500 - 10 * f, tx, ty - 40, 2.5 + 0.01 * (f - 10), 0, 7);
    if (f == 18) SpawnParticles(kDebris, 80, tx * 100, ty * 100);
    UpdateSparks(*this, kDebris.group, {.slot = 5, .fade = 15});
    ResetBlend();
    if (InFrames(f, 10, 59)) AddSprite(305 - 5 * f, tx, ty - 40, 4 + 0.03 * (f - 10), 0, 6);
    if (InFrames(f, 10, 49)) {
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int n = 0; n < 4; n++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
        ResetBlend();
    }
    if (f == 14) SpawnParticles(kShardRolls, 30, tx, ty - 40);
    UpdateCuts(*this, kShards, {.slot = 0, .unit = 1});
    if (InFrames(f, 10, 29)) {
        int32_t& x = scratch[kBladeX];
        int32_t& y = scratch[kBladeY];
        SetBlend(kBlendAdd, 255);
        DrawStretched(x / 100, y / 100, 1.6, 2.4 - 0.03 * f, kBladeHeading, 3);
        ResetBlend();
        x = static_cast<int32_t>(x + 12000 * std::cos(kBladeHeading));
        y = static_cast<int32_t>(y + 12000 * std::sin(kBladeHeading));
    }
    FlashScreen(f, 10, 25, 260 - 10 * f);
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
