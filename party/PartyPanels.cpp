// Member panels, plates, gauges, equipment slots and the stat and resistance blocks.
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"

namespace {

// Index 9 is a billion, the modulus that keeps a value's last nine digits.
constexpr int kPowersOfTen[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The record of c only when c is nonzero and recruited. Panels, plates, equipment slots and
// comparisons go through it, so an unrecruited character draws as an empty slot there.
CRosterRecord* RecruitedRecord(const CPartyRoster& roster, int c)
{
    if (c == 0 || !roster.IsRecruited(c)) return nullptr;
    return roster.GetRecord(c);
}

// Puts the picture's bottom edge on bottom, whatever its height, with its left edge at x.
void DrawPortraitBottomAt(int x, int bottom, int handle)
{
    int w = 0;
    int h = 0;
    GetGraphSize(handle, &w, &h);
    DrawGraph(x, bottom - h, handle, 1);
}

// Measures the text and starts drawing that many pixels left of right, so the text ends near
// right.
void DrawTextRightAligned(CGameSystem& system, int right, int y, const char* text)
{
    int w = GetDrawFormatStringWidth("%s", text);
    DrawFormatStringToHandle(right - w, y, GetColor(255, 255, 255), system.font16, "%s", text);
}

// Same placement for the level drawn as "Lv" and the number, such as Lv12.
void DrawLevelRightAligned(CGameSystem& system, int right, int y, int level)
{
    int w = GetDrawFormatStringWidth("Lv%d", level);
    DrawFormatStringToHandle(right - w, y, GetColor(255, 255, 255), system.font16, "Lv%d", level);
}

// Pixel offsets of a gauge's fraction, saturated so that a value far above its maximum
// cannot overflow the conversion.
int TruncSaturated(double v)
{
    // v != v holds only for NaN, which becomes 0; anything at or below -1e9 becomes -1e9.
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(v);
}

// A maximum of 0 or less has no fraction to show: the gauge is drawn empty.
double GaugeFraction(int64_t value, int64_t maximum)
{
    // A value of 0 or less is empty too. A value above the maximum yields a fraction above 1, such
    // as 150 of 100 giving 1.5, and the bar then runs past its full length.
    if (maximum <= 0 || value <= 0) return 0.0;
    return static_cast<double>(value) / static_cast<double>(maximum);
}

// The gauges' digit rule: leading digits only from the value's own length, the units digit
// always, and no more than the last nine digits. Returns the x of the units digit.
int DrawGaugeDigits(const int* cells, int64_t value, int x, int y, int advance)
{
    // A negative value draws as a single 0.
    if (value < 0) value = 0;
    int64_t shown = value % kPowersOfTen[9];
    // Trace: for 42 only k = 1 passes, so 4 is drawn, then 2, and the result is x + advance. For
    // 1234567890 the shown value is 234567890, and k = 8 passes, giving digits 2 through 9 and
    // then 0.
    for (int k = 8; k >= 1; --k) {
        if (value < kPowersOfTen[k]) continue;
        DrawGraph(x, y, cells[(shown / kPowersOfTen[k]) % 10], 1);
        x += advance;
    }
    DrawGraph(x, y, cells[shown % 10], 1);
    return x;
}

struct GaugePictures {
    int leftEnd;
    int body;
    int rightEnd;
    int valueTop;  // offset of the value's digits from y
    int maxTop;    // offset of the slash and the maximum from y
};

// Draws the bar from its three pieces, then "value / maximum". The value uses numberS cells 9
// pixels apart starting at x + 52. The separator sits 10 pixels after the value's units digit, and
// the maximum follows in numberSS cells 7 pixels apart.
void DrawBarGauge(CPartyRoster& roster, const GaugePictures& g, int x, int y, int64_t value, int64_t maximum)
{
    CGameSystem& system = *roster.system;
    double f = GaugeFraction(value, maximum);
    // Above 8 percent: left end at x, right end at x + 146f, and the body stretched from x + 3 to
    // x + 144f + 3, 11 pixels tall. Example: f = 0.5 puts the right end at x + 73 and the body's
    // end at x + 75.
    if (f > 0.08) {
        DrawGraph(x, y, g.leftEnd, 1);
        DrawGraph(x + TruncSaturated(146 * f), y, g.rightEnd, 1);
        DrawExtendGraph(x + 3, y, x + TruncSaturated(144 * f) + 3, y + 11, g.body, 1);
    } else {
        // A thin remainder squeezes the two ends together instead of showing a body.
        double s = f / 0.08;
        system.DrawSpriteScaledRotated(x + 2, y + 6, s, 1.0, 0.0, g.leftEnd, 0);
        system.DrawSpriteScaledRotated(x + TruncSaturated(4 * s) + 2, y + 6, s, 1.0, 0.0, g.rightEnd, 0);
    }
    int units = DrawGaugeDigits(system.numberS, value, x + 52, y + g.valueTop, 9);
    // Placed from the returned units digit, so the maximum follows the value whatever its length.
    DrawGraph(units + 10, y + g.maxTop, system.numberSS[11], 1);
    DrawGaugeDigits(system.numberSS, maximum, units + 18, y + g.maxTop, 7);
}

// k from 0 to 8 picks a bar picture; any other k gives handle 0.
int ChoiceBar(const int* bars, int k)
{
    return (k >= 0 && k <= 8) ? bars[k] : 0;
}

// Where stat i of the main block sits: its bar, the right end of its number and its arrow.
struct StatPlace {
    bool small;
    int barX;
    int barY;
    int numberX;
    int arrowX;
};

// Trace: i = 0 is a wide bar at x, y with its number's right edge at x + 150. i = 1 and 2 are
// small bars on the same row at x + 173 and x + 259. From i = 3 there are two columns 173 apart,
// rows 22 pixels apart starting at y + 22, each pair 8 pixels further right. So i = 5 has its bar
// at x + 16, y + 44, number ending at x + 166.
StatPlace PlaceOfStat(int i, int x, int y)
{
    if (i == 0) return {false, x, y, x + 150, x + 155};
    if (i <= 2) return {true, x + 173 + 86 * (i / 2), y, x + 238 + 86 * (i / 2), x + 243 + 86 * (i / 2)};
    int barX = x + 173 * ((i - 3) % 2) + 8 * ((i - 1) / 2);
    int barY = y + 22 + 22 * ((i - 3) / 2);
    return {false, barX, barY, barX + 150, barX + 155};
}

void SetCompareTint(int64_t v, int64_t w)
{
    // A value above the compared one is tinted blue, one below red, and an equal one stays white.
    if (v > w)
        SetDrawBright(0, 200, 255);
    else if (v < w)
        SetDrawBright(255, 100, 100);
    else
        SetDrawBright(255, 255, 255);
}

// One compared number: tinted by the comparison, drawn again additively when it rose.
void DrawComparedNumber(CGameSystem& system, int64_t v, int64_t w, int right, int top)
{
    SetCompareTint(v, w);
    system.DrawNumber(v, right, top, DIGITS_S, 1);
    // A rise is drawn a second time additively to brighten it. Blend mode and brightness are then
    // restored for all cases.
    if (v > w) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        system.DrawNumber(v, right, top, DIGITS_S, 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

// The arrow beside a compared number bobs by 0..2 pixels in steps of 10 frames.
void DrawCompareArrow(CPartyRoster& roster, int64_t v, int64_t w, int x, int baseY)
{
    // d cycles 0, 1, 2 over each 30 frames: the up arrow rises and the down arrow sinks by it.
    // Equal values get no arrow.
    int d = (roster.system->playFrame % 30) / 10;
    if (v > w)
        DrawGraph(x, baseY + 4 - d, PartyPicture(roster, PIC_MINI_UP), 1);
    else if (v < w)
        DrawGraph(x, baseY + 1 + d, PartyPicture(roster, PIC_MINI_DOWN), 1);
}

// The main block for c, compared with record other when it is given.
void DrawStats(CPartyRoster& roster, const CRosterRecord* shown, const CRosterRecord* other, int x, int y, int k)
{
    // Stats 0..8, each bar taken from choiceBarS or choiceBarM by PlaceOfStat's size, with k
    // choosing the picture. With no shown record, bars and icon are drawn at brightness 128
    // without numbers. Without other, plain numbers are drawn; otherwise each number is compared.
    CGameSystem& system = *roster.system;
    int icon = PartyPicture(roster, PIC_STATUS_ICON);
    for (int i = 0; i <= 8; ++i) {
        StatPlace p = PlaceOfStat(i, x, y);
        int bar = ChoiceBar(p.small ? system.choiceBarS : system.choiceBarM, k);
        if (shown == nullptr) {
            SetDrawBright(128, 128, 128);
            DrawGraph(p.barX, p.barY, bar, 1);
            DrawGraph(x + 4, y - 4, icon, 1);
            SetDrawBright(255, 255, 255);
            continue;
        }
        DrawGraph(p.barX, p.barY, bar, 1);
        DrawGraph(x + 4, y - 4, icon, 1);
        int64_t v = shown->stats[i];
        if (other == nullptr) {
            system.DrawNumber(v, p.numberX, p.barY + 2, DIGITS_S, 1);
            continue;
        }
        int64_t w = other->stats[i];
        DrawComparedNumber(system, v, w, p.numberX, p.barY + 2);
        DrawCompareArrow(roster, v, w, p.arrowX, p.barY);
    }
}

// Rows i = 0..7, each with an element bar at bx and an ailment bar 180 pixels right, read from
// StatElementResist + i and StatAilmentResist + i. Example: i = 3 puts bx at x + 94 and by at y +
// 22, with the ailment bar at x + 274.
void DrawResists(CPartyRoster& roster, const CRosterRecord* shown, const CRosterRecord* other, int x, int y,
                 int k)
{
    CGameSystem& system = *roster.system;
    int icon = PartyPicture(roster, PIC_RESIST_ICON);
    int bar = ChoiceBar(system.choiceBarS, k);
    for (int i = 0; i <= 7; ++i) {
        // Staggered like the main block: two columns 86 apart, each pair 8 pixels further right.
        int bx = x + 8 * (i / 2) + 86 * (i % 2);
        int by = y + 22 * (i / 2);
        if (shown == nullptr) SetDrawBright(128, 128, 128);
        DrawGraph(bx, by, bar, 1);
        DrawGraph(bx + 180, by, bar, 1);
        DrawGraph(x + 4, y - 4, icon, 1);
        if (shown == nullptr) {
            SetDrawBright(255, 255, 255);
            continue;
        }
        int64_t element = shown->stats[StatElementResist + i];
        int64_t ailment = shown->stats[StatAilmentResist + i];
        if (other == nullptr) {
            system.DrawNumber(element, bx + 65, by + 2, DIGITS_S, 1);
            system.DrawNumber(ailment, bx + 245, by + 2, DIGITS_S, 1);
            continue;
        }
        int64_t otherElement = other->stats[StatElementResist + i];
        int64_t otherAilment = other->stats[StatAilmentResist + i];
        DrawComparedNumber(system, element, otherElement, bx + 65, by + 2);
        DrawCompareArrow(roster, element, otherElement, bx + 70, by);
        DrawComparedNumber(system, ailment, otherAilment, bx + 245, by + 2);
        DrawCompareArrow(roster, ailment, otherAilment, bx + 250, by);
    }
}

// Record o for a comparison; a number outside the roster compares against c itself.
const CRosterRecord* OtherRecord(const CPartyRoster& roster, const CRosterRecord* shown, int o)
{
    // When shown is null and o has no record, null comes back. The callers then grey every bar and
    // never read other.
    const CRosterRecord* other = roster.GetRecord(o);
    return other != nullptr ? other : shown;
}

}  // namespace

int PartyPicture(const CPartyRoster& roster, int word)
{
    // Only words from Word::pictures up to Word::count - 1 are read; any other word gives handle
    // 0.
    if (word < Word::pictures || word >= Word::count) return 0;
    return roster.words[word];
}

void DrawMemberPanelName(CPartyRoster& roster, int x, int y, const CRosterRecord& record)
{
    CGameSystem& system = *roster.system;
    // The name ends at x + 180 on y + 36, and the level ends at x + 166 on y + 20, above it.
    DrawTextRightAligned(system, x + 180, y + 36, record.shortName);
    DrawLevelRightAligned(system, x + 166, y + 20, record.level);
}

// Missing or unrecruited c draws CHARA_BASE0 at alpha 150 and nothing else. Otherwise the steps
// run in this order: CHARA_BASE1 tinted r, g, b; CHARA_BASE3 untinted over it; portrait bottom at
// y + 52; name; gauge base and HP, MP and TP gauges; and the HPMPTP label last, so it lies over
// the gauges.
void DrawMemberPanel(CPartyRoster& roster, int x, int y, int c, int r, int g, int b)
{
    CRosterRecord* record = RecruitedRecord(roster, c);
    if (record == nullptr) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 150);
        DrawGraph(x, y, PartyPicture(roster, PIC_CHARA_BASE0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        return;
    }
    // The tint reaches only CHARA_BASE1, since brightness is reset before the rest.
    SetDrawBright(r, g, b);
    DrawGraph(x, y, PartyPicture(roster, PIC_CHARA_BASE1), 1);
    SetDrawBright(255, 255, 255);
    DrawGraph(x, y, PartyPicture(roster, PIC_CHARA_BASE3), 1);
    DrawPortraitBottomAt(x, y + 52, record->portraitS);
    DrawMemberPanelName(roster, x, y, *record);
    DrawGraph(x + 18, y + 60, PartyPicture(roster, PIC_HPMP_BASE), 1);
    DrawHpGauge(roster, x + 19, y + 61, record->hp, record->stats[StatMaxHp]);
    DrawMpGauge(roster, x + 19, y + 77, record->mp, record->stats[StatMaxMp]);
    DrawTpGauge(roster, x + 19, y + 96, record->tp, record->stats[StatMaxTp]);
    DrawGraph(x + 22, y + 51, PartyPicture(roster, PIC_HPMPTP), 1);
}

// Multiplied twice, the second time at 100, darkening what lies behind more than one pass would;
// both copies sit at 0, 487.
void DrawPartyBarBackground(CPartyRoster& roster)
{
    int base = PartyPicture(roster, PIC_PARTY_BASE);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 487, base, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 100);
    DrawGraph(0, 487, base, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawFrontRowBar(CPartyRoster& roster, int r, int g, int b)
{
    DrawPartyBarBackground(roster);
    // Front-row panels sit 182 pixels apart from x = 10 at y = 494, for formation slots 0 up to
    // kFrontRowSlots - 1.
    for (int i = 0; i < kFrontRowSlots; ++i) DrawMemberPanel(roster, 10 + 182 * i, 494, roster.GetFormation(i), r, g, b);
}

int FormationPanelX(int slot)
{
    // Example: slot 5 is column 1 of row 1, giving x = 212 and y = 378. The row in FormationPanelY
    // wraps every three rows, so slot 12 would return to y = 494.
    return 10 + 182 * (slot % 4) + 20 * (slot / 4);
}

int FormationPanelY(int slot)
{
    constexpr int kRowY[3] = {494, 378, 268};
    return kRowY[(slot / 4) % 3];
}

void DrawFormationBar(CPartyRoster& roster, int r, int g, int b)
{
    DrawPartyBarBackground(roster);
    for (int i = 0; i < kFormationSlots; ++i)
        DrawMemberPanel(roster, FormationPanelX(i), FormationPanelY(i), roster.GetFormation(i), r, g, b);
}

// CHARA_BASE2 is drawn even for an empty slot. Only a recruited character adds a portrait, name
// and level, with both texts ending at x + 170.
void DrawMemberPlate(CPartyRoster& roster, int x, int y, int c)
{
    DrawGraph(x, y, PartyPicture(roster, PIC_CHARA_BASE2), 1);
    CRosterRecord* record = RecruitedRecord(roster, c);
    if (record == nullptr) return;
    CGameSystem& system = *roster.system;
    DrawPortraitBottomAt(x, y + 52, record->portraitS);
    DrawTextRightAligned(system, x + 170, y + 36, record->shortName);
    DrawLevelRightAligned(system, x + 170, y + 20, record->level);
}

// Plates are 182 pixels apart, and each row of four sits 12 pixels right and 56 up: slot 9 lands
// at x + 206, y - 112. kFormationSlots entries of characters are read.
void DrawFormationPlates(CPartyRoster& roster, int x, int y, const int characters[12])
{
    for (int i = 0; i < kFormationSlots; ++i)
        DrawMemberPlate(roster, x + 182 * (i % 4) + 12 * (i / 4), y - 56 * (i / 4), characters[i]);
}

void DrawFormationGrid(CPartyRoster& roster, int x, int y)
{
    // The formation is read straight from the roster's words starting at Word::PartyFormation.
    DrawFormationPlates(roster, x, y, &roster.words[Word::PartyFormation]);
}

// kEquipSlots rows, each 8 pixels right of and 22 below the one before. Without a recruited
// record, bars are drawn at 128 with no names. Item 0 shows the unequipped text in grey; any other
// item shows its name, with +n when its upgrade level is nonzero.
void DrawEquipmentSlots(CPartyRoster& roster, int c, int x, int y)
{
    CGameSystem& system = *roster.system;
    CRosterRecord* record = RecruitedRecord(roster, c);
    int bar = system.choiceBarL[0];
    for (int i = 0; i < kEquipSlots; ++i) {
        int bx = x + 8 * i;
        int by = y + 22 * i;
        if (record == nullptr) SetDrawBright(128, 128, 128);
        DrawGraph(bx, by, bar, 1);
        if (i == 0) {
            // The first row is darkened by a second, multiplied copy of its bar.
            SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
            DrawGraph(bx, by, bar, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        if (record == nullptr) {
            SetDrawBright(255, 255, 255);
            continue;
        }
        int item = record->equipment[i];
        if (item == 0) {
            DrawFormatStringToHandle(bx + 10, by + 2, GetColor(100, 100, 100), system.font16, "-未装備-");
            continue;
        }
        const char* name = roster.items->GetName(item);
        int upgrade = CItemDatabase::GetUpgradeLevel(item);
        if (upgrade == 0)
            DrawFormatStringToHandle(bx + 10, by + 2, GetColor(255, 255, 255), system.font16, "%s", name);
        else
            DrawFormatStringToHandle(bx + 10, by + 2, GetColor(255, 255, 255), system.font16, "%s+%d", name, upgrade);
    }
}

void DrawStatBlock(CPartyRoster& roster, int c, int x, int y, int k)
{
    // Only the empty slot is greyed here; a character not recruited shows its numbers.
    const CRosterRecord* shown = c == 0 ? nullptr : roster.GetRecord(c);
    DrawStats(roster, shown, nullptr, x, y, k);
}

void DrawResistances(CPartyRoster& roster, int c, int x, int y, int k)
{
    const CRosterRecord* shown = c == 0 ? nullptr : roster.GetRecord(c);
    DrawResists(roster, shown, nullptr, x, y, k);
}

// Unlike DrawStatBlock, this goes through RecruitedRecord, so an unrecruited c greys the block. An
// o with no record compares c with itself, so every number stays white with no arrows.
void DrawStatComparison(CPartyRoster& roster, int c, int o, int x, int y, int k)
{
    const CRosterRecord* shown = RecruitedRecord(roster, c);
    DrawStats(roster, shown, OtherRecord(roster, shown, o), x, y, k);
}

void DrawResistComparison(CPartyRoster& roster, int c, int o, int x, int y, int k)
{
    const CRosterRecord* shown = RecruitedRecord(roster, c);
    DrawResists(roster, shown, OtherRecord(roster, shown, o), x, y, k);
}

// HP digits sit 8 pixels above the bar, and the separator and maximum 13 above.
void DrawHpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum)
{
    GaugePictures g = {PartyPicture(roster, PIC_HP_BAR0), PartyPicture(roster, PIC_HP_BAR1),
                       PartyPicture(roster, PIC_HP_BAR2), -8, -13};
    DrawBarGauge(roster, g, x, y, value, maximum);
}

// MP digits sit 7 pixels above the bar, and the separator and maximum 12 above.
void DrawMpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum)
{
    GaugePictures g = {PartyPicture(roster, PIC_MP_BAR0), PartyPicture(roster, PIC_MP_BAR1),
                       PartyPicture(roster, PIC_MP_BAR2), -7, -12};
    DrawBarGauge(roster, g, x, y, value, maximum);
}

// A 3-pixel strip up to 131 pixels long at full, with no end pieces and no maximum shown. Example:
// 50 of 200 gives 32.75, truncated to 32. The value is drawn in numberSS cells at x + 97, 9 pixels
// above.
void DrawTpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum)
{
    int width = 0;
    if (maximum > 0 && value > 0) width = TruncSaturated(131.0 * static_cast<double>(value) / static_cast<double>(maximum));
    DrawExtendGraph(x + 1, y, x + width + 1, y + 3, PartyPicture(roster, PIC_TP_BAR), 1);
    DrawGaugeDigits(roster.system->numberSS, value, x + 97, y - 9, 7);
}
