// A large raise of the caster's five stats, paid for with a share of its HP: streamers rise from
// the caster and four rings climb it one after another. A foe casting it raises a unit of the
// other side a little instead and pays nothing.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kStreamers = {0, 99};  // 3, 4 x and y speed, 5 width, 6 height (hundredths), 7 amount,
                                               // 8 height growth

void RaiseFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount += 3 * s.level + 57;
        s.effects[entry].chance = 10000;
    }
}

void RaiseFiveStatsByLevel(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = s.level;
        s.effects[entry].chance = 10000;
    }
}

}  // namespace

CSpell_00737::CSpell_00737(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats, .foeEntries = RaiseFiveStatsByLevel});
}

// The share falls with the level and with ability 187; it stops at nothing, so the price can
// never turn into a heal past the caster's max HP.
void CSpell_00737::OnImpact()
{
    if (!battle) return;
    const int slot = battle->actorSlot;
    int share = 75 - 5 * level;
    const int ability = battle->GetAbilityLevel(slot, 187);
    if (ability >= 1) share -= 5 * ability;
    share = std::max(share, 0);
    if (slot < 0 || slot >= kPartySlots) return;
    if (CUnit* caster = battle->GetUnit(slot)) caster->hp -= caster->hp * share / 100;
}

int CSpell_00737::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/034.png", "img1/Spell/035.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00511.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    if (f <= 29) {
        for (int n = 0; n < 3; n++) {
            int32_t* p = SpawnParticle(kStreamers);
            if (!p) break;
            p[1] = (tx - GetRand(100) + 50) * 100;
            p[2] = (ty - GetRand(100) + 50) * 100;
            p[3] = 0;
            p[4] = -GetRand(600) - 600;
            p[5] = GetRand(80) + 10;
            p[6] = GetRand(8) + 2;
            p[7] = GetRand(128) + 128;
            p[8] = GetRand(3);
        }
    }
    for (SkillParticle p : Live(kStreamers)) {
        SetBlend(kBlendAdd, p[7]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, 0, 0);
        ResetBlend();
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += p[8] + 1;
        p[7] -= 10;
    }
    // Ring i lights up from frame 5 (i + 1), 20 (i + 1) pixels up, and fades from ten frames on.
    for (int i = 0; i < 4; i++) {
        const int from = 5 * (i + 1);
        if (f < from) continue;
        SetBlend(kBlendAdd, f < from + 10 ? 25 * f - 125 * (i + 1) : 555 + 100 * i - 20 * f);
        DrawTransformed(tx, ty - 20 * (i + 1), 0.6, 0.2, Degrees(18 * f), 1);
        ResetBlend();
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
