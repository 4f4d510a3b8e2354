// An aura grows on the caster under white flashes: the party's front row is paralysed, or every
// enemy when a front member holds ability 437.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

constexpr int kTurnedBack = 437;  // the front-row ability that turns the paralysis on the enemies
constexpr int32_t kParalysis = 8000;

}  // namespace

CSpell_20137::CSpell_20137(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20137::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img2/Spell/348.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00683.wav");
    }
    const int caster = battle ? battle->actorSlot : kFirstEnemySlot;
    AlphaSprite(150, GetSlotScreenX(caster), GetSlotScreenY(caster), 0.1 * f, 0, 0);
    FlashScreen(f, 8, 47, 6 * f);
    FlashScreen(f, 48, 59, 736 - 12 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20137::OnImpact()
{
    const bool turned = battle->GetFrontRowAbilityLevel(kTurnedBack) > 0;
    const int first = turned ? kFirstEnemySlot : 0;
    const int last = turned ? kBattleSlots - 1 : kFrontSlots - 1;
    for (int slot = first; slot <= last; slot++) {
        if (CUnit* u = battle->GetUnit(slot)) u->status[1].value = kParalysis;
    }
}
