// Heals one ally and cures its poison, paralysis and silence: lights rise round it.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// The cure replaces what the abilities set; their chance is kept and raised past any resistance.
void CurePoisonParalysisSilence(CSpell& s)
{
    for (int entry : {0, 1, 5}) {
        s.effects[entry].amount = -1;
        s.effects[entry].chance += 1000;
    }
}

constexpr ParticleGroup kLights = {0, 199};

}  // namespace

CSpell_00633::CSpell_00633(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = CurePoisonParalysisSilence});
}

int CSpell_00633::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/102.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00633.wav");
    }
    if (f <= 39) SpawnTargetMotes(*this, kLights, 1000, 1500);
    UpdateRisingMotes(*this, kLights, 102, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
