// Spirit over the whole foe side that may kill outright: wisps fly out of a growing seal and
// fall back through it while butterflies spiral in. Every foe it hits loses a share of its gauge.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kWisps = {0, 499};
constexpr ParticleGroup kButterflies = {250, 499, 20};

constexpr ButterflyLook kLook = {
    .scale = Rand(300, 700), .divisor = Rand(101, 2), .shrinkDen = 105, .firstSlot = 2, .fadeLate = true};

void AddDeathChance(CSpell& s)
{
    s.AddEffect(6, 1000, 0, 4 * s.level + 70);
}

}  // namespace

CSpell_00707::CSpell_00707(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddDeathChance});
}

void CSpell_00707::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        if (battle->hitFlags[slot] < 1) continue;
        int32_t& gauge = battle->gauges[slot];
        gauge = battle->battleKind == 0 ? gauge * 3 / 4 : gauge * 92 / 100;
    }
}

int CSpell_00707::Animate(int f)
{
    if (!BeginFrame(f, 110, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    int32_t& size = scratch[99999];
    if (f == 0) {
        LoadSpellImages({"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/025.png", "img1/Spell/009.png",
                         "img1/Spell/155.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00707.wav");
        size = 10;
    }
    AddSprite(f <= 99 ? 100 : 1100 - 10 * f, 400, 280, size / 100.0, Degrees(8 * f), 4);
    // The seal swells fast at first and then grows slowly.
    if (f <= 30) {
        const int growth = (30 - f) * (30 - f) / 42;
        size += growth >= 2 ? growth : 2;
    } else {
        size += 2;
    }
    if (f <= 30 && f % 6 == 0) SpawnWisps(*this, kWisps, f);
    UpdateWisps(*this, kWisps, true);
    if (f <= 59) SpawnButterfly(*this, kButterflies, kLook);
    UpdateButterflies(*this, kButterflies, f, kLook);
    if (InFrames(f, 45, 74)) {
        SetShake(f - 45);
    } else {
        ShakeScreen(f, 75, 89, 180 - 2 * f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
