// Cold over the whole foe side: drops fall across the field shedding frost, bubbles swell and
// fade while glints fly from the middle of the field. The foes' defence may fall; cast by an
// enemy, the defence of those it strikes rises instead.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kDrops = {0, 99};          // 3 speed, 4 heading, 7 scale (200ths)
constexpr ParticleGroup kTrails = {100, 1999};
constexpr ParticleGroup kGlints = {2000, 2099};    // as the spray: 3 speed, 4 heading, 6 angle, 7 spin, 9 picture
constexpr ParticleGroup kFarGlints = {2100, 2499};
constexpr ParticleGroup kBubbles = {2500, 2999};   // 3 fall, 4 scale (thousandths), 5 brightness, 6 fading, 7 its step

constexpr ParticleBurst kDropRolls = {
    kDrops, Rand(-8000, 96000), Fixed(-12000),
    {Fixed(4000), Rand(80, 20), Fixed(0), Fixed(0), Fixed(100), Fixed(0), Fixed(0)},
    1,
};
constexpr ParticleBurst kBubbleRolls = {
    kBubbles, Rand(-5000, 90000), Rand(-8000, 48000),
    {Rand(600, 4000), Rand(500, 2000), Fixed(0), Fixed(0), Rand(8, 8), Fixed(0), Fixed(0)},
    1,
};

void LowerDefence(CSpell& s)
{
    s.AddEffect(11, -24, 0, 4 * s.level + 56);
}

void FoeRaiseDefence(CSpell& s)
{
    s.SetEffect(11, 32, s.effects[11].aux, 88);
}

}  // namespace

CSpell_00560::CSpell_00560(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerDefence, .foeEntries = FoeRaiseDefence});
}

int CSpell_00560::Animate(int f)
{
    if (!BeginFrame(f, 95, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/017.png", "img1/Spell/012.png", "img1/Spell/138.png", "img1/Spell/123.png",
                         "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                         "img1/Spell/128.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00560.wav");
        SpawnSpray(*this, kGlints, 40, 2400, 40000, 28000);
    }
    UpdateSparkBurst(*this, kGlints, f <= 69 ? std::min(f / 8 + 16, 48) : 25 - 2 * (f - 70), 2);
    if (f == 1) SpawnSpray(*this, kFarGlints, 50, 240, 40000, 28000);
    UpdateSpray(*this, kFarGlints, std::min((f - 12) / 3, 40));
    if (f <= 39) SpawnParticles(kBubbleRolls, 4, 0, 0);
    // A bubble brightens to full and then fades while it falls and shrinks.
    for (SkillParticle p : Live(kBubbles)) {
        AlphaSprite(p[5] / 2, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 0);
        AddSprite(p[5] * 2 / 3, p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 0);
        p[0]++;
        p[2] += p[3];
        p[4] = p[4] * 100 / 105;
        p[5] += p[6] == 0 ? p[7] : -p[7];
        if (p[6] == 0 && p[5] >= 255) p[6] = 1;
    }
    UpdateDriftTrail(*this, kTrails, 1, 120, 20);
    if (f <= 39 && f % 5 == 0) SpawnParticles(kDropRolls, 1, 0, 0);
    // The drops fall on past the screen's edge and keep shedding frost.
    for (SkillParticle p : Live(kDrops)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[7] / 200.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        SpawnDriftTrail(*this, kTrails, 10, p[1], p[2], p[3], p[4], 5000);
    }
    ShakeScreen(f, 0, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
