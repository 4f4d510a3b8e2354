// The caster braces itself: two states the damage rule reads (64 and 65) are set, under a ring
// of light pillars widening about it.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"
#include "skills/0800/PartySpells0800.h"

namespace {

constexpr ParticleGroup kRing = {500, 999};

}  // namespace

CSpell_00801::CSpell_00801(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.levelRule = false});
}

int CSpell_00801::Animate(int f)
{
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/262.png", "img1/Spell/267.png", "img1/Spell/012.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00724.wav");
    }
    RunWideningRing(*this, kRing, f, 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_00801::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    caster->status[65].value = 1;
    caster->status[64].value = 1;
}
