// Spirit over the whole foe side that may paralyse and slow: one comet climbs from the lower
// left and another dives from the upper left, each trailing streaks and sparks, under glows
// rising and falling through the field.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kComets = {0, 99};      // 3 speed, 4 direction (degrees), 5 kind
constexpr ParticleGroup kStreaks = {100, 999};  // 3 angle (degrees), 4 height (hundredths), 5 amount, 6 kind
constexpr ParticleGroup kSparks = {1000, 1499};

void AddParalysisAndSlow(CSpell& s)
{
    // Both entries take 4 × level + 50 as their last argument, so a level 5 spell gives each 70.
    s.AddEffect(1, 3800, 0, 4 * s.level + 50);
    s.AddEffect(14, -2500, 0, 4 * s.level + 50);
}

void SpawnStreak(CSpell& s, int x, int y, int direction, int kind)
{
    int32_t* p = s.SpawnParticle(kStreaks);
    // With no record to fill, this frame's streak is dropped.
    if (!p) return;
    // Records are ten ints each, so this is the record's index; even and odd records throw their
    // streaks to opposite sides of the comet's heading.
    const int record = static_cast<int>((p - s.scratch) / 10);
    // Positions are in hundredths of a pixel, so each streak lands up to 30 pixels either side of
    // the comet.
    p[1] = x + 3000 - GetRand(6000);
    p[2] = y + 3000 - GetRand(6000);
    // For a diving comet heading 55 degrees, even records point about 25 to 45 degrees below zero
    // and odd records about 135 to 155.
    p[3] = record % 2 == 0 ? direction - 80 - GetRand(20) : direction + GetRand(20) + 80;
    // Starts between 2 and 4 times tall. Animate then shrinks it by 100/106 each frame and fades
    // it by 5 from 255.
    p[4] = GetRand(200) + 200;
    p[5] = 255;
    p[6] = kind;
}

void DrawComet(CSpell& s, SkillParticle p)
{
    const int x = p[1] / 100;
    const int y = p[2] / 100;
    const double angle = Degrees(p[4]);
    // Kind 0 is the rising comet. Its amount starts at 350 and loses 6 per frame of age, so it is
    // 290 at age 10.
    if (p[5] == 0) {
        s.SetBlend(kBlendAdd, 350 - 6 * p[0]);
        s.DrawStretched(x, y, 3.0, 0.4 - 0.005 * p[0], angle, 0);
        s.ResetBlend();
        s.AddSprite(255, x, y, 0.5, 0, 2);
        return;
    }
    s.SetBlend(kBlendAdd, 350 - 5 * p[0]);
    // Drawing the same picture twice under additive blend doubles its light.
    s.DrawStretched(x, y, 3.0, 0.6 - 0.0075 * p[0], angle, 4);
    s.DrawStretched(x, y, 3.0, 0.6 - 0.0075 * p[0], angle, 4);
    s.SetBlend(kBlendAlpha, 350 - 5 * p[0]);
    s.DrawStretched(x, y, 3.0, 0.4 - 0.005 * p[0], angle, 7);
    s.ResetBlend();
    s.AlphaSprite(255, x, y, 0.5, 0, 6);
}

void DrawStreak(CSpell& s, SkillParticle p)
{
    const int x = p[1] / 100;
    const int y = p[2] / 100;
    const double angle = Degrees(p[3]);
    if (p[6] == 0) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawStretched(x, y, 0.4, 0.4, angle, 2);
        s.ResetBlend();
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawStretched(x, y, 2.0, p[4] / 100.0, angle, 1);
        s.ResetBlend();
        return;
    }
    s.SetBlend(kBlendAlpha, p[5]);
    s.DrawStretched(x, y, 0.4, 0.4, angle, 6);
    s.SetBlend(kBlendAdd, p[5]);
    s.DrawStretched(x, y, 0.4, 0.4, angle, 6);
    s.ResetBlend();
    s.SetBlend(kBlendAlpha, p[5]);
    s.DrawStretched(x, y, 2.0, p[4] / 100.0, angle, 5);
    s.ResetBlend();
}

}  // namespace

CSpell_00715::CSpell_00715(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddParalysisAndSlow});
}

int CSpell_00715::Animate(int f)
{
    if (!BeginFrame(f, 90, 32)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/156.png", "img1/Spell/157.png", "img1/Spell/158.png", "img1/Spell/136.png",
                         "img1/Spell/161.png", "img1/Spell/160.png", "img1/Spell/159.png", "img1/Spell/162.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00715.wav");
    }
    // Two comets appear, one at frame 10 and one at frame 24.
    if (f == 10 || f == 24) {
        if (int32_t* p = SpawnParticle(kComets)) {
            // Only a comet placed in the group's first record rises. Any other record dives from
            // above.
            const bool rising = p == scratch + kComets.first * 10;
            // x starts between 100 and 200 pixels from the left.
            p[1] = (GetRand(100) + 100) * 100;
            // A rising comet starts 760 pixels down and a diving one 160 pixels above the top.
            p[2] = rising ? 76000 : -16000;
            p[3] = 4800;
            p[4] = rising ? GetRand(10) - 65 : GetRand(10) + 55;
            p[5] = rising ? 0 : 1;
        }
    }
    // Once off the screen a comet stops and sheds nothing more.
    for (SkillParticle p : Live(kComets)) {
        DrawComet(*this, p);
        p[0]++;
        // Moving stops once y leaves the band from 300 pixels above the screen to 1000 pixels
        // down. The comet is still drawn there.
        if (p[2] > -30000 && p[2] < 100000) {
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            // The streak and the sparks share the comet's kind, so they take its look.
            SpawnStreak(*this, p[1], p[2], p[4], p[5]);
            SpawnCarriedSparks(*this, kSparks, 6, p[1], p[2], p[3], p[4], p[5]);
        }
    }
    for (SkillParticle p : Live(kStreaks)) {
        DrawStreak(*this, p);
        p[0]++;
        // Integer shrink: a height of 300 goes to 283 and then to 266.
        p[4] = p[4] * 100 / 106;
        p[5] -= 5;
    }
    UpdateCarriedSparks(*this, kSparks, 3, 6);
    if (f >= 10) AddSprite(255 - 4 * (f - 10), 400, 800, 0.1 * (f - 10) + 3.2, 0, 0);
    if (f >= 24) {
        SetBlend(kBlendAdd, 255 - 4 * (f - 24));
        // The scale uses f − 10 like the first glow, so this glow starts at 4.6 and matches the
        // first glow's size. It is drawn twice for extra light.
        DrawRotated(400, -200, 0.1 * (f - 10) + 3.2, 0, 4);
        DrawRotated(400, -200, 0.1 * (f - 10) + 3.2, 0, 4);
        ResetBlend();
    }
    FlashScreen(f, 10, 24, 120 - 8 * (f - 10));
    FlashScreen(f, 24, 38, 120 - 8 * (f - 24));
    // The shake falls from 14 at frame 10 to 1 at frame 23. It then restarts at 20 on frame 24 and
    // falls to 1 by frame 43.
    if (InFrames(f, 10, 23)) {
        SetShake(24 - f);
    } else {
        ShakeScreen(f, 24, 43, 44 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
