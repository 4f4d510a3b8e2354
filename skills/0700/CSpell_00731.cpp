// A large raise of five stats for the caster's whole side, paid by a third of every front-row
// member's HP: smoke rolls up from below the screen and banners drift across the field.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// Records of their own widths: smoke of six words (age, x, y in pixels, x and y speed, scale in
// hundredths) and banners of four (age, x in pixels, x speed, scale in hundredths).
constexpr ParticleGroup kSmoke = {0, 299, 6};
constexpr ParticleGroup kBanners = {500, 599, 4};

void RaiseFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount += 2 * s.level + 34;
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

CSpell_00731::CSpell_00731(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats, .foeEntries = RaiseFiveStatsByLevel});
}

// Written straight to HP: a member at 1 HP drops to 0 and the battle marks it fallen.
void CSpell_00731::OnImpact()
{
    if (!battle || battle->actorSlot < 0 || battle->actorSlot >= kPartySlots) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (CUnit* unit = battle->GetUnit(slot)) unit->hp = unit->hp * 2 / 3;
    }
}

int CSpell_00731::Animate(int f)
{
    if (!BeginFrame(f, 90, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/372.png", "img2/Spell/373.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00731.wav");
    }
    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kSmoke);
            if (!p) break;
            p[1] = GetRand(800);
            p[2] = 700;
            p[3] = 2 - GetRand(4);
            p[4] = -GetRand(6) - 4;
            p[5] = GetRand(180) + 20;
        }
    }
    for (SkillParticle p : Live(kSmoke)) {
        SetBlend(kBlendAdd, 255 - 6 * p[0]);
        DrawSteady(p[1], p[2], p[5] / 100.0, 0, 0);
        ResetBlend();
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
    }
    if (f <= 59 && f % 3 == 0) {
        if (int32_t* p = SpawnParticle(kBanners)) {
            p[1] = GetRand(800);
            p[2] = 4 - GetRand(8);
            if (p[2] == 0) p[2] = 1;
            p[3] = GetRand(500) + 100;
        }
    }
    for (SkillParticle p : Live(kBanners)) {
        SetBlend(kBlendAdd, p[0] > 9 ? 315 - 6 * p[0] : 25 * p[0]);
        DrawSteady(p[1], 240, p[3] / 100.0, 0, 1);
        ResetBlend();
        p[0]++;
        p[1] += p[2];
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
