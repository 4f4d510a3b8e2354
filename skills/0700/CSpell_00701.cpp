// Magic over the whole foe side: two glowing gates open above and below the field and pour
// shards at each other. Every front-row member gives up some gauge and MP for it.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kShards = {0, 499};  // whole pixels; 3 x scale (thousandths), 4 y scale (hundredths),
                                              // 5 angle (tenths), 6 spin, 7 life, 8 picture offset

// Everything fades out over the last frames.
int FadeOut(int frame, int amount)
{
    return frame <= 99 ? amount : 255 - 25 * (frame - 100);
}

}  // namespace

CSpell_00701::CSpell_00701(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00701::OnImpact()
{
    if (BacklashSpared(*this)) return;
    DrainFrontRow(*this, 1000, 1);
}

int CSpell_00701::Animate(int f)
{
    if (!BeginFrame(f, 112, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/133.png", "img1/Spell/231.png", "img1/Spell/233.png", "img1/Spell/167.png",
                         "img1/Spell/234.png"});
        LoadSpellImage(10, "img1/Spell/060.png");
        LoadSpellImage(11, "img1/Spell/012.png");
        LoadSpellImage(12, "img1/Spell/055.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00701.wav");
    }
    SetBlend(kBlendAdd, FadeOut(f, 10 * f));
    DrawStretched(400, 300, 2.0, 0.02 * f + 0.05, 0, 3);
    SetBlend(kBlendAdd, FadeOut(f, 10 * f - 200));
    DrawStretched(400, 300, 2.0, 0.01 * f - 0.2, 0, 4);
    ResetBlend();
    const double gate = 0.02 * f + 3.6;
    SetBlend(kBlendAdd, FadeOut(f, 25 * f));
    DrawRotated(400, 700, gate, 0, 10);
    DrawRotated(400, 700, gate, 0, 11);
    DrawRotated(400, -100, gate, 0, 0);
    DrawRotated(400, -100, gate, 0, 1);
    ResetBlend();
    if (f <= 69) {
        for (int i = 0; i < 4; i++) {
            int32_t* p = SpawnParticle(kShards);
            if (!p) break;
            const bool fromBelow = i % 2 == 1;
            p[1] = 400;
            p[2] = fromBelow ? 700 : -100;
            p[3] = GetRand(500) + 330;
            p[4] = GetRand(500) + 250;
            p[5] = GetRand(3599);
            p[6] = 16 - GetRand(32);
            p[7] = 500;
            p[8] = fromBelow ? 10 : 0;
        }
    }
    // From frame 100 the shards hold still, undrawn, until the effect ends.
    if (f <= 99) {
        for (SkillParticle p : Live(kShards)) {
            SetBlend(kBlendAdd, 255);
            DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 100.0, TenthDegrees(p[5]), 2 + p[8]);
            ResetBlend();
            p[0]++;
            p[4] = p[4] * 100 / 103;
            p[5] += p[6];
            p[7] -= 10;
            if (p[7] < 1) p[0] = 0;
        }
    }
    FlashScreen(f, 60, 99, 6 * f - 360);
    FlashScreen(f, 100, 119, 720 - 6 * f);
    SetShake(f <= 99 ? f / 4 : 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
