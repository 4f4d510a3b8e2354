// Element-free magic over the whole foe side that never misses and may double its own damage:
// rings flash up over the field one group after another, bursting into sparks, before a core
// swells at the middle.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};  // whole pixels; 3, 4 width and height (hundredths), 5 angle,
                                            // 6 picture, 7 amount
constexpr ParticleGroup kSparks = {1000, 1499};

constexpr ShardLook kSparkLook = {.blend = kBlendAdd, .slot = 2, .slowDen = 120, .fade = 15, .freedWhenFaded = true};

void SpawnRings(CSpell& s, int count, bool large)
{
    for (int n = 0; n < count; n++) {
        int32_t* p = s.SpawnParticle(kRings);
        if (!p) return;
        p[1] = GetRand(800);
        p[2] = GetRand(600);
        p[3] = large ? GetRand(80) + 80 : GetRand(40) + 80;
        p[4] = large ? GetRand(80) + 80 : GetRand(40) + 80;
        p[5] = GetRand(360);
        p[6] = GetRand(1);
        p[7] = large ? 540 : 400;
    }
}

}  // namespace

CSpell_00735::CSpell_00735(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// The roll is made on every cast; ability 188 decides how often it doubles the blow.
void CSpell_00735::OnImpact()
{
    if (!battle) return;
    const bool doubled = GetRand(99) < 10 * battle->GetAbilityLevel(battle->actorSlot, 188);
    if (!doubled) return;
    for (int64_t& pending : battle->pendingHp) {
        if (pending > 0) pending *= 2;
    }
}

int CSpell_00735::Animate(int f)
{
    if (!BeginFrame(f, 90, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/375.png", "img2/Spell/376.png", "img1/Spell/289.png", "img1/Spell/071.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00735.wav");
    }
    if (f >= 50) AddSprite(255, 400, 300, 0.8 * (f - 50) + 2, 0, 3);
    if (f == 10 || f == 25 || f == 30) SpawnRings(*this, 3, false);
    if (f == 50) SpawnRings(*this, 12, true);
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(p[1], p[2], p[3] / 100.0, p[4] / 100.0, Degrees(p[5]), p[6]);
        ResetBlend();
        p[0]++;
        p[7] -= 15;
        if (p[0] == 2) SpawnShards(*this, kSparks, 12, p[1] * 100, p[2] * 100, Rand(1200, 4800), Rand(5, 50), 30);
    }
    UpdateShards(*this, kSparks, kSparkLook);
    FlashScreen(f, 10, 17, 180 - 10 * f);
    FlashScreen(f, 25, 31, 330 - 10 * f);
    FlashScreen(f, 30, 37, 380 - 10 * f);
    FlashScreen(f, 50, 69, 560 - 8 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
