// Cold magic on one foe that may shock it: two slashes cross the target, each with a glow and a
// spray of sparks, while streams of frost rise from the ground.
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kSlashes = {0, 99};
constexpr ParticleGroup kSparks = {100, 499};
constexpr ParticleGroup kStreams = {500, 599};
constexpr ParticleGroup kTrails = {600, 1599};

void Shock(CSpell& s)
{
    // The chance 3L + 63 rises with level, giving 78 at level 5; for a foe caster, ShockAsAFoe
    // sets a fixed 150 instead.
    s.AddEffect(3, 4000, 0, 3 * s.level + 63);
}

void ShockAsAFoe(CSpell& s)
{
    s.effects[3].amount = 4000;
    s.effects[3].chance = 150;
}

void SpawnStream(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kStreams);
    if (!p) return;
    // Streams start 700 pixels down anywhere from 0 to 800 across, with a heading within 24
    // degrees of 2700 tenths.
    p[1] = GetRand(800) * 100;
    p[2] = 70000;
    p[4] = GetRand(400) + 400;
    p[5] = GetRand(40) + 20;
    // A stream that leans to one side of 2700 gets a turn toward the other side, so it swings
    // across that line as it climbs.
    if (GetRand(1) == 1) {
        p[3] = 2700 - GetRand(240);
        p[6] = GetRand(10) + 5;
    } else {
        p[3] = 2700 + GetRand(240);
        p[6] = -5 - GetRand(10);
    }
}

void SpawnTrail(CSpell& s, int f, int x, int y)
{
    int32_t* p = s.SpawnParticle(kTrails);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = GetRand(800) + 400;
    p[4] = GetRand(3599);
    p[5] = 32 - GetRand(64);
    // Trail scale grows by 6 for each spell frame, plus a roll of 0 to 120.
    p[6] = 6 * f - 80 + GetRand(120);
    p[7] = GetRand(120) + 200;
}

// Words 3 speed, 4 heading (tenths), 5 turn, 6 scale (thousandths), 7 amount, 8 picture.
void SpawnSparks(CSpell& s, int x, int y, int slot)
{
    for (int n = 0; n < 40; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        // Callers pass whole pixels, and this stores them as hundredths.
        p[1] = x * 100;
        p[2] = y * 100;
        p[8] = slot;
        p[3] = GetRand(1600) + 600;
        p[4] = GetRand(3599);
        p[5] = 32 - GetRand(64);
        p[6] = GetRand(400) + 50;
        p[7] = GetRand(160) + 200;
    }
}

// Words 3, 4 speed, 5 scale (hundredths), 6 angle (degrees), 7 amount, 8 picture, 9 turned.
void SpawnSlash(CSpell& s, int x, int y, int speed, int angle, int slot, int turned)
{
    int32_t* p = s.SpawnParticle(kSlashes);
    if (!p) return;
    p[1] = x * 100;
    p[2] = y * 100;
    p[3] = speed;
    // The vertical step is set to 0 and never changed, so slashes travel only sideways.
    p[4] = 0;
    p[5] = 80;
    p[6] = angle;
    p[7] = 500;
    p[8] = slot;
    p[9] = turned;
}

int Shake(int f)
{
    // Each impact starts a shake of 15 that drops by 3 a frame: 15 at frame 16 down to 3 at frame
    // 20, and 15 at frame 26 down to 3 at frame 30.
    if (InFrames(f, 16, 20)) return 63 - 3 * f;
    if (InFrames(f, 26, 30)) return 93 - 3 * f;
    return 0;
}

}  // namespace

CSpell_00745::CSpell_00745(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Shock, .foeEntries = ShockAsAFoe});
}

int CSpell_00745::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img3/Spell/383.png", "img3/Spell/384.png", "img1/Spell/158.png", "img1/Spell/012.png",
                         "img1/Spell/266.png", "img1/Spell/062.png", "img1/Spell/106.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20049.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20008.wav");
    }
    // These glows start on frames 16 and 26, the same frames as the sparks and slashes.
    if (InFrames(f, 16, 29)) AddSprite(400 - 30 * (f - 16), tx + 40, ty - 20, 3 + 0.16 * (f - 16), 0, 6);
    if (InFrames(f, 26, 39)) AddSprite(400 - 30 * (f - 26), tx - 70, ty - 80, 3 + 0.16 * (f - 26), 0, 5);

    // A stream turns as it rises, speeds up, and leaves a trail piece every second frame.
    if (f % 2 == 0 && InFrames(f, 6, 22)) SpawnStream(*this);
    for (SkillParticle p : Live(kStreams)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 4);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[6];
        // Each frame the speed gains 3 and then 10 percent: 400 becomes 443, then 490.
        p[4] = (p[4] + 3) * 110 / 100;
        if (p[0] % 2 == 0) SpawnTrail(*this, f, p[1], p[2]);
    }
    UpdateFadingSparks(*this, kTrails, 4, true);

    if (f == 16) SpawnSparks(*this, tx + 60, ty - 20, 3);
    if (f == 26) SpawnSparks(*this, tx - 90, ty - 80, 2);
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, p[8]);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // Speed keeps 100/110 and scale keeps 100/105 of itself each frame, while the amount falls
        // by 5.
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
        // A negative amount ends the record.
        if (p[7] < 0) p[0] = 0;
    }

    if (f == 16) SpawnSlash(*this, tx - 40, ty - 20, 3300, -30, 1, 0);
    if (f == 26) SpawnSlash(*this, tx + 72, ty - 80, -4400, 0, 0, 1);
    for (SkillParticle p : Live(kSlashes)) {
        // Each slash is drawn first at full amount, then at half.
        for (int amount : {p[7], p[7] / 2}) {
            SetBlend(kBlendAdd, amount);
            // Without system nothing is drawn, yet the record still advances below.
            if (system) system->DrawSpriteRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), Image(p[8]), 1,
                                                  p[9], 1);
        }
        ResetBlend();
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        // Speed keeps three quarters of itself each frame, so total travel is about four times the
        // first step: 3300 gives about 132 pixels, and -4400 about 176 pixels to the left.
        p[3] = p[3] * 3 / 4;
        // The amount starts at 500 and falls by 15 a frame.
        p[7] -= 15;
    }
    FlashScreen(f, 16, 25, 120 - 12 * (f - 16));
    FlashScreen(f, 26, 35, 120 - 12 * (f - 26));
    SetShake(Shake(f));
    // Sound 1 plays on frame 1, and sound 0 plays on each impact frame.
    PlaySoundAt(f, 1, 1);
    PlaySoundAt(f, 16, 0);
    PlaySoundAt(f, 26, 0);
    return ImpactReached(f);
}
