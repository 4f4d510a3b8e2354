// Magic on every foe: two beams cross the field, the first rising from below and the second
// falling from above, each leaving a trail and bursts behind it.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kBeams = {0, 99};        // 3 speed, 4 angle (degrees), 5 kind
constexpr ParticleGroup kTrail = {100, 999};     // 3 angle (degrees), 4 length, 5 amount, 6 kind
constexpr ParticleGroup kBursts = {1000, 1499};  // 3 speed, 4 angle, 5 scale, 6 amount, 7 drift speed, 8 drift angle, 9 kind

// The first beam rises from below the field, every later one falls from above.
void SpawnBeam(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kBeams);
    if (!p) return;
    // A beam counts as first when it lands in the group's first record, so its direction follows
    // where SpawnParticle places it, not the order of calls.
    const bool first = s.ScratchRecord(kBeams, kBeams.first) == p;
    // Positions are hundredths of a pixel: x is 100 px or more from the left, 76000 is 760 px
    // down, and -16000 is 160 px above the top.
    p[1] = 100 * (GetRand(100) + 100);
    p[2] = first ? 76000 : -16000;
    p[3] = 4800;
    // The first beam heads near -60 degrees and later ones near +60; the kind set below picks the
    // pictures that RunBeams, RunTrail and RunBursts use for it and for what it sheds.
    p[4] = first ? GetRand(10) - 65 : GetRand(10) + 55;
    p[5] = first ? 0 : 1;
}

void SpawnTrail(CSpell& s, const SkillParticle& beam)
{
    int32_t* p = s.SpawnParticle(kTrail);
    if (!p) return;
    // The record's position in scratch, counted in records of kTrail's width, picks the side: odd
    // records angle 80 to 100 degrees one way off the beam, even ones the other way.
    const int record = static_cast<int>(p - s.scratch) / kTrail.width;
    // Each piece lands up to 30 px either way of the beam's current point.
    p[1] = beam[1] - GetRand(6000) + 3000;
    p[2] = beam[2] - GetRand(6000) + 3000;
    p[3] = record % 2 == 1 ? beam[4] + 80 + GetRand(20) : beam[4] - 80 - GetRand(20);
    // A length of 200 to 400 draws at 2.0 to 4.0 times and shrinks to 100/106 each frame in
    // RunTrail; the amount of 255 loses 5 a frame.
    p[4] = GetRand(200) + 200;
    p[5] = 255;
    p[6] = beam[5];
}

void SpawnBursts(CSpell& s, const SkillParticle& beam)
{
    for (int n = 0; n < 6; n++) {
        int32_t* p = s.SpawnParticle(kBursts);
        // A null return ends the whole loop, so the remaining bursts of this call are dropped.
        if (!p) return;
        p[1] = beam[1];
        p[2] = beam[2];
        p[3] = GetRand(2000) + 400;
        p[4] = GetRand(359);
        p[5] = GetRand(240) + 120;
        p[6] = GetRand(150) + 200;
        // Each burst takes the beam's speed and angle as a drift, so at first it carries on with
        // the beam; RunBursts cuts that drift to 100/135 each frame.
        p[7] = beam[3];
        p[8] = beam[4];
        p[9] = beam[5];
    }
}

void RunBeams(CSpell& s)
{
    for (SkillParticle p : s.Live(kBeams)) {
        const int a = p[0];
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double angle = Degrees(p[4]);
        if (p[5] == 0) {
            // Kind 0 fades 6 a frame from 350 and thins by 0.005 a frame.
            s.SetBlend(kBlendAdd, 350 - 6 * a);
            s.DrawStretched(x, y, 3.0, 0.4 - 0.005 * a, angle, 0);
            s.SetBlend(kBlendAdd, 255);
            s.DrawRotated(x, y, 0.5, 0, 2);
        } else {
            s.SetBlend(kBlendAdd, 350 - 5 * a);
            // Drawing the picture twice additively doubles its light.
            for (int n = 0; n < 2; n++) s.DrawStretched(x, y, 3.0, 0.6 - 0.0075 * a, angle, 4);
            s.SetBlend(kBlendAlpha, 350 - 5 * a);
            s.DrawStretched(x, y, 3.0, 0.4 - 0.005 * a, angle, 7);
            s.SetBlend(kBlendAlpha, 255);
            s.DrawRotated(x, y, 0.5, 0, 6);
        }
        s.ResetBlend();
        p[0]++;
        // Once off the field a beam stays where it left and sheds nothing more.
        if (p[2] > -30000 && p[2] < 100000) {
            // While on the field, each frame moves the beam and then sheds one trail piece and up
            // to six bursts at its new point.
            StepAlong(p[1], p[2], angle, p[3]);
            SpawnTrail(s, p);
            SpawnBursts(s, p);
        }
    }
}

void RunTrail(CSpell& s)
{
    for (SkillParticle p : s.Live(kTrail)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double angle = Degrees(p[3]);
        if (p[6] == 0) {
            s.SetBlend(kBlendAdd, p[5]);
            s.DrawStretched(x, y, 0.4, 0.4, angle, 2);
            s.DrawStretched(x, y, 2.0, p[4] / 100.0, angle, 1);
        } else {
            s.SetBlend(kBlendAlpha, p[5]);
            s.DrawStretched(x, y, 0.4, 0.4, angle, 6);
            s.SetBlend(kBlendAdd, p[5]);
            s.DrawStretched(x, y, 0.4, 0.4, angle, 6);
            s.DrawStretched(x, y, 2.0, p[4] / 100.0, angle, 5);
        }
        s.ResetBlend();
        p[0]++;
        p[4] = p[4] * 100 / 106;
        p[5] -= 5;
    }
}

void RunBursts(CSpell& s)
{
    for (SkillParticle p : s.Live(kBursts)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, p[9] == 0 ? 3 : 6);
        p[0]++;
        // A burst moves first along its own angle, then by the drift taken from its beam.
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        StepAlong(p[1], p[2], Degrees(p[8]), p[7]);
        p[3] = p[3] * 100 / 109;
        p[5] = p[5] * 100 / 105;
        p[7] = p[7] * 100 / 135;
        // The scale falls to 100/105 each frame, so a burst starting at 120 drops below 20, and is
        // freed, in under 40 frames.
        if (p[5] < 20) p[0] = 0;
    }
}

}  // namespace

CSpell_00670::CSpell_00670(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00670::Animate(int f)
{
    if (!BeginFrame(f, 90, 32)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/156.png", "img1/Spell/157.png", "img1/Spell/158.png", "img1/Spell/136.png",
                         "img1/Spell/177.png", "img1/Spell/270.png", "img1/Spell/010.png", "img1/Spell/177.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00670.wav");
    }
    if (f == 10 || f == 24) SpawnBeam(*this);
    RunBeams(*this);
    RunTrail(*this);
    RunBursts(*this);
    // The bottom glow, where the first beam enters, starts at 255 on frame 10; the top glow drawn
    // from frame 24 also starts at 255, where the second beam comes in.
    if (InFrames(f, 10, 89)) AddSprite(295 - 4 * f, 400, 800, 3.2 + 0.1 * (f - 10), 0, 0);
    if (InFrames(f, 24, 89)) {
        SetBlend(kBlendAdd, 351 - 4 * f);
        for (int n = 0; n < 2; n++) DrawRotated(400, -200, 3.2 + 0.1 * (f - 10), 0, 4);
        ResetBlend();
    }
    // Each flash starts at 120 on its beam's frame and falls 8 a frame.
    FlashScreen(f, 10, 24, 200 - 8 * f);
    FlashScreen(f, 24, 38, 312 - 8 * f);
    // The shake follows each beam: it falls from 14 to 1 over frames 10 to 23, then from 20 to 1
    // starting at frame 24.
    if (InFrames(f, 10, 23)) {
        SetShake(24 - f);
    } else {
        ShakeScreen(f, 24, 43, 44 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
