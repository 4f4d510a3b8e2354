// Heals one ally, cures five ailments and clears its lowered stats: columns of light rise
// round it among rising motes.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kColumns = {200, 299};

void CureFiveAilments(CSpell& s)
{
    for (int entry : {0, 1, 2, 4, 5}) {
        s.effects[entry].amount = -1;
        s.effects[entry].chance += 1000;
    }
}

}  // namespace

CSpell_00657::CSpell_00657(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = CureFiveAilments});
}

void CSpell_00657::OnImpact()
{
    // An ally who left the slot before the impact gets nothing; the heal is the record's.
    if (CUnit* ally = battle->GetUnit(battle->targetSlot)) ClearLowerings(*ally);
}

int CSpell_00657::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/033.png", "img1/Spell/158.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00658.wav");
    }
    if (f <= 40 && f % 4 == 0) SpawnColumn(*this, kColumns, 100);
    UpdateColumns(*this, kColumns, 1);
    RunRisingMotes(*this, f, 0, -1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
