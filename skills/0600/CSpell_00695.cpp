// Nature on one foe, driven by attack, that lowers its attack: a block falls onto it, bursts
// into rays, shock rings and fragments thrown up and falling back, among columns of dust.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRays = {100, 199};
constexpr ParticleGroup kColumns = {1200, 1499};
constexpr ParticleGroup kFragments = {1000, 1099};

void Weaken(CSpell& s)
{
    s.effects[10].amount += -(s.level + 11);
    s.effects[10].chance = 4 * s.level + 88;
}

}  // namespace

// The enemy's values come first, so the weakening is the same whoever casts it.
CSpell_00695::CSpell_00695(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Weaken, .branchBeforeEntries = true});
}

int CSpell_00695::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png"});
        LoadSpellImage(5, "img1/Spell/108.png");
        LoadSpellImage(6, "img1/Spell/053.png");
        LoadSpellImage(7, "img1/Spell/005.png");
        LoadSpellImage(8, "img1/Spell/214.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00695.wav");
    }
    if (f == 15) SpawnRays(*this, kRays, 24, tx, ty - 40, Rand(100, 200), 8);
    UpdateRays(*this, kRays, 8, kRaysNeverFreed);
    if (f <= 15) SpawnColumn(*this, kColumns, 140);
    UpdateColumns(*this, kColumns, 6);
    SetBlend(kBlendAdd, 255 - 5 * f);
    for (int k = 0; k < 4; k++) DrawTransformed(tx, ty, 1.0, 1 / 3.0, 0, 5, false);
    ResetBlend();
    if (InFrames(f, 15, 59)) {
        const double wide = 1.32 + 1.32 * (f - 15);
        const double calm = 4 + 0.02 * (f - 15);
        SetBlend(kBlendAdd, 700 - 20 * f);
        DrawTransformed(tx, ty, wide, wide / 3, 0, 7, false);
        SetBlend(kBlendAdd, 550 - 10 * f);
        DrawTransformed(tx, ty, calm, calm / 3, 0, 7, false);
        ResetBlend();
    }
    if (f <= 14) {
        const int y = ty + 30 * f - 490;
        const double angle = Degrees(14 * f);
        SetBlend(kBlendAlpha, 255);
        DrawRotated(tx, y, 1.5, angle, 0);
        SetBlend(kBlendAdd, 128);
        DrawRotated(tx, y, 1.5, angle, 0);
        SetBlend(kBlendAdd, 200);
        DrawRotated(tx, y, 1.5, angle, 5);
        ResetBlend();
    }
    if (f == 15) ThrowPieces(*this, kFragments, tx, ty, Rand(1000, 3000), Rand(8, 128));
    UpdateThrownPieces(*this, kFragments);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
