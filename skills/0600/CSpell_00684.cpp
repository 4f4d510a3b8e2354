// A sure hit on every foe without power: a light swells on the caster, and at the impact every
// unit of the enemy side is paralysed.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

CSpell_00684::CSpell_00684(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// The enemy side's slots are paralysed whoever casts it, hit or not, and the new strength
// replaces whatever was there, a stronger one too.
void CSpell_00684::OnImpact()
{
    if (!battle) return;
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;
        const bool strong = ActorAbilityLevel(437) >= 1;
        unit->status[1].value = strong ? 3600 + 300 * (level - 1) : 2000 + 200 * (level - 1);
    }
}

int CSpell_00684::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img2/Spell/348.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00683.wav");
    }
    const int caster = battle ? battle->actorSlot : 0;
    AlphaSprite(150, GetSlotScreenX(caster), GetSlotScreenY(caster), 0.1 * f, 0, 0);
    FlashScreen(f, 8, 47, 6 * f);
    FlashScreen(f, 48, 59, 736 - 12 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
