// Hands one unit of the caster's side a share of the caster's own raised stats: a ring of ten
// lights circles the ally, widening as it climbs.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRing = {500, 999};  // 1, 2 centre; 3 angle, 4 radius, 5 its step, 6 scale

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
        for (int k = 0; k < 10; k++) {
            int32_t* p = SpawnParticle(kRing);
            if (!p) break;
            p[1] = GetTargetScreenX() * 100;
            p[2] = GetTargetScreenY() * 100;
            p[3] = 36 * k - 2;
            p[4] = 3600;
            p[5] = 5;
            p[6] = 200;
        }
    }
    for (SkillParticle p : Live(kRing)) {
        const double angle = Degrees(p[3]);
        const int px = static_cast<int>(p[1] + std::cos(angle) * p[4]) / 100;
        const int py = static_cast<int>(p[2] + std::sin(angle) * p[4] / 3) / 100;
        SetBlend(kBlendAdd, 320 - 4 * p[0]);
        DrawRotated(px, py, p[6] / 1000.0, Degrees(8 * p[0]), 2);
        DrawStretched(px, py, p[6] / 4000.0, 30.0, 0, 2);
        ResetBlend();
        p[0]++;
        p[3] += p[5];
        p[4] = p[4] * 102 / 100;
        p[6] = p[6] * 102 / 100;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
