// Nether magic on one foe that may shock and silence it and lowers five of its stats: a beam
// falls on the target and bursts into shards and smoke.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kSmoke = {100, 499};
constexpr ParticleGroup kShards = {1000, 1099};

void ShockSilenceAndWeaken(CSpell& s)
{
    const int L = s.level;
    s.AddEffect(3, 4000, 0, 88);
    // Entry 5's amount grows by 1500 per level, reaching 15000 at level 3, the value a foe caster
    // gets; the five stats fall by L + 11, which is 14 at level 3, with chance 75.
    s.AddEffect(5, 1500 * L + 10500, 0, 100);
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, -(L + 11), 0, 75);
}

void ShockSilenceAndWeakenAsAFoe(CSpell& s)
{
    // Only amount and chance are set; each entry's other fields keep whatever was filled in
    // before.
    auto set = [&s](int entry, int amount, int chance) {
        s.effects[entry].amount = amount;
        s.effects[entry].chance = chance;
    };
    set(3, 4000, 100);
    set(5, 15000, 100);
    for (int entry = 10; entry <= 14; entry++) set(entry, -66, 100);
}

}  // namespace

CSpell_00746::CSpell_00746(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle,
                   {.entries = ShockSilenceAndWeaken, .foeEntries = ShockSilenceAndWeakenAsAFoe});
}

int CSpell_00746::Animate(int f)
{
    if (!BeginFrame(f, 70, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/254.png", "img1/Spell/246.png", "img1/Spell/025.png", "img1/Spell/114.png",
                         "img1/Spell/278.png", "img3/Spell/388.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00731.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20008.wav");
        LoadSpellSound(2, "bgm1/SE/Spell/20049.wav");
    }
    if (f >= 20) {
        // The beam's amount 600 - 10f is 400 at frame 20 and 0 by frame 60, while its scale
        // narrows from 5 by 0.1 a frame.
        AddSprite(600 - 10 * f, tx, 300, 5 - 0.1 * (f - 20), 1.5707961, 0);
        SetBlend(kBlendAdd, 560 - 8 * f);
        // Three identical draws stack the additive light threefold.
        for (int n = 0; n < 3; n++) DrawStretched(tx, ty, 2.0, 0.6666666666666666, 0, 2);
        // The ring widens from 6 by 0.018 a frame and stays three times as wide as it is tall.
        const double ring = 6 + 0.018 * (f - 20);
        SetBlend(kBlendAdd, 600 - 10 * f);
        DrawStretched(tx, ty, ring, ring / 3, 0, 3);
        ResetBlend();
    }
    // Eighty shards leave the target once, at frame 20, with positions given in hundredths.
    if (f == 20) SpawnShards(*this, kShards, 80, tx * 100, ty * 100, Rand(2000, 4000), Rand(5, 50), 30);
    UpdateShards(*this, kShards, {.blend = kBlendAdd, .slot = 5, .slowDen = 120, .fade = 15});

    if (InFrames(f, 20, 29)) {
        for (int n = 0; n < 6; n++) {
            int32_t* p = SpawnParticle(kSmoke);
            if (!p) break;
            // Smoke lands within 120 pixels either side of the target and between 100 and 20
            // pixels above it.
            p[1] = (tx + 120 - GetRand(240)) * 100;
            p[2] = (ty + GetRand(80) - 100) * 100;
            p[3] = GetRand(2200) + 600;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(700) + 150;
            p[7] = GetRand(150) + 150;
            p[8] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kSmoke)) {
        AddSprite(p[7] / 2, p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 1);
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 4);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        // An amount of 150 to 300 that falls by 12 a frame goes negative within 26 updates, which
        // ends the record.
        p[7] -= 12;
        if (p[7] < 0) p[0] = 0;
    }
    // The flash starts at 120 and loses 10 a frame; the shake 36 - f falls from 16 to 5.
    FlashScreen(f, 20, 31, 120 - 10 * (f - 20));
    ShakeScreen(f, 20, 31, 36 - f);
    PlaySoundAt(f, 1, 1);
    PlaySoundAt(f, 20, 0);
    PlaySoundAt(f, 20, 2);
    return ImpactReached(f);
}
