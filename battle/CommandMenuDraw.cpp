// The drawing of the command phase: the battle stage with the menu of the member whose turn it
// is on top: the command list, the target choices, the spell list, the formation swap and the
// information view.
#include "battle/CommandMenuDraw.h"

#include "Kit.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "battle/UnitPanels.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CSkillCatalogue.h"
#include "town/CTown.h"

namespace {

// These are radians per tenth of a degree and per degree, that is π/1800 and π/180.
constexpr double kTenthDegree = 0.001745329;
constexpr double kDegree = 0.01745329;
constexpr unsigned kMenuWhite = 0xFFFFFF;

// Help lines of the command list, by command.
constexpr const char* kCommandHelp[5] = {
    "攻撃と魔力、得意な方を使って通常攻撃を行う",
    "ＭＰを消費し、スペルを使用する",
    "キャラクターの入れ替えを行う",
    "精神を集中し、僅かにMPを回復させる",
    "戦闘から逃走する。通常戦闘時は確実に逃走が成功するが、TPを大きく消費する。",
};
constexpr const char* kNoEscapeHelp = "イベント戦闘からは逃げる事は出来ない！";
constexpr const char* kAttackTargetCaption = "通常攻撃の対象選択";
constexpr const char* kSpellListCaption = "使用するスペルの選択";
constexpr const char* kSpellTargetCaption = "スペルの対象選択";
constexpr const char* kSwapCaption = "隊列を入れ替えるキャラを選択する";
constexpr const char* kInformationCaption = "敵味方の情報を閲覧する";

// Holds the per-frame drawing state built by DrawCommandMenu. t is the scene timer, s and f are
// playTime and playFrame, and T is 60 * s + f. r, g and b are the floor tint, or 255 without a
// labyrinth. a is a rotation angle, and the last two are ring sprite handles.
struct Menu {
    CBattleManager& battle;
    CGameSystem& system;
    int t, s, f, T;
    int r, g, b;
    double a;
    int ringSmall, ringLarge;
};

// Restores the normal blend so later draws are not blended.
void BlendOff()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void BrightReset()
{
    SetDrawBright(255, 255, 255);
}

int Min(int x, int y)
{
    return x < y ? x : y;
}

int Max(int x, int y)
{
    return x > y ? x : y;
}

// Returns null when the actor slot is empty.
const CRosterRecord* ActorRecord(const Menu& m)
{
    CUnit* actor = m.battle.GetUnit(m.battle.actorSlot);
    return actor ? m.battle.roster->GetRecord(actor->unitId) : nullptr;
}

void Opening(Menu& m)
{
    DrawBattleBackdrop(m.battle, false, 170, m.a);
}

void Stage(Menu& m)
{
    DrawEnemyStage(m.battle, false);
    DrawBattleLargeRing(m.battle, m.a);
}

void FrontRow(Menu& m)
{
    DrawFrontRow(m.battle, m.r, m.g, m.b);
}

// The additive strength rises as 4 * f on even values of s and falls on odd ones, so the actor's
// panel pulses. For example, f = 30 gives 120 on an even second and 135 on an odd one.
void ActorGlow(Menu& m)
{
    int slot = m.battle.actorSlot;
    SetDrawBlendMode(DX_BLENDMODE_ADD, m.s % 2 == 0 ? 4 * m.f : 255 - 4 * m.f);
    DrawPartyPanel(m.battle, 182 * slot + 10, 494, slot, m.r, m.g, m.b);
    BlendOff();
}

// Draws the top frame first so the caption lies on top of it.
void Closing(Menu& m, const char* caption)
{
    DrawBattleTopFrame(m.battle);
    DrawFormatStringToHandle(12, 12, kMenuWhite, m.system.font16, "%s", caption);
}

// Darkens the whole 800 by 600 screen by the given alpha.
void BlackBox(int strength)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, strength);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    BlendOff();
}

// Frame 0 is drawn tinted and frame 1 untinted. The large ring turns 2 tenths of a degree per
// frame.
void ColumnPictures(Menu& m)
{
    SetDrawBright(m.r, m.g, m.b);
    DrawGraph(0, 208, m.battle.selectFrameImages[0], 1);
    BrightReset();
    DrawGraph(4, 210, m.battle.selectFrameImages[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 180);
    m.system.DrawSpriteRotated(-40, 332, 1.0, kTenthDegree * 2 * m.T, m.ringLarge, 1, 0, 0);
    BlendOff();
}

void Heading(Menu& m, bool large)
{
    CUnit* actor = m.battle.GetUnit(m.battle.actorSlot);
    const CRosterRecord* record = ActorRecord(m);
    int font = large ? m.system.font32 : m.system.font16;
    DrawFormatStringToHandle(8, 145, kMenuWhite, font, "%s", "Lv");
    if (actor) m.system.DrawNumber(actor->level, 48, 132, DIGITS_L, 0);
    if (record) DrawFormatStringToHandle(36, 177, kMenuWhite, font, "%s", record->fullName);
}

// When shifted is set, the cursor row is pushed 12 px right through CommandRowX, while -1 matches
// no row.
void RowSelect2(Menu& m, int i, bool shifted)
{
    int x = CommandRowX(i, shifted ? m.battle.menuCursor : -1);
    DrawGraph(x - 110, CommandRowY(i) + 23, m.battle.selectFrameImages[2], 1);
}

// The icon of the row under the cursor is darkened and drawn at 1.4 times its size.
void CursorRowAndIcons(Menu& m)
{
    int c = m.battle.menuCursor;
    DrawGraph(CommandRowX(c, c) - 110, CommandRowY(c) - 6, m.battle.selectFrameImages[3], 1);
    for (int i = 0; i < 5; i++) {
        int x = CommandRowX(i, c);
        int y = CommandRowY(i);
        if (i == c) {
            SetDrawBright(50, 50, 50);
            DrawRotaGraph(x + 51, y + 20, 1.4, 0.0, m.battle.commandIconImages[i], 1);
            BrightReset();
        } else {
            DrawRotaGraph(x + 51, y + 20, 1.0, 0.0, m.battle.commandIconImages[i], 1);
        }
    }
}

// Draws a dark shadow of the portrait at the given offset, then the portrait itself at the origin.
void Portrait(Menu& m, int shadowX, int shadowY)
{
    const CRosterRecord* record = ActorRecord(m);
    int picture = record ? record->portraitL : 0;
    SetDrawBright(0, 0, 0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(shadowX, shadowY, picture, 1);
    BrightReset();
    BlendOff();
    DrawGraph(0, 0, picture, 1);
}

// Four passes of a target ring: a dark one, a tinted one and two multiplied ones.
void RingPasses(Menu& m, int A, int B, int C, int x, int y, double z, bool squashed)
{
    // The ring turns backwards by 4 tenths of a degree per frame.
    double angle = -kTenthDegree * 4 * m.T;
    auto pass = [&] {
        // A vertical scale of 0.4 flattens the ring into an ellipse.
        if (squashed) m.system.DrawSpriteTransformed(x, y, z, 0.4 * z, angle, m.ringSmall, 0);
        else DrawRotaGraph(x, y, z, angle, m.ringSmall, 1);
    };
    SetDrawBright(0, 0, 0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, A);
    pass();
    SetDrawBright(m.g, m.b, m.g);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, B);
    pass();
    SetDrawBlendMode(DX_BLENDMODE_MULA, C);
    pass();
    pass();
    BlendOff();
    BrightReset();
}

// In the information view t is held at 6, so the ring shows at its final size. For example, the
// scale is 4.2 at t = 0 and 1.2 from t = 5 on. An unselected ring fades to 80 - f / 2.
void EnemyRing(Menu& m, int slot, bool selected)
{
    int t = m.battle.menuState == 100 ? 6 : m.t;
    double z = EnemyTargetRingScale(t);
    int A = selected ? 255 : 80 - m.f / 2;
    int B = selected ? 255 - 2 * m.f : A;
    int C = selected ? 255 : A;
    RingPasses(m, A, B, C, EnemySlotCentreX(slot), EnemySlotCentreY(slot) + 8, z, true);
}

// Party rings sit at x = 180 * slot + 90 and y = 500, shrinking from 3.6 to 0.6 over six steps.
void PartyRing(Menu& m, int slot, bool selected)
{
    int t = m.battle.menuState == 100 ? 6 : m.t;
    double z = PartyTargetRingScale(t);
    int A = selected ? 255 - 2 * m.f : 80 - m.f / 2;
    RingPasses(m, A, A, A, 180 * slot + 90, 500, z, false);
}

// Two rings turn in opposite directions and shrink until t is 7. For example, the outer ring is
// 3.9 at t = 0 and then settles at 0.75.
void SwapCursor(Menu& m, int slot, int r, int g, int b)
{
    int x = SwapGridX(slot) + 94;
    int y = SwapGridY(slot) + 52;
    SetDrawBright(r, g, b);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    double outer = m.t < 7 ? 0.75 + 0.45 * (7 - m.t) : 0.75;
    m.system.DrawSpriteRotated(x, y, outer, -kDegree * 2 * m.T, m.ringSmall, 1, 0, 0);
    BlendOff();
    double inner = m.t < 7 ? 0.5 + 0.3 * (7 - m.t) : 0.5;
    m.system.DrawSpriteRotated(x, y, inner, kDegree * 2 * m.T, m.ringSmall, 1, 0, 0);
    BrightReset();
}

// For t below 6, the dimming grows as 20 * t up to 128 and the portrait shadow slides in to x =
// 16.
void DrawCommandList(Menu& m)
{
    int t = m.t;
    Stage(m);
    BlackBox(t < 6 ? 20 * t : 128);
    ColumnPictures(m);
    for (int i = 0; i < 5; i++) RowSelect2(m, i, false);
    const CRosterRecord* record = ActorRecord(m);
    int picture = record ? record->portraitL : 0;
    SetDrawBright(0, 0, 0);
    if (t < 6) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 33 * t);
        DrawGraph(5 * t - 14, 8, picture, 1);
    } else {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
        DrawGraph(16, 8, picture, 1);
    }
    BrightReset();
    BlendOff();
    // While the portrait fades in, the heading, icons and status list fade in with it.
    if (t < 6) {
        // For example, t = 3 gives alpha 135 at x = -15. At t = 6 the x would reach 0, matching
        // the steady draw.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 45 * t);
        DrawGraph(5 * t - 30, 0, picture, 1);
    } else {
        BlendOff();
        DrawGraph(0, 0, picture, 1);
    }
    Heading(m, true);
    CursorRowAndIcons(m);
    DrawStatusListBottom(m.battle, m.battle.actorSlot);
    FrontRow(m);
    ActorGlow(m);
    Closing(m, CommandHelpLine(m.battle.menuCursor, m.battle.battleKind));
}

// Rows slide right as 4 * t until capped at x = 360, and each row fades in two steps after the one
// above. A cost above the actor's MP greys the text, and the cost is measured so it ends at x +
// 420.
void DrawSpellEntries(Menu& m)
{
    CBattleManager& battle = m.battle;
    CUnit* actor = battle.GetUnit(battle.actorSlot);
    const CSkillCatalogue* catalogue = m.system.catalogue;
    for (int i = 0; i <= battle.spellLast && i < kSpellListEntries; i++) {
        int x = SpellEntryX(i, m.t);
        int y = SpellEntryY(i, battle.spellLast);
        int a = SpellEntryAlpha(i, m.t);
        SetDrawBright(m.r, m.g, m.b);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, a);
        DrawGraph(x + 346, y, m.system.choiceBarS[8], 1);
        DrawGraph(x, y, m.system.choiceBarL[8], 1);
        if (i == battle.subCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, a);
            DrawGraph(x, y, m.system.choiceBarL[8], 1);
        }
        BlendOff();
        BrightReset();
        int cost = battle.spellCosts[i];
        if (actor && cost > actor->mp) SetDrawBright(100, 100, 100);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, a);
        const char* name = catalogue ? catalogue->GetName(battle.spellIds[i]) : "";
        DrawFormatStringToHandle(x + 8, y + 2, kMenuWhite, m.system.font16, "%s", name);
        int width = GetDrawFormatStringWidth("%dMP ", cost);
        DrawFormatStringToHandle(x + 420 - width, y + 2, kMenuWhite, m.system.font16, "%dMP ", cost);
        BlendOff();
        BrightReset();
    }
    // The description box of the spell under the cursor.
    int id = battle.spellLast >= 0 ? battle.spellIds[Max(0, Min(battle.subCursor, kSpellListEntries - 1))] : 0;
    SetDrawBright(m.r, m.g, m.b);
    DrawGraph(0, 492, m.system.nBase, 1);
    BrightReset();
    if (catalogue) {
        DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), m.system.font16, "%s", catalogue->GetName(id));
        for (int line = 0; line < 4; line++) {
            DrawFormatStringToHandle(20, 522 + 18 * line, kMenuWhite, m.system.font16, "%s", catalogue->GetLine(line, id));
        }
    }
}

// Redraws the command list as a still picture and dims it by up to 88. The cursor icon is drawn
// again above the dimming. The ring's scale, Max(10000 - 1000t, 500) / 1000, shrinks from 10 at t
// = 0 to 0.5 from t = 10.
void DrawSpellList(Menu& m)
{
    int t = m.t;
    int c = m.battle.menuCursor;
    Stage(m);
    BlackBox(128);
    ColumnPictures(m);
    Heading(m, false);
    for (int i = 0; i < 5; i++) RowSelect2(m, i, true);
    CursorRowAndIcons(m);
    Portrait(m, 16, 8);
    FrontRow(m);
    ActorGlow(m);
    BlackBox(Min(8 * t, 88));
    for (int i = 0; i < 5; i++) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 50 * t);
        RowSelect2(m, i, true);
        if (i == c) {
            DrawRotaGraph(CommandRowX(i, c) + 48, CommandRowY(i) + 20, Max(10000 - 1000 * t, 500) / 1000.0,
                          kDegree * 2 * t, m.ringSmall, 1);
        }
        BlendOff();
    }
    DrawGraph(CommandRowX(c, c) - 110, CommandRowY(c) - 6, m.battle.selectFrameImages[3], 1);
    DrawRotaGraph(CommandRowX(c, c) + 51, CommandRowY(c) + 20, 1.4, 0.0, m.battle.commandIconImages[c], 1);
    DrawSpellEntries(m);
    Closing(m, kSpellListCaption);
}

// Enemy rings are drawn before Stage so the enemies cover them, while party rings are drawn after
// the front row.
void DrawSpellTarget(Menu& m)
{
    CBattleManager& battle = m.battle;
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (battle.hitFlags[slot] >= 1) EnemyRing(m, slot, false);
        if (slot == battle.targetCursor) EnemyRing(m, slot, true);
    }
    Stage(m);
    FrontRow(m);
    ActorGlow(m);
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (battle.hitFlags[slot] >= 1) PartyRing(m, slot, false);
        if (slot == battle.targetCursor) PartyRing(m, slot, true);
    }
    Closing(m, kSpellTargetCaption);
    DrawEnemyPlates(battle);
    // A party target shows the bottom status list, and an enemy target shows the top one.
    if (battle.targetCursor < kFirstEnemySlot) DrawStatusListBottom(battle, battle.targetCursor);
    else DrawStatusListTop(battle, battle.targetCursor);
}

// The swap screens: the formation grid over the tinted strips.
void DrawSwap(Menu& m)
{
    CBattleManager& battle = m.battle;
    int state = battle.menuState;
    int t = m.t;
    bool first = state == 30;
    Stage(m);
    BlackBox(128);
    ColumnPictures(m);
    Heading(m, false);
    for (int i = 0; i < 5; i++) RowSelect2(m, i, true);
    CursorRowAndIcons(m);
    Portrait(m, 8, 4);
    // Only the first pick fades in. States 31 and 32 draw at full strength.
    BlackBox(first ? Min(10 * t, 128) : 128);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, first ? Min(20 * t, 240) : 240);
    DrawBox(0, 486, 800, 600, GetColor(m.r, m.g, m.b), 1);
    DrawBox(0, 244, 800, 486, GetColor(m.r / 3, m.g / 3, m.b / 3), 1);
    BlendOff();
    int pickA = battle.subCursor;
    int pickB = battle.targetCursor;
    // In state 32 the two picked panels are left out here and drawn sliding below. In state 30,
    // reserve panels fade in one after another. For example, i = 4 at t = 2 gets alpha 40 and is
    // shifted 16 px left.
    for (int i = 0; i < kPartySlots; i++) {
        if (state == 32 && (i == pickA || i == pickB)) continue;
        int x = SwapGridX(i);
        if (first && i >= 4) {
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 20 * (t - i + 4));
            if (t < i + 2) x -= 24 - 4 * (t - i + 4);
        }
        DrawPartyPanel(battle, x, SwapGridY(i), i, m.r, m.g, m.b);
        BlendOff();
    }
    if (state == 32) {
        // The picks slide out at 80 px per frame to 800 by t = 10 and return to 0 by t = 20, in
        // opposite directions.
        DrawPartyPanel(battle, SwapGridX(pickA) + SwapPanelShift(t, 1), SwapGridY(pickA), pickA, m.r, m.g, m.b);
        DrawPartyPanel(battle, SwapGridX(pickB) + SwapPanelShift(t, -1), SwapGridY(pickB), pickB, m.r, m.g, m.b);
        Closing(m, kSwapCaption);
        return;
    }
    // The first pick uses a cyan ring. The second pick keeps a small cyan ring on the first slot
    // and adds a red ring on the second.
    if (first) {
        SwapCursor(m, pickA, 0, 255, 255);
    } else {
        SetDrawBright(0, 255, 255);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        m.system.DrawSpriteRotated(SwapGridX(pickA) + 94, SwapGridY(pickA) + 52, 0.5, -kDegree * m.T, m.ringSmall, 1, 0, 0);
        BlendOff();
        BrightReset();
        SwapCursor(m, pickB, 255, 50, 50);
    }
    DrawStatusListTop(battle, pickA);
    Closing(m, kSwapCaption);
}

void DrawInformation(Menu& m)
{
    CBattleManager& battle = m.battle;
    int c = battle.subCursor;
    // Only an enemy slot gets an enemy ring, drawn under the stage.
    if (c >= kFirstEnemySlot) EnemyRing(m, c, true);
    Stage(m);
    FrontRow(m);
    if (c < kFrontSlots) {
        PartyRing(m, c, true);
        DrawStatusListBottom(battle, c);
    }
    ActorGlow(m);
    DrawEnemyPlates(battle);
    if (c >= kFirstEnemySlot) DrawStatusListTop(battle, c);
    else DrawStatusListBottom(battle, c);
    Closing(m, kInformationCaption);
}

}  // namespace

// Each row steps 16 px right, and the cursor row moves a further 12 px. For example, i = 2 with
// the cursor on 2 gives 174.
int CommandRowX(int i, int cursor)
{
    return 130 + 16 * i + (i == cursor ? 12 : 0);
}

int CommandRowY(int i)
{
    return 220 + 46 * i;
}

int SpellEntryX(int i, int t)
{
    return Min(344 - 16 * i + 4 * t, 360);
}

// When there are 8 or more entries, the list moves up so the last row stays at y = 459. For
// example, last = 10 moves it up by 63.
int SpellEntryY(int i, int last)
{
    int y = 312 + 21 * i;
    if (last >= 8) y -= 21 * (last - 7);
    return y;
}

// Row 0 becomes visible from t = 3, since 150 - 100 = 50.
int SpellEntryAlpha(int i, int t)
{
    return 50 * t - 100 * (i + 1);
}

double EnemyTargetRingScale(int t)
{
    return t < 6 ? 4.2 - 0.6 * t : 1.2;
}

double PartyTargetRingScale(int t)
{
    return t < 6 ? 3.6 - 0.6 * t : 0.6;
}

// Columns are 182 px apart, and each higher row moves 24 px right and 120 px up. For example, slot
// 5 is at (216, 374).
int SwapGridX(int slot)
{
    return 182 * (slot % 4) + 24 * (slot / 4) + 10;
}

int SwapGridY(int slot)
{
    return 494 - 120 * (slot / 4);
}

int SwapPanelShift(int t, int direction)
{
    if (t <= 10) return direction * 80 * t;
    if (t <= 20) return direction * (800 - 80 * (t - 10));
    return 0;
}

// The escape row shows the no-escape line when battleKind is nonzero. A cursor out of range gives
// an empty line.
const char* CommandHelpLine(int cursor, int battleKind)
{
    if (cursor == 4 && battleKind != 0) return kNoEscapeHelp;
    if (cursor < 0 || cursor > 4) return "";
    return kCommandHelp[cursor];
}

void DrawCommandMenu(CBattleManager& battle)
{
    CGameSystem& system = *battle.system;
    const CLabyrinth* labyrinth = battle.labyrinth;
    // a works out to 2 * T tenths of a degree, because 120 * s + 2 * f = 2 * (60 * s + f).
    Menu m{battle,
           system,
           system.sceneTimer,
           system.playTime,
           system.playFrame,
           60 * system.playTime + system.playFrame,
           labyrinth ? labyrinth->FloorTint[0] : 255,
           labyrinth ? labyrinth->FloorTint[1] : 255,
           labyrinth ? labyrinth->FloorTint[2] : 255,
           kTenthDegree * 120 * system.playTime + kTenthDegree * 2 * system.playFrame,
           battle.town ? battle.town->AcsCircleS : 0,
           battle.town ? battle.town->AcsCircleL : 0};
    // The backdrop is drawn for every state, and each state then adds its own layers in
    // back-to-front order.
    Opening(m);
    switch (battle.menuState) {
    case 0: DrawCommandList(m); break;
    case 10:
        EnemyRing(m, battle.subCursor + kFirstEnemySlot, true);
        Stage(m);
        FrontRow(m);
        ActorGlow(m);
        Closing(m, kAttackTargetCaption);
        DrawEnemyPlates(battle);
        DrawStatusListTop(battle, battle.subCursor + kFirstEnemySlot);
        break;
    case 20: DrawSpellList(m); break;
    case 21:
    case 22:
    case 23: DrawSpellTarget(m); break;
    case 30:
    case 31:
    case 32: DrawSwap(m); break;
    case 100: DrawInformation(m); break;
    // An unknown state draws only the stage, the front row and the top frame.
    default:
        Stage(m);
        FrontRow(m);
        DrawBattleTopFrame(battle);
        break;
    }
}

void CBattleManager::DrawCommand()
{
    DrawCommandMenu(*this);
}
