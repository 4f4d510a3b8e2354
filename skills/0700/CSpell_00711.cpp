// Nature over the whole foe side: a flower turns at the middle of the field, petals circle it
// as they rise, and columns of light fall. The caster's own side is healed by a tenth of each
// member's max HP.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kPetals = {0, 999};
constexpr ParticleGroup kColumns = {1200, 1499};  // 3 y step, 4 width, 5 height (thousandths), 6 amount

}  // namespace

CSpell_00711::CSpell_00711(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// A caster in reserve heals nobody.
void CSpell_00711::OnImpact()
{
    if (!battle) return;
    int first;
    int last;
    if (battle->actorSlot >= 0 && battle->actorSlot < kFrontSlots) {
        first = 0;
        last = kFrontSlots - 1;
    } else if (battle->actorSlot >= kFirstEnemySlot) {
        first = kFirstEnemySlot;
        last = kBattleSlots - 1;
    } else {
        return;
    }
    for (int slot = first; slot <= last; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;
        battle->hitFlags[slot] = 1;
        battle->pendingHp[slot] -= unit->stats[StatMaxHp] / 10;
    }
}

int CSpell_00711::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        scratch[99999] = 0;
        LoadSpellImages({"img1/Spell/282.png", "img1/Spell/166.png", "img1/Spell/272.png", "img1/Spell/271.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00711.wav");
    }
    DrawTurningCore(*this, f, 400, true);
    RunOrbitingPetals(*this, kPetals, f, 400);
    if (f <= 80) {
        if (int32_t* p = SpawnParticle(kColumns)) {
            p[1] = GetRand(800) * 100;
            p[2] = 30000;
            p[3] = 0;
            p[4] = GetRand(80) + 60;
            p[5] = 10000;
            p[6] = GetRand(150) + 100;
        }
    }
    for (SkillParticle p : Live(kColumns)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 3);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] -= 4;
        p[5] += p[4] * 100 / 94;
        if (p[4] < 0) p[0] = 0;
    }
    FlashScreen(f, 40, 99, 5 * (f - 40) / 2, GetColor(255, 55, 255));
    FlashScreen(f, 100, 119, 300 - 15 * (f - 100));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
