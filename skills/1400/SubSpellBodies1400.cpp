// The body 1442 and 1452 share.
#include "Kit.h"
#include "skills/1400/SubSpells1400.h"

// Takes the spell by reference so each owner passes itself; returns kAnimateDone once BeginFrame
// refuses the frame, otherwise whatever ImpactReached reports.
int AnimateTwinSparks(CSpell& s, int n)
{
    static constexpr ParticleGroup kLarge = {0, 199};   // drawn with I1
    static constexpr ParticleGroup kSmall = {200, 399};  // drawn with I0
    if (!s.BeginFrame(n, 70, 30)) return kAnimateDone;
    s.DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        s.LoadSpellImages({"img1/Spell/016.png", "img1/Spell/101.png"});
        s.LoadSpellSound(0, "bgm1/SE/Spell/00658.wav");
    }
    // Both groups spawn only in frames 0 to 39, and the large group gets the larger pair of
    // arguments.
    if (n < 40) SpawnRisingSpark(s, kLarge, 1000, 1500);
    UpdateRisingSparks(s, kLarge, 1);
    if (n < 40) SpawnRisingSpark(s, kSmall, 300, 500);
    UpdateRisingSparks(s, kSmall, 0);
    s.PlaySoundAt(n, 1);
    return s.ImpactReached(n);
}
