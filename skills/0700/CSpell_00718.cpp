// The caster's own turn spent to ready the front row: a flower turns under the party with
// petals circling it. The others in front act at once and the caster's leftover MP becomes a
// head start on its next turn. A foe casting it sheds its own lowered stats instead.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kPetals = {0, 999};

int CostFallingWithLevel(int level)
{
    return 35 - level;
}

}  // namespace

CSpell_00718::CSpell_00718(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.ownBaseCost = CostFallingWithLevel});
}

void CSpell_00718::OnImpact()
{
    if (!battle) return;
    CUnit* caster = Actor();
    if (!caster) return;
    const int actor = battle->actorSlot;
    if (actor >= kFrontSlots) {
        for (int entry = 10; entry <= 14; entry++) {
            if (caster->status[entry].value < 0) caster->status[entry].value = 0;
        }
        return;
    }
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (slot == actor || !battle->GetUnit(slot)) continue;
        if (battle->gauges[slot] < kGaugeTurn) battle->gauges[slot] = kGaugeTurn;
    }
    if (caster->mp < 1) return;
    // The gauge keeps the low 32 bits of the product; only an MP in the millions reaches them.
    if (caster->mp > cost) {
        const int64_t raised = int64_t(actionValue) + (caster->mp - cost) * 400;
        actionValue = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(raised)));
    }
    caster->mp = 0;
}

int CSpell_00718::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        scratch[99999] = 0;
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/166.png"});
        // The flower stands under the party whoever was chosen.
        if (battle) battle->targetSlot = 0;
        LoadSpellSound(0, "bgm2/SE/Spell/00718.wav");
    }
    const int ty = GetTargetScreenY();
    DrawTurningCore(*this, f, ty, false);
    RunOrbitingPetals(*this, kPetals, f, ty);
    FlashScreen(f, 40, 99, 5 * (f - 40) / 2, GetColor(200, 50, 255));
    FlashScreen(f, 100, 119, 300 - 15 * (f - 100));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
