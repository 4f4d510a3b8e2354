// A magic-driven physical blow on every foe: figures fly out of the middle of the field,
// turning and growing, until the field goes white.
#include <algorithm>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kFigures = {0, 99};  // 3 heading (tenths), 4 speed, 5 turn, 6 scale

// The figures' amounts follow their x word; the kit would clamp them anyway.
int ByPosition(int k, int32_t x)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t(k) * x, -1, 256));
}

}  // namespace

CSpell_00636::CSpell_00636(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00636::Animate(int f)
{
    if (!BeginFrame(f, 100, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/269.png", "img1/Spell/030.png", "img1/Spell/035.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00636.wav");
    }
    if (f <= 70 && f % 5 == 0) {
        if (int32_t* w = SpawnParticle(kFigures)) {
            const int record = static_cast<int>(w - scratch) / kFigures.width;
            w[1] = 40000;
            w[2] = 28000;
            w[3] = 400 * record;
            w[4] = GetRand(800) + 400;
            w[5] = 60 - GetRand(120);
            w[6] = GetRand(120) + 120;
        }
    }
    if (f <= 79) {
        for (SkillParticle p : Live(kFigures)) {
            const int x = p[1] / 100;
            const int y = p[2] / 100;
            const double heading = TenthDegrees(p[3]);
            AddSprite(ByPosition(25, p[1]), x, y, p[6] / 330.0, heading, 1);
            AlphaSprite(ByPosition(25, p[1]), x, y, p[6] / 1000.0, heading, 0);
            AddSprite(ByPosition(10, p[1]), x, y, p[6] / 500.0, heading, 1);
            SetBlend(kBlendAdd, ByPosition(25, p[1]));
            DrawTransformed(x, y, p[6] / 400.0, p[6] / 1200.0, Degrees(p[0] * 20), 2, false);
            DrawTransformed(x, y, p[6] / 300.0, p[6] / 900.0, Degrees(-(p[0] * 12)), 2, false);
            ResetBlend();
            p[0]++;
            StepAlong(p[1], p[2], heading, p[4]);
            p[3] += p[5];
            p[4] = p[4] * 106 / 100;
            p[6] = p[6] * 106 / 100;
        }
    }
    FlashScreen(f, 50, 79, 4 * f - 200);
    FlashScreen(f, 80, 99, 1215 - 12 * f);
    ShakeScreen(f, 20, 79, f / 6);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
