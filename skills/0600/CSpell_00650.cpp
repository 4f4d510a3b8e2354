// Magic on every foe that may frighten and silence them and lower their mind: rings and shards
// widen from the middle of the field round a dark core.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void FrightenSilenceAndLowerMind(CSpell& s)
{
    s.AddEffect(4, 12000, 0, 4 * s.level + 62);
    s.AddEffect(5, 12000, 0, 4 * s.level + 62);
    s.AddEffect(13, -40, 0, 4 * s.level + 96);
}

constexpr ParticleGroup kRings = {0, 99};  // 3 scale (hundredths)
constexpr WideningRingLook kShards = {400, 280, Rand(70, 120), 4, 2, true};

}  // namespace

CSpell_00650::CSpell_00650(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = FrightenSilenceAndLowerMind});
}

int CSpell_00650::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/287.png", "img1/Spell/288.png", "img1/Spell/180.png", "img1/Spell/188.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00650.wav");
    }
    if (f <= 50 && f % 5 == 0) {
        if (int32_t* w = SpawnParticle(kRings)) w[3] = 100;
    }
    // A ring grows by the whole picture every frame.
    for (SkillParticle p : Live(kRings)) {
        AddSprite(255, 400, 280, p[3] / 100.0, 0, 1);
        p[0]++;
        p[3] += 100;
    }
    RunWideningRings(*this, {100, 299}, f <= 49, kShards);
    AlphaSprite(f < 50 ? 25 * f : 250 - 25 * (f - 50), 400, 280, 0.66 + 0.015 * f, 0, 0);
    ShakeScreen(f, 0, 29, (30 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
