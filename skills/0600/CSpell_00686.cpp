// A physical blow on every foe: two discs turn against each other in the middle of the field
// while two streams spiral out of it and sparks are scattered all round.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 speed, 4 heading (tenths), 5 x-scale, 6 y-scale (hundredths), 7 picture
constexpr ParticleGroup kStreams = {0, 399};
constexpr ParticleBurst kSparks = {
    {500, 999}, RandDown(600, 400), RandDown(480, 400),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Fixed(0), Rand(4, 1), Fixed(0)},
};

// Launches one stream from the middle of the field (400, 280, kept in hundredths of a pixel) at
// speed 600, along a heading given in tenths of a degree.
void SpawnStream(CSpell& s, int heading, int picture)
{
    if (int32_t* p = s.SpawnParticle(kStreams)) {
        p[1] = 40000;
        p[2] = 28000;
        p[3] = 600;
        p[4] = heading;
        p[5] = 80;
        p[6] = 100;
        p[7] = picture;
    }
}

}  // namespace

CSpell_00686::CSpell_00686(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00686::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img2/Spell/339.png", "img2/Spell/340.png", "img2/Spell/341.png", "img2/Spell/342.png",
                         "img1/Spell/012.png", "img1/Spell/011.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00686.wav");
    }
    // After frame 60 the discs fade: 255 − 25 (f − 60) gives 230 at frame 61 and 5 at frame 70.
    const int c = f <= 60 ? 18 * f : 255 - 25 * (f - 60);
    const double wide = 1.2 + 0.04 * f;
    AddSprite(c, 400, 280, 1.0, Degrees(4 * f), 2);
    AddSprite(c, 400, 280, 1.0, Degrees(-3 * f), 3);
    // Each disc is drawn a second time at a scale that grows 0.04 a frame, from 1.2 at frame 0 to
    // 3.2 at frame 50.
    AddSprite(c, 400, 280, wide, Degrees(4 * f), 2);
    AddSprite(c, 400, 280, wide, Degrees(-3 * f), 3);
    if (f <= 50) {
        // Headings advance 72 tenths (7.2 degrees) a frame, a full turn by frame 50; the second
        // stream starts at −200 degrees and turns the other way, so the two spiral in opposite
        // senses.
        SpawnStream(*this, 72 * f, 0);
        SpawnStream(*this, -2000 - 72 * f, 1);
    }
    for (SkillParticle p : Live(kStreams)) {
        SetBlend(kBlendAlpha, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, TenthDegrees(p[4] + 900), p[7]);
        ResetBlend();
        p[0]++;
        // Speed grows 12% a frame (600, 672, 752 …), and the move comes after the drawing, so each
        // stream is first seen at the middle.
        p[3] = p[3] * 112 / 100;
        p[6] = p[6] * 106 / 100;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
    }
    if (f <= 29) SpawnParticles(kSparks, 5, 0, 0);
    UpdateScaleSparks(*this, kSparks.group, {.slot = 4, .fade = -10, .slotWord = 8});
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
