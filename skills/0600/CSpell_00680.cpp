// A physical blow on every foe: shards fly out of the middle of the field, curving as they
// speed up and lengthen.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 heading (tenths), 4 speed, 5 turn (tenths), 6 width, 7 length (hundredths)
constexpr ParticleGroup kShards = {0, 99};

void SpawnShard(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kShards);
    if (!p) return;
    p[1] = 40000;
    p[2] = 28000;
    p[3] = GetRand(3600);
    p[4] = GetRand(2400) + 2400;
    // A shard that would fly straight bends a little all the same.
    p[5] = GetRand(48) - 24;
    if (p[5] == 0) p[5] = 1;
    p[6] = 100;
    p[7] = 200;
}

}  // namespace

CSpell_00680::CSpell_00680(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00680::Animate(int f)
{
    if (!BeginFrame(f, 100, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/262.png", "img1/Spell/267.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00680.wav");
    }
    if (f <= 50) {
        for (int n = 0; n < 2; n++) SpawnShard(*this);
    }
    for (SkillParticle p : Live(kShards)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double angle = TenthDegrees(p[3] + 900);
        SetBlend(kBlendAlpha, 128);
        DrawStretched(x, y, p[6] / 100.0, p[7] / 100.0, angle, 0);
        SetBlend(kBlendAdd, 255);
        DrawStretched(x, y, p[6] / 100.0, p[7] / 100.0, angle, 0);
        SetBlend(kBlendAdd, 100);
        DrawStretched(x, y, p[6] / 500.0, p[7] / 100.0, angle, 1);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[5];
        p[4] = p[4] * 106 / 100;
        p[7] = p[7] * 111 / 100;
    }
    FlashScreen(f, 30, 41, 336 - 8 * f);
    ShakeScreen(f, 30, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
