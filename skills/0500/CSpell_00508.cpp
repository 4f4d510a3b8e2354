// The caster raises its own magic, at a flat cost no counter or ability changes: streaks rise
// at the caster through four flat rings. 511 plays the same animation with its own sound.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(12, 3 * (s.level - 1) + 24, 0, 10000);
}

}  // namespace

CSpell_00508::CSpell_00508(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle,
                   {.entries = Entries, .countsSurcharge = false, .appliesAbilities = false, .levelRule = false});
}

int CSpell_00508::Animate(int frame)
{
    return AnimateRisingRings(*this, frame, kRisingStreaks, "bgm1/SE/Spell/20029.wav");
}

int AnimateRisingRings(CSpell& s, int f, const ParticleBurst& streaks, const char* sound, const RisingRingsLook& look)
{
    if (!s.BeginFrame(f, 50, 20)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, sound);
    }
    if (f <= 29) s.SpawnParticles(streaks, 3, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(streaks.group)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, look.streakAngle, 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += p[8] + 1;
        p[7] -= 10;
    }
    // Each ring fades in over ten frames, five frames after the one below it, then fades out.
    for (int k = 1; k <= 4; k++) {
        const int since = f - 5 * k;
        if (since < 0) continue;
        s.SetBlend(kBlendAdd, since <= 9 ? 25 * since : 255 - 20 * (since - 10));
        s.DrawTransformed(tx, ty - 20 * k, 0.6, 0.2, Degrees(18 * f), 1);
    }
    s.ResetBlend();
    if (look.shakes) s.ShakeScreen(f, 0, 39, (40 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
