// A song over the whole party: it cures silence and, by two rolls for the whole side, often
// paralysis and heaviness; every front-row member it cured is healed at once. Light rises from
// below while rings pulse on the ground and motes float up.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};
constexpr ParticleGroup kMotes = {100, 499};

constexpr PulsingRingRolls kRingRolls = {200, 120, 40, 40};

// The cures of paralysis and heaviness are rolled once per cast, for the whole side.
void Cure(CSpell& s)
{
    const int chance = 4 * s.level + 60;
    s.AddEffect(5, -1, 0, 10000);
    if (GetRand(99) < chance) s.AddEffect(1, -1, 0, 10000);
    if (GetRand(99) < chance) s.AddEffect(2, -1, 0, 10000);
}

}  // namespace

CSpell_00593::CSpell_00593(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Cure});
}

void CSpell_00593::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;
        const int32_t* landed = battle->landedStatus[slot];
        if (landed[5] >= 0 && landed[1] >= 0 && landed[2] >= 0) continue;
        const int64_t maxHp = unit->stats[StatMaxHp];
        if (unit->hp >= maxHp) continue;
        unit->hp = std::min(unit->hp + maxHp * (5 * level + 35) / 100, maxHp);
    }
}

int CSpell_00593::Animate(int f)
{
    if (!BeginFrame(f, 98, 60)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                         "img1/Spell/102.png", "img1/Spell/110.png", "img1/Spell/146.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00593.wav");
    }
    const int light = f <= 79 ? 8 * f : 255 - 16 * (f - 80);
    AddSprite(light, 400, 800, 2 + 0.04 * f, 3.1415922, 5);
    SetBlend(kBlendAdd, light);
    DrawStretched(400, ty, 2 + 0.02 * f, (2 + 0.02 * f) / 3, 3.1415922, 6);
    ResetBlend();
    if (f <= 45) SpawnPulsingRing(*this, kRings, 400, ty, kRingRolls);
    UpdatePulsingRings(*this, kRings, 8);
    if (f <= 49) {
        const ParticleBurst motes = {
            kMotes, Rand(100, 600), Rand(ty - 70, 80),
            {Rand(2400, 600), Rand(1600, 5400), Rand(1000, 1500), Fixed(0), Rand(0, 3599), Rand(-200, 400),
             Rand(255, 200)},
            1000,
        };
        SpawnParticles(motes, 2, 0, 0);
    }
    UpdateRisingMotes(*this, kMotes, 104, 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
