// A physical strike on one foe that sweeps the whole foe side once the caster's counter (state
// 42) is high enough for the level, and raises that counter: shards scatter from the target,
// turn back and burst.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kScatter = {0, 99};
constexpr ParticleGroup kBurst = {1000, 1099};

void SweepWithTheCounter(CSpell& s)
{
    const CUnit* caster = s.Actor();
    const int counter = caster ? caster->status[42].value : 0;
    if (counter >= 11 - s.level) s.targetKind = kTargetAllFoes;
    s.RaisePowerByLevel();
}

}  // namespace

CSpell_00750::CSpell_00750(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.ownLevelRule = SweepWithTheCounter});
}

void CSpell_00750::OnImpact()
{
    RaiseCounter42(*this);
}

int CSpell_00750::Animate(int f)
{
    if (!BeginFrame(f, 70, 35)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img3/Spell/415.png", "img3/Spell/406.png", "img1/Spell/063.png", "img1/Spell/304.png",
                         "img3/Spell/412.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00750.wav");
    }
    AddSprite(200 - 10 * f, tx, ty, 1.5, f * 0.01745329 * 8, 2);
    if (InFrames(f, 25, 34)) {
        SetBlend(kBlendAdd, 255);
        DrawRotated(tx, ty, 10 - (f - 25), 0, 1);
        DrawRotated(tx, ty, 10 - (f - 25), 0, 1);
        ResetBlend();
    }
    // The burst asks for more shards than its pool holds; the rest are dropped.
    if (f == 35) SpawnShards(*this, kBurst, 120, tx * 100, ty * 100, Rand(1200, 9600), Rand(2, 50));
    UpdateShards(*this, kBurst, {.blend = kBlendAdd, .slot = 4, .slowDen = 125, .fade = 15});
    ResetBlend();

    // Words 3 speed, 4 heading (degrees), 5 sprite angle, 6 scale (hundredths). At frame 25 the
    // shards stop and turn back, each showing a second picture along its way home.
    if (f <= 7) {
        if (int32_t* p = SpawnParticle(kScatter)) {
            p[1] = tx * 100;
            p[2] = ty * 100;
            p[3] = GetRand(6000) + 3000;
            p[4] = GetRand(359);
            p[5] = GetRand(50) - 25;
            p[6] = GetRand(40) + 60;
        }
    }
    for (SkillParticle p : Live(kScatter)) {
        if (f >= 25) AddSprite(25 * f - 675, p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[4] + 180), 3);
        AddSprite(255, p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[5]), 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        if (f < 25) {
            p[3] = p[3] * 100 / 125;
        } else if (f == 25) {
            p[3] = 0;
            p[4] += 180;
        } else {
            p[3] += (f - 25) * (f - 25) * 100 / 8;
            p[6] += 6;
        }
    }
    FlashScreen(f, 35, 44, 495 - 11 * f);
    ShakeScreen(f, 35, 49, 2 * (50 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
