// Cold over the whole foe side: crystals burst from the middle of the field faster and faster
// while snowflakes turn outward and a spray hangs over the target. Paralysis may land.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kCrystals = {0, 499, 20};
constexpr ParticleGroup kSpray = {500, 999, 20};
constexpr ParticleGroup kFlakes = {2000, 2099};  // 3 speed, 4 heading, 5 scale (thousandths), 6 angle, 7 its turn, 8 heading turn

constexpr ParticleBurst kFlakeRolls = {
    kFlakes, Fixed(400), Fixed(280),
    {Rand(320, 32), Rand(0, 359), Rand(200, 32), Rand(0, 359), Fixed(10), Rand(2, 3), Fixed(0)},
};

// The chance of the paralysis is the spell's own, whatever the abilities made of it.
void Paralyse(CSpell& s)
{
    s.effects[1].amount += 6000 + 200 * (s.level - 1);
    s.effects[1].chance = 85 + 5 * (s.level - 1);
}

void FoeParalyse(CSpell& s)
{
    s.SetEffect(1, 10000, s.effects[1].aux, 100);
}

}  // namespace

CSpell_00541::CSpell_00541(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Paralyse, .foeEntries = FoeParalyse, .foeLevelRule = true});
}

int CSpell_00541::Animate(int f)
{
    if (!BeginFrame(f, 120, 80)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/122.png");
        LoadSpellImage(1, "img1/Spell/100.png");
        for (int k = 3; k <= 8; k++) {
            static constexpr const char* kCrystalPictures[6] = {
                "img1/Spell/123.png", "img1/Spell/124.png", "img1/Spell/125.png",
                "img1/Spell/126.png", "img1/Spell/127.png", "img1/Spell/128.png",
            };
            LoadSpellImage(k, kCrystalPictures[k - 3]);
        }
        LoadSpellSound(0, "bgm1/SE/Spell/00541.wav");
        SpawnSpray(*this, kSpray, 500, 240, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
    }
    UpdateSpray(*this, kSpray, std::min((f - 12) / 3, 40));
    if (f <= 79) SpawnCrystals(*this, kCrystals, f, f / 3 + 5, 255);
    UpdateCrystals(*this, kCrystals);
    if (f <= 49 && f % 7 == 0) SpawnParticles(kFlakeRolls, 1, 0, 0);
    for (SkillParticle p : Live(kFlakes)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        AddSprite(5 * p[0], x, y, p[5] / 900.0, Degrees(p[6]), 1);
        AlphaSprite(5 * p[0], x, y, p[5] / 1000.0, Degrees(p[6]), 0);
        AddSprite(5 * p[0], x, y, p[5] / 1000.0, Degrees(p[6]), 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        if (p[0] < 40) {
            p[3] = p[3] * 100 / 90;
            p[4] += p[8];
            p[5] = p[5] * 100 / 90;
            p[6] += p[7];
        }
    }
    FlashScreen(f, 80, 99, 120 - 6 * (f - 80));
    if (f <= 79) {
        SetShake(f / 5);
    } else {
        ShakeScreen(f, 80, 87, f - 78);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
