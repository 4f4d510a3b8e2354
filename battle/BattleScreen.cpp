// The backdrop, the enemy stage, the front-row panels and the drawings of the start, tick and
// aftermath phases.
#include "battle/BattleScreen.h"

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "town/CTown.h"

namespace {

// Radians in a tenth of a degree. Angles below multiply it by tenths per second or per frame.
constexpr double kTenthDegree = 0.001745329;
constexpr unsigned kPanelWhite = 0xFFFFFF;

struct Tint {
    int r, g, b;
};

Tint FloorTint(const CBattleManager& battle)
{
    // With no labyrinth, the tint is plain white, so drawing brightness is unchanged.
    if (!battle.labyrinth) return {255, 255, 255};
    return {battle.labyrinth->FloorTint[0], battle.labyrinth->FloorTint[1], battle.labyrinth->FloorTint[2]};
}

int PlayClock(const CBattleManager& battle)
{
    // A frame clock: 60 frames for each unit of play time, plus the frame within it.
    return 60 * battle.system->playTime + battle.system->playFrame;
}

int LargeRing(const CBattleManager& battle)
{
    return battle.town ? battle.town->AcsCircleL : 0;
}

void BlendOff()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void BrightReset()
{
    SetDrawBright(255, 255, 255);
}

// Fill of a 100-pixel bar, in 0..100; nothing for a maximum of 0 or less.
int BarFill(int64_t value, int64_t maximum)
{
    if (maximum <= 0) return 0;
    // Example: 30 of 120 gives 25, overfull values give 100, and negative values give 0.
    int64_t p = value * 100 / maximum;
    if (p < 0) return 0;
    if (p > 100) return 100;
    return static_cast<int>(p);
}

int GaugeFill(int gauge)
{
    // Hundredths of the gauge, clamped: 7550 fills 75, and anything from 10000 up fills 100.
    int g = gauge / 100;
    if (g < 0) return 0;
    if (g > 100) return 100;
    return g;
}

// A gauge number, three times over, tinted once the unit's turn has come.
void DrawGaugeNumber(CGameSystem& system, int gauge, int x, int y)
{
    if (gauge >= kGaugeTurn) SetDrawBright(255, 150, 150);
    for (int i = 0; i < 3; i++) system.DrawNumber(gauge, x, y, DIGITS_SS, 0);
    BrightReset();
}

// One ground disc: four passes of its pictures, each pass with its own blend.
void DrawGroundDisc(CBattleManager& battle, int x, int y, double sx, double sy, double angle, int p, int q, int r)
{
    // Picture p is drawn twice: first opaque, then again additively on top, with q and r
    // half-blended between.
    CGameSystem& system = *battle.system;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    system.DrawSpriteTransformed(x, y, sx, sy, angle, battle.baseCircleImages[p], 0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 192);
    system.DrawSpriteTransformed(x, y, sx, sy, angle, battle.baseCircleImages[q], 0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 192);
    system.DrawSpriteTransformed(x, y, sx, sy, angle, battle.baseCircleImages[r], 0);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 180);
    system.DrawSpriteTransformed(x, y, sx, sy, angle, battle.baseCircleImages[p], 0);
}

}  // namespace

int EnemySlotCentreX(int slot)
{
    // Slots i 0..2 form the front row at y 380 and x 150, 400, 650. Slots i 3..4 form a back row
    // at y 260, shifted 125: i 4 gives x 525.
    int i = slot - kFirstEnemySlot;
    return 250 * (i % 3) + 125 * (i / 3) + 150;
}

int EnemySlotCentreY(int slot)
{
    int i = slot - kFirstEnemySlot;
    return 380 - 120 * (i / 3);
}

double BattleRingAngle(const CBattleManager& battle)
{
    // A ticking hand: 12 degrees a second, swinging past the mark and back.
    int s = battle.system->playTime;
    int f = battle.system->playFrame;
    // 120 tenths of a degree per second makes the 12-degree step. Frames 58 and 59 add a growing
    // lead before the step lands; frames 0 and 1 add a shrinking lead after it, so the hand
    // overshoots and settles.
    double a = kTenthDegree * 120 * s;
    if (f == 58) a += 0.01745329;
    if (f == 59) a += 0.06981316;
    if (f == 0) a += 0.020943948;
    if (f == 1) a += 0.010471974;
    return a;
}

void DrawBattleBackdrop(CBattleManager& battle, bool startRing, int darkAlpha, double a)
{
    CGameSystem& system = *battle.system;
    Tint tint = FloorTint(battle);
    int f = system.playFrame;
    int T = PlayClock(battle);
    int background = battle.labyrinth ? battle.labyrinth->pictures.BG : 0;

    // The background first, then a black box at darkAlpha dims it; a higher alpha gives a darker
    // stage.
    system.DrawSpriteRotated(400, 300, 1.0, 0.0, background, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, darkAlpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    BlendOff();

    SetDrawBright(tint.r, tint.g, tint.b);
    // Additive strength falls as the frame counter grows within the second: 120 at frame 0, 61 at
    // frame 59.
    SetDrawBlendMode(DX_BLENDMODE_ADD, 120 - f);
    system.DrawSpriteRotated(400, 160, 1.0, a, LargeRing(battle), 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 180 - f);
    system.DrawSpriteRotated(400, 210, 1.5, -a, LargeRing(battle), 1, 0, 1);

    SetDrawBright(tint.r, tint.g, tint.b);
    DrawGroundDisc(battle, 400, 358, 1.4, 0.56, kTenthDegree * 2 * T, 2, 0, 1);
    DrawGroundDisc(battle, 400, 348, 1.0, 0.4, -kTenthDegree * 3 * T, 2, 0, 1);
    DrawGroundDisc(battle, 400, 340, 1.0, 0.4, kTenthDegree * 4 * T, 5, 3, 4);

    if (startRing) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 240 - f);
        system.DrawSpriteRotated(400, 320, 2.6, a, LargeRing(battle), 1, 0, 1);
        BlendOff();
    }

    // The base line pulses over two seconds between strengths 20 and 50.
    BrightReset();
    SetDrawBright(tint.r, tint.g, tint.b);
    int c = T % 120;
    // Rises from 20 over the first 60 frames of each 120, then falls from 50. For example, T 90
    // gives 50-15=35.
    int g = c < 60 ? 20 + (T % 60) / 2 : 50 - (T % 60) / 2;
    SetDrawBlendMode(DX_BLENDMODE_ADD, g);
    system.DrawSprite(0, 0, battle.baseLineImage, 1, 1);
    BlendOff();
    BrightReset();
}

void DrawEnemyBaseCircle(CBattleManager& battle, int slot)
{
    CGameSystem& system = *battle.system;
    int ring = battle.town ? battle.town->AcsCircleS : 0;
    int cx = EnemySlotCentreX(slot);
    int cy = EnemySlotCentreY(slot);
    double angle = kTenthDegree * 4 * PlayClock(battle);
    // An occupied slot gets a darkened ring at alpha 160 under a full ring. An empty slot shows
    // only a half-alpha ring.
    if (battle.GetUnit(slot)) {
        SetDrawBright(0, 0, 0);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 160);
        system.DrawSpriteTransformed(cx, cy, 1.0, 0.4, angle, ring, 0);
        BrightReset();
        BlendOff();
        system.DrawSpriteTransformed(cx, cy, 1.0, 0.4, angle, ring, 0);
    } else {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
        system.DrawSpriteTransformed(cx, cy, 1.0, 0.4, angle, ring, 0);
        BlendOff();
    }
}

void DrawEnemy(CBattleManager& battle, int slot)
{
    CUnit* unit = battle.GetUnit(slot);
    if (!unit) return;
    CGameSystem& system = *battle.system;
    int cx = EnemySlotCentreX(slot);
    int cy = EnemySlotCentreY(slot);
    // The enemy shadow is scaled by the unit's shadowScale percent.
    system.DrawSpriteRotated(cx, cy, unit->shadowScale / 100.0, 0.0, battle.enemyShadowImage, 1, 0, 1);
    system.DrawSpriteRotated(cx, cy, 1.0, 0.0, unit->sprite, 1, 0, 1);
    DrawEnemyPlate(battle, slot, cx - 48, cy + 24);
}

void DrawEnemyPlates(CBattleManager& battle)
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (battle.GetUnit(slot)) DrawEnemyPlate(battle, slot, EnemySlotCentreX(slot) - 48, EnemySlotCentreY(slot) + 24);
    }
}

void DrawEnemyPlate(CBattleManager& battle, int slot, int x, int y)
{
    CUnit* unit = battle.GetUnit(slot);
    if (!unit) return;
    CGameSystem& system = *battle.system;
    system.DrawSprite(x, y, battle.enemyActBaseImage, 1, 1);
    system.DrawSprite(x + 3, y + 5, battle.levelMarkImage, 1, 1);
    system.DrawNumber(unit->level, x + 12, y, DIGITS_S, 0);
    int d = system.CountDigits(unit->level);
    // The name starts 9 pixels further right for each digit of the level.
    DrawFormatStringToHandle(x + 20 + 9 * d, y, kPanelWhite, system.font16, "%s", unit->name);

    // A unit without a maximum HP shows an empty bar.
    SetDrawBright(0, 0, 0);
    system.DrawSprite(x + 6, y + 19, battle.hpBarImage, 1, 1);
    BrightReset();
    int p = BarFill(unit->hp, unit->stats[StatMaxHp]);
    // The centre moves by half the fill while the scale is fill/100, so the bar grows from a fixed
    // left edge.
    system.DrawSpriteScaledRotated(x + 6 + p / 2, y + 23, p / 100.0, 1.0, 0.0, battle.hpBarImage, 1);

    SetDrawBright(0, 0, 0);
    system.DrawSprite(x + 6, y + 25, battle.actBarImage, 1, 1);
    BrightReset();
    int g = GaugeFill(battle.gauges[slot]);
    system.DrawSpriteScaledRotated(x + 6 + g / 2, y + 29, g / 100.0, 1.0, 0.0, battle.actBarImage, 1);

    DrawGaugeNumber(system, battle.gauges[slot], x + 8, y + 23);
    DrawStatusIcons(battle, x, y - 16, slot);
}

void DrawBattleLargeRing(CBattleManager& battle, double a)
{
    Tint tint = FloorTint(battle);
    SetDrawBright(tint.r, tint.g, tint.b);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 240 - battle.system->playFrame);
    battle.system->DrawSpriteRotated(400, 320, 2.6, a, LargeRing(battle), 1, 0, 1);
    BlendOff();
    BrightReset();
}

void DrawFrontRow(CBattleManager& battle, int r, int g, int b)
{
    CGameSystem& system = *battle.system;
    int base = battle.roster ? PartyPicture(*battle.roster, PIC_PARTY_BASE) : 0;
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    system.DrawSprite(0, 487, base, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 100);
    system.DrawSprite(0, 487, base, 1, 0);
    BlendOff();
    for (int p = 0; p < kFrontSlots; p++) {
        // Front-row panels sit 182 pixels apart, starting at x 10.
        DrawPartyPanel(battle, 182 * p + 10, 494, p, r, g, b);
        BlendOff();
    }
}

void DrawPartyPanel(CBattleManager& battle, int x, int y, int slot, int r, int g, int b)
{
    CGameSystem& system = *battle.system;
    CPartyRoster& roster = *battle.roster;
    CUnit* unit = battle.GetUnit(slot);
    if (!unit) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
        system.DrawSprite(x, y, PartyPicture(roster, PIC_CHARA_BASE0), 1, 1);
        BlendOff();
        return;
    }
    SetDrawBright(r, g, b);
    system.DrawSprite(x, y, PartyPicture(roster, PIC_CHARA_BASE1), 1, 1);
    BrightReset();
    system.DrawSprite(x, y, PartyPicture(roster, PIC_CHARA_BASE3), 1, 1);

    const CRosterRecord* record = roster.GetRecord(unit->unitId);
    if (record) {
        int w = 0, h = 0;
        GetGraphSize(record->portraitS, &w, &h);
        // The portrait is drawn bottom-aligned, so its foot sits at y+52 whatever its height.
        system.DrawSprite(x, y + 52 - h, record->portraitS, 1, 1);
    }

    system.DrawSprite(x + 2, y + 43, battle.partyActBaseImage, 1, 1);
    SetDrawBright(0, 0, 0);
    system.DrawSprite(x + 4, y + 44, battle.actBarImage, 1, 1);
    BrightReset();
    int fill = GaugeFill(battle.gauges[slot]);
    system.DrawSpriteScaledRotated(x + 4 + fill / 2, y + 48, fill / 100.0, 1.0, 0.0, battle.actBarImage, 1);
    DrawGaugeNumber(system, battle.gauges[slot], x + 6, y + 37);

    // Name and level are right-aligned at x+175 by measuring their width first.
    int nameWidth = GetDrawFormatStringWidth("%s", unit->name);
    DrawFormatStringToHandle(x + 175 - nameWidth, y + 27, kPanelWhite, system.font16, "%s", unit->name);
    int levelWidth = GetDrawFormatStringWidth("Lv%d", unit->level);
    DrawFormatStringToHandle(x + 175 - levelWidth, y + 11, kPanelWhite, system.font16, "Lv%d", unit->level);

    system.DrawSprite(x + 18, y + 60, PartyPicture(roster, PIC_HPMP_BASE), 1, 1);
    DrawHpGauge(roster, x + 19, y + 61, unit->hp, unit->stats[StatMaxHp]);
    DrawMpGauge(roster, x + 19, y + 77, unit->mp, unit->stats[StatMaxMp]);
    DrawTpGauge(roster, x + 19, y + 96, unit->tp, unit->stats[StatMaxTp]);
    system.DrawSprite(x + 22, y + 51, PartyPicture(roster, PIC_HPMPTP), 1, 1);

    DrawStatusIcons(battle, x + 161, y - 5, slot);
}

void DrawStatusIcons(CBattleManager& battle, int x, int y, int slot)
{
    CUnit* unit = battle.GetUnit(slot);
    if (!unit) return;
    constexpr int kCells = 19;
    // Party icons run leftward and enemy icons rightward, 14 pixels per drawn icon. Skipped
    // statuses take no space.
    int step = slot < kFirstEnemySlot ? -14 : 14;
    int f = battle.system->playFrame;
    // The pulse brightness falls from 255 at frame 0 to 137 at frame 59.
    int pulse = 255 - 2 * f;
    // Statuses are read from 16 down to 0, skipping 7..9. Statuses 0..6 and any negative value use
    // cell s or s-3 with the pulse. A positive value in 10..16 uses cell s+3: status 12 negative
    // gives cell 9, positive gives cell 15.
    for (int s = 16; s >= 0; s--) {
        if (s >= 7 && s <= 9) continue;
        int v = unit->status[s].value;
        if (v == 0) continue;
        if (s <= 6 || v < 0) {
            SetDrawBright(pulse, pulse, pulse);
            DrawGraph(x, y, battle.buffIconImages[s <= 6 ? s : s - 3], 1);
            BrightReset();
        } else {
            // A raised evasion would take cell 19, one past the sheet: its place stays empty.
            int cell = s + 3;
            if (cell < kCells) {
                DrawGraph(x, y, battle.buffIconImages[cell], 1);
                // An additive copy glows stronger across the second, at four times the frame.
                SetDrawBlendMode(DX_BLENDMODE_ADD, 4 * f);
                DrawGraph(x, y, battle.buffIconImages[cell], 1);
                BlendOff();
            }
        }
        x += step;
    }
}

void DrawEnemyStage(CBattleManager& battle, bool skipDown)
{
    // Slots are drawn from last to first, so the back row lies beneath the front row that overlaps
    // it.
    for (int slot = kBattleSlots - 1; slot >= kFirstEnemySlot; slot--) {
        // With skipDown, a slot whose down flag is set loses its base circle as well as its enemy.
        if (skipDown && battle.downFlags[slot] != 0) continue;
        DrawEnemyBaseCircle(battle, slot);
        DrawEnemy(battle, slot);
    }
}

void DrawBattleTopFrame(CBattleManager& battle)
{
    DrawGraph(0, 0, battle.town ? battle.town->UpperAccessory : 0, 1);
}

namespace {

// The tick drawing, and the aftermath's, which leaves out the enemies that fell.
void DrawStage(CBattleManager& battle, bool skipDown)
{
    Tint tint = FloorTint(battle);
    double a = BattleRingAngle(battle);
    DrawBattleBackdrop(battle, false, 128, a);
    DrawEnemyStage(battle, skipDown);
    DrawBattleLargeRing(battle, a);
    DrawFrontRow(battle, tint.r, tint.g, tint.b);
    DrawBattleTopFrame(battle);
}

}  // namespace

void DrawBattleStart(CBattleManager& battle)
{
    Tint tint = FloorTint(battle);
    int t = battle.system->sceneTimer;
    DrawBattleBackdrop(battle, true, 128, BattleRingAngle(battle));
    DrawEnemyStage(battle, false);
    DrawFrontRow(battle, tint.r, tint.g, tint.b);
    DrawBattleTopFrame(battle);
    // The black cover is at 255 by timer 9 and gone at timer 60.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 300 - 5 * t);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    BlendOff();
    // A full wipe has 60 tiles and the opening draws 59 frames, one tile a frame: the first
    // frame, still black under the fade, uncovers two, so the last one shows no tile left over.
    if (t == 1) battle.system->ChangeTileWipe(0);
    battle.system->StepTileWipe(0);
}

void DrawBattleTick(CBattleManager& battle)
{
    DrawStage(battle, false);
}

void DrawBattleAftermath(CBattleManager& battle)
{
    DrawStage(battle, true);
}

void DrawBattleVictory(CBattleManager& battle)
{
    // Victory keeps fallen enemies on the stage under the result screen; defeat leaves them out.
    DrawStage(battle, false);
    DrawResultScreen(battle);
}

void DrawBattleDefeat(CBattleManager& battle)
{
    DrawStage(battle, true);
    DrawGameOverScreen(battle);
}

// The battle manager's phase drawings.
void CBattleManager::DrawStart()
{
    DrawBattleStart(*this);
}

void CBattleManager::DrawTick()
{
    DrawBattleTick(*this);
}

void CBattleManager::DrawAftermath()
{
    DrawBattleAftermath(*this);
}

void CBattleManager::DrawVictory()
{
    DrawBattleVictory(*this);
}

void CBattleManager::DrawDefeat()
{
    DrawBattleDefeat(*this);
}
