// A physical blow on one foe that mends its caster as it lands: orbs fall on the target shedding
// sparks and shards among columns of light.
#include "Kit.h"
#include "battle/UnitRules.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kOrbs = {0, 99};
constexpr ParticleGroup kColumns = {100, 199};
constexpr ParticleGroup kSparks = {200, 999};
constexpr ParticleGroup kShards = {1000, 1499};

// Words 3 angle (degrees), 4 width, 5 height (thousandths), 6 width step, 8 amount, 9 life.
void SpawnShard(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kShards);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = -30 - GetRand(120);
    p[9] = GetRand(80) + 10;
    const int size = GetRand(1200) + 600;
    p[4] = size;
    p[5] = size / 2;
    p[6] = size / p[9];
    p[8] = 300;
}

void SpawnSpark(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kSparks);
    if (!p) return;
    p[1] = x + 2000 - GetRand(4000);
    p[2] = y + 2000 - GetRand(4000);
    p[3] = GetRand(3600) + 1200;
    p[4] = GetRand(3599);
    p[5] = 32 - GetRand(64);
    p[6] = GetRand(400) + 50;
    p[7] = 0;
}

int Shake(int f)
{
    if (f < 10) return f / 2;
    if (f < 25) return 10;
    if (f < 45) return 10 - (f - 25) / 2;
    return 0;
}

}  // namespace

CSpell_00740::CSpell_00740(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// Whoever casts it is mended, before the blow's own damage is dealt.
void CSpell_00740::OnImpact()
{
    CUnit* caster = Actor();
    if (caster) UnitRules::HealPercent(*caster, level + 4);
}

int CSpell_00740::Animate(int f)
{
    if (!BeginFrame(f, 80, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/231.png", "img1/Spell/052.png", "img3/Spell/414.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00740.wav");
    }
    if (f % 2 == 0 && f <= 50) SpawnColumn(*this, kColumns, 140);
    UpdateColumns(*this, kColumns, 0);

    // The orbs circle a centre that falls ever faster, and are never freed.
    if (f == 0 || f == 6 || f == 12) {
        if (int32_t* p = SpawnParticle(kOrbs)) {
            p[1] = (tx + GetRand(80) - 70) * 100;
            p[2] = -10000;
            p[3] = 6000;
            p[4] = GetRand(359);
            p[5] = GetRand(600) + 600;
            p[6] = 110;
            p[7] = GetRand(10) + 5;
        }
    }
    for (SkillParticle p : Live(kOrbs)) {
        const int px = OrbitX(p[1], p[3], Degrees(p[4]));
        const int py = OrbitY(p[2], p[3], Degrees(p[4]));
        AddSprite(255, px / 100, py / 100, p[6] / 100.0, 0, 1);
        p[0]++;
        p[2] += p[5];
        p[4] += p[7];
        p[5] = p[5] * 110 / 100;
        SpawnSpark(*this, px, py);
        SpawnSpark(*this, px, py);
        SpawnShard(*this, px, py);
    }
    // A shard shows for fourteen frames and then lies still in its record.
    for (SkillParticle p : Live(kShards)) {
        if (p[0] > 14) continue;
        SetBlend(kBlendAdd, p[8]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, Degrees(p[3]), 2);
        ResetBlend();
        p[0]++;
        p[4] += p[6];
        p[5] = p[5] * 85 / 100;
    }
    UpdateScaleSparks(*this, kSparks, {.slot = 1, .fade = -10});
    FlashScreen(f, 20, 29, 240 - 8 * f);
    SetShake(Shake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
