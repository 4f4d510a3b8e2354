// Hands one unit of the caster's side a share of the caster's own raised stats: a ring of ten
// lights circles the ally, widening as it climbs.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRing = {500, 999};

}  // namespace

CSpell_00724::CSpell_00724(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// Only raised stats are shared; a target slot left empty by the time the spell lands gets nothing.
void CSpell_00724::OnImpact()
{
    CUnit* caster = Actor();
    CUnit* target = battle ? battle->GetUnit(battle->targetSlot) : nullptr;
    if (!caster || !target) return;
    for (int entry = 10; entry <= 16; entry++) {
        const int32_t v = caster->status[entry].value;
        if (v < 1) continue;
        int32_t& value = target->status[entry].value;
        value = static_cast<int32_t>(std::min<int64_t>(int64_t(value) + (4 * level + 36) * int64_t(v) / 100, 100));
    }
}

int CSpell_00724::Animate(int f)
{
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImage(2, "img1/Spell/268.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00724.wav");
    }
    RunWideningRing(*this, kRing, f, 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
