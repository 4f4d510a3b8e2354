// The shapes the last block adds: motes under stretching pillars (20161), the closing ring
// (20171), the spinning sigil of 9412's forms (20205), the silent veil and 20225's turned streaks.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// The search is a linear scan by id. An id that is not in the table gets the first entry's look
// instead of failing.
template <typename Look, int N>
const Look& FindLook(const Look (&looks)[N], int id)
{
    for (const Look& look : looks) {
        if (look.id == id) return look;
    }
    return looks[0];
}

struct PillarMotesLook {
    int id;
    const char* picture;
};

constexpr PillarMotesLook kPillarMotes[] = {
    {20161, "img1/Spell/032.png"},
    {20186, "img1/Spell/032.png"},
    {20190, "img1/Spell/053.png"},
};

struct ClosingRingLook {
    int id;
    const char* pictures[3];  // burst, ring, sparks
    const char* sound;
    // The hold value is passed to DarkenScreen where the other shapes pass a fixed 160.
    int hold;
};

constexpr ClosingRingLook kClosingRings[] = {
    {20171, {"img1/Spell/114.png", "img1/Spell/084.png", "img1/Spell/027.png"}, "bgm1/SE/Spell/20042.wav", 160},
    {20177, {"img1/Spell/062.png", "img1/Spell/039.png", "img1/Spell/057.png"}, "bgm1/SE/Spell/20042.wav", 160},
    {20188, {"img1/Spell/114.png", "img1/Spell/084.png", "img1/Spell/027.png"}, "bgm1/SE/Spell/20042.wav", 160},
    {20211, {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"}, "bgm1/SE/Spell/10000.wav", 100},
};

struct FormSigilLook {
    int id;
    // A null picture leaves that image slot unloaded. For slot 2 it also means only one mote
    // group, and for slot 3 it means no crest.
    const char* pictures[4];  // sigil, first motes, second motes, crest (nullptr: none)
    // This value is the last frame passed to MoteBirth, so new motes stop appearing after it.
    int lastMoteFrame;
};

constexpr FormSigilLook kFormSigils[] = {
    {20205, {"img2/Spell/316.png", "img1/Spell/033.png", nullptr, nullptr}, 79},
    {20206, {"img2/Spell/316.png", "img1/Spell/256.png", nullptr, nullptr}, 79},
    {20213, {"img2/Spell/316.png", "img1/Spell/256.png", "img1/Spell/033.png", nullptr}, 79},
    {20214, {"img2/Spell/316.png", "img1/Spell/256.png", "img1/Spell/033.png", "img1/Spell/063.png"}, 74},
};

}  // namespace

// ---- shape 20161

int AnimateMotesAndPillars(CSpell& s, int f)
{
    static constexpr ParticleGroup kMotes = {0, 199};
    static constexpr MoteBirth kBirths = {kMotes, 11, 39, 2, Rand(0, 800), Rand(0, 600), Rand(400, 2400), Rand(400, 1000)};
    // The look is chosen before BeginFrame, from the spell's id.
    const PillarMotesLook& look = FindLook(kPillarMotes, s.id);
    if (!s.BeginFrame(f, 66, 36)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, look.picture);
        s.LoadSpellSound(0, "bgm1/SE/Spell/00521.wav");
        s.LoadSpellSound(1, "bgm1/SE/Spell/00516.wav");
    }
    SpawnMotes(s, f, kBirths, 0, 0);
    StepMotes(s, kMotes, 0);
    StepRisingBeams(s, f, {1200, 1499}, 0);
    s.FlashScreen(f, 0, 9, 10 * f);
    s.FlashScreen(f, 10, 39, 270 - 7 * f);
    // Both sounds are started on the same frame, one on each sound slot.
    s.PlaySoundAt(f, 1, 0);
    s.PlaySoundAt(f, 1, 1);
    return s.ImpactReached(f);
}

// ---- shape 20171

int AnimateClosingRing(CSpell& s, int f)
{
    static constexpr ParticleGroup kSparks = {0, 99};  // 3 heading, 4 speed (hundredths), 5 scale (hundredths), 6 turn, 7 alpha
    static constexpr ParticleBurst kSpark = {
        kSparks, Rand(-20, 40), Rand(-20, 40),
        {Rand(0, 359), Rand(640, 2000), Rand(5, 25), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};
    const ClosingRingLook& look = FindLook(kClosingRings, s.id);
    if (!s.BeginFrame(f, 60, 25)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, look.hold);
    // This shape loads its images and sound on frame 1 rather than frame 0.
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    if (f <= 19) {
        // For frames 0 to 19 the burst image brightens by 10 per frame while its scale shrinks
        // from 6.2 to 0.5. After that, image 1 fades by 6 per frame and image 0 fades by 8 per
        // frame, starting from 128 and 255 at frame 20.
        s.AddSprite(10 * f, tx, ty, 6.2 - 0.3 * f, 0, 1);
    } else {
        s.AddSprite(248 - 6 * f, tx, ty, 5 + 0.03 * (f - 20), 0, 1);
        s.AddSprite(415 - 8 * f, tx, ty, 1.8 + 0.04 * (f - 20), 0, 0);
    }
    // All 30 sparks appear at once on frame 20, with positions in hundredths.
    if (f == 20) s.SpawnParticles(kSpark, 30, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // The speed loses about 14 percent each frame in integer steps, for example 2000, 1724,
        // 1486.
        p[4] = p[4] * 100 / 116;
        // The alpha drops by 15 per frame, so a spark starting at 300 reaches 0 after 20 frames.
        p[7] -= 15;
    }
    s.ResetBlend();
    s.FlashScreen(f, 20, 29, 240 - 8 * f);
    s.ShakeScreen(f, 20, 39, (40 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shape 20205

int AnimateFormSigil(CSpell& s, int f)
{
    static constexpr ParticleGroup kFirstMotes = {0, 499};
    static constexpr ParticleGroup kSecondMotes = {500, 999};
    const FormSigilLook& look = FindLook(kFormSigils, s.id);
    // The angle is kept in the last scratch word so it can build up across frames, and it is reset
    // to 0 on frame 0.
    int32_t& turn = s.scratch[kSkillScratchWords - 1];  // tenths of a degree
    if (!s.BeginFrame(f, 90, 60)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY() - 90;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        for (int k = 0; k < 4; k++) {
            if (look.pictures[k]) s.LoadSpellImage(k, look.pictures[k]);
        }
        s.LoadSpellSound(0, "bgm1/SE/Spell/00503.wav");
        turn = 0;
    }
    // The sigil spins ever faster until the impact; the crest turns the other way at half the rate.
    if (f <= 59) {
        // Adding f*f/2 tenths each frame makes the turn speed up. By frame 59 the sigil has turned
        // about 3,500 degrees.
        turn += f * f / 2;
        s.AddSprite(10 * f, tx, ty, 1.0, Tenths(turn), 0);
        if (look.pictures[3]) s.AddSprite(10 * f, tx, ty, 2.0, Degrees(-(turn / 20)), 3);
    }
    // A second mote group runs only when the look has a second mote picture.
    const int groups = look.pictures[2] ? 2 : 1;
    for (int g = 0; g < groups; g++) {
        const ParticleGroup& pool = g == 0 ? kFirstMotes : kSecondMotes;
        const MoteBirth births = {pool, 0, look.lastMoteFrame, 5, Rand(0, 800), Rand(0, 600), Rand(400, 2400),
                                  Rand(400, 1000)};
        SpawnMotes(s, f, births, 0, 0);
        // The first group draws with image 1 and the second with image 2.
        StepMotes(s, pool, 1 + g);
    }
    s.FlashScreen(f, 0, 59, 5 * f);
    s.FlashScreen(f, 60, 89, 900 - 10 * f);
    // This shape ends with SetBlend(kBlendNone, 0) rather than ResetBlend.
    s.SetBlend(kBlendNone, 0);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the minimal shape and 20225

int AnimateSilentVeil(CSpell& s, int f)
{
    return s.AnimateMinimal(f, 60, 30, 160);
}

int AnimateTurnedStreaks(CSpell& s, int f)
{
    static constexpr RisingRingsLook kTurned = {{"img1/Spell/086.png", "img1/Spell/054.png"}, 1.5707961, true};
    return AnimateRisingRings(s, f, kRisingStreaks, "bgm1/SE/Spell/00557.wav", kTurned);
}
