// Wind over the whole foe side: blossoms open one after another over the field and scatter
// their petals. The ailments the foes it hits already carry grow worse.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kBlossoms = {0, 99};  // whole pixels
constexpr ParticleGroup kPetals = {2000, 2499};

constexpr ShardLook kPetalLook = {.blend = kBlendAlpha, .slot = 1, .slowDen = 110, .fade = 9};

}  // namespace

CSpell_00712::CSpell_00712(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// Paralysis grows more slowly than the other ailments.
void CSpell_00712::OnImpact()
{
    if (!battle) return;
    for (int slot = 0; slot < kBattleSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        // Missing units and units the spell did not hit are skipped.
        if (!unit || battle->hitFlags[slot] < 1) continue;
        for (int entry = 0; entry <= 5; entry++) {
            int32_t& value = unit->status[entry].value;
            // Only ailments a unit already carries grow; values below 1 stay as they are.
            if (value < 1) continue;
            // Integer division means a value of 20 becomes 22 for entry 1 and 25 for the others;
            // values under 8 for entry 1, and under 4 for the rest, do not grow.
            value += entry == 1 ? value / 8 : value / 4;
        }
    }
}

int CSpell_00712::Animate(int f)
{
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/271.png", "img1/Spell/187.png", "img1/Spell/272.png", "img1/Spell/071.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00712.wav");
    }
    // One blossom every fifth frame from 0 to 50 gives eleven blossoms, placed in x from 100 to
    // 699 and y from 160 to 479.
    if (f <= 50 && f % 5 == 0) {
        if (int32_t* p = SpawnParticle(kBlossoms)) {
            p[1] = GetRand(600) + 100;
            p[2] = GetRand(320) + 160;
        }
    }
    for (SkillParticle p : Live(kBlossoms)) {
        AddSprite(320 - 12 * p[0], p[1], p[2], 0.5, 0, 0);
        AddSprite(320 - 24 * p[0], p[1], p[2], 0.05 * p[0] + 2, 0, 3);
        SetBlend(kBlendAdd, 320 - 16 * p[0]);
        DrawStretched(p[1], p[2], 4.0, 3 - 0.15 * p[0], 0, 2);
        ResetBlend();
        p[0]++;
        // The age is checked after the increment, so each blossom scatters its 24 petals only
        // once; its position is multiplied by 100 because petals are kept in hundredths.
        if (p[0] == 2) SpawnShards(*this, kPetals, 24, 100 * p[1], 100 * p[2], Rand(500, 2500), Rand(5, 70));
    }
    UpdateShards(*this, kPetals, kPetalLook);
    // The flash rises from 0 at frame 10 to 147 at frame 69, then the white flash falls from 300
    // at frame 70 to 15 at frame 89.
    FlashScreen(f, 10, 69, 5 * (f - 10) / 2, GetColor(255, 55, 255));
    FlashScreen(f, 70, 89, 300 - 15 * (f - 70));
    ShakeScreen(f, 0, 69, 8);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
