// Cold magic on every foe that may lower their attack; with ability 498 it strikes harder at
// foes already poisoned, paralysed or silenced. Streaks spin out of a swelling core among sparks.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSparks = {100, 499};  // as StepShard

// This overwrites entry 10 outright after the fill. Every foe gets -20 at chance 100, whatever the
// level.
void LowerAttack(CSpell& s)
{
    s.effects[10].amount = -20;
    s.effects[10].chance = 100;
}

constexpr SpinningStreakLook kStreaks = {1200, 80, 30, 8};

}  // namespace

CSpell_00645::CSpell_00645(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerAttack});
}

void CSpell_00645::OnImpact()
{
    RaiseDamageOnAilingTargets(*this);
}

int CSpell_00645::Animate(int f)
{
    // The animation runs 118 frames, with the impact at frame 60.
    if (!BeginFrame(f, 118, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/265.png", "img1/Spell/030.png", "img1/Spell/266.png", "img1/Spell/012.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00645.wav");
    }
    DrawSwellingCore(*this, f);
    RunSpinningStreaks(*this, f, kStreaks);
    if (InFrames(f, 10, 49)) {
        // The spawn arguments grow with g, the frame count since 10. The positional base grows 15
        // a frame and its spread 30 a frame, so the spread is 0 at f = 10 and 1170 at f = 49. Five
        // sparks are spawned each frame.
        const int g = f - 10;
        const ParticleBurst sparks = {
            kSparks, RandDown(400 + 15 * g, 30 * g), RandDown(280 + 15 * g, 30 * g),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(15 * f + 50, 25 * f + 50), Rand(200, 120),
             Fixed(0), Fixed(0)},
        };
        SpawnParticles(sparks, 5, 0, 0);
    }
    for (SkillParticle p : Live(kSparks)) {
        // Sparks keep their position in hundredths of a pixel and their scale in thousandths. Each
        // spark is drawn three times: a half-strength alpha pass, a full additive pass on slot 2
        // and a half-strength additive pass on slot 3.
        const double scale = p[6] / 1000.0;
        AlphaSprite(p[7] / 2, p[1] / 100, p[2] / 100, scale, 0, 2);
        AddSprite(p[7], p[1] / 100, p[2] / 100, scale, 0, 2);
        AddSprite(p[7] / 2, p[1] / 100, p[2] / 100, scale, 0, 3);
        StepShard(p);
    }
    // The flash falls from 96 at f = 30 to 8 at f = 41. The shake, by integer division, falls from
    // 12 at f = 30 to 0 at f = 79.
    FlashScreen(f, 30, 41, 336 - 8 * f);
    ShakeScreen(f, 30, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
