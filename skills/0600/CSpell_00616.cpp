// A fire blast over the whole foe side: a glow gathers in the middle of the field and bursts
// into fragments and cloud. At the impact the caster's magic rises while, unless it has
// ability 415, its defence, mind and agility give way.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kFragments = {0, 99};
constexpr ParticleGroup kCloud = {100, 499};  // as StepShard

// The steps down only have a floor: from higher levels they turn into rises, uncapped.
void StepStatus(CUnit& unit, int entry, int step)
{
    int32_t& v = unit.status[entry].value;
    v = static_cast<int32_t>(std::max<int64_t>(int64_t(v) + step, -50));
}

}  // namespace

CSpell_00616::CSpell_00616(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00616::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    int32_t& magic = caster->status[12].value;
    magic = static_cast<int32_t>(std::min<int64_t>(int64_t(magic) + level + 19, 100));
    if (ActorAbilityLevel(415) > 0) return;
    StepStatus(*caster, 11, level - 13);
    StepStatus(*caster, 13, level - 13);
    StepStatus(*caster, 14, level - 9);
}

int CSpell_00616::Animate(int f)
{
    if (!BeginFrame(f, 108, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/045.png", "img1/Spell/012.png", "img1/Spell/232.png", "img1/Spell/133.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00616.wav");
    }
    if (f <= 19) {
        AddSprite(20 * f, 400, 280, 24 - 1.2 * f, 0, 2);
    } else if (f <= 99) {
        AddSprite(600 - 10 * (f - 20), 400, 280, 8 + 0.04 * (f - 20), 0, 2);
    }
    if (f <= 19) {
        AddSprite(20 * f, 400, 280, 1.6 + 0.08 * f, 0, 3);
    } else {
        // The core's scale follows the frame itself, so it jumps at frame 20.
        AddSprite(600 - 8 * (f - 20), 400, 280, 5 + 0.02 * f, 0, 3);
    }
    if (f >= 20 && f <= 68 && f % 2 == 0) SpawnFragment(*this, kFragments, Rand(1600, 1600), Rand(3200, 3200));
    UpdateFragments(*this, kFragments, 0, 115);
    if (f >= 20 && f <= 69) {
        const ParticleBurst cloud = {
            kCloud, RandDown(400 + 8 * f, 16 * f), RandDown(280 + 8 * f, 16 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(14 * f + 50, 14 * f + 50), Rand(200, 120), Fixed(0),
             Fixed(0)},
        };
        SpawnParticles(cloud, 5, 0, 0);
    }
    for (SkillParticle p : Live(kCloud)) {
        AlphaSprite(p[7] / 2, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 1);
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 1);
        StepShard(p);
    }
    FlashScreen(f, 20, 39, 120 - 6 * (f - 20));
    ShakeScreen(f, 20, 59, (60 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
