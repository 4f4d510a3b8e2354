// Drawing steps shared by the camp screens: backdrop, header, member cursor, character
// header, right panel, detail box, and the yes/no question with its refusal form.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Every blend in this file goes through here, so a computed alpha such as 50 * t passes through
// ClampBlend before it reaches SetDrawBlendMode.
void Blend(int mode, int value)
{
    SetDrawBlendMode(mode, ClampBlend(value));
}

// Each Blend is paired with this call, so later drawing returns to plain opaque output.
void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Sets one grey brightness on all three channels; 255 restores normal colours.
void Bright(int v)
{
    SetDrawBright(v, v, v);
}

unsigned int White()
{
    return GetColor(255, 255, 255);
}

}  // namespace

// Layers from the bottom up: a white fill, the tinted grey back at alpha 85, the gradation
// multiplied twice and added once, the rings, and then the side accessory. Brightness and blend
// are reset after each layer, so the next layer starts untinted.
void CCampMenu::DrawBackdrop()
{
    DrawBox(0, 0, 800, 600, White(), 1);

    SetDrawBright(175, 190, 190);
    Blend(DX_BLENDMODE_ALPHA, 85);
    system->DrawSprite(0, 0, pictures.glayBack, 1, 1);
    NoBlend();
    Bright(255);

    // The gradation is multiplied once as it is and once turned a half turn about the screen
    // centre (400, 300), which darkens it from both directions.
    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSprite(0, 0, pictures.backGradation, 1, 1);
    system->DrawSpriteRotated(400, 300, 1.0, kHalfTurn, pictures.backGradation, 1, 0, 1);
    Blend(DX_BLENDMODE_ADD, 255);
    system->DrawSprite(0, 0, pictures.backGradation, 1, 1);
    NoBlend();

    DrawBackdropRings();

    // The accessory is drawn with a cyan tint and then added again at alpha 100, which brightens
    // it over the first copy.
    SetDrawBright(170, 255, 255);
    system->DrawSprite(0, 0, town->SideAccessory00, 1, 1);
    Blend(DX_BLENDMODE_ADD, 100);
    system->DrawSprite(0, 0, town->SideAccessory00, 1, 1);
    NoBlend();
    Bright(255);
}

void CCampMenu::DrawBackdropRings()
{
    // The rings tick forward once a second with a short lead-in and overshoot.
    int g = system->playFrame;
    // 120 * 0.001745329 rad is 12 degrees, so the angle steps 12 degrees per second of play time.
    // Frames 58 and 59 lead in by 1 and 4 degrees, and frames 0 and 1 overshoot the new step by
    // 1.2 and 0.6 degrees.
    double a = 120 * 0.001745329 * system->playTime;
    if (g == 58) a += 0.01745329;
    if (g == 59) a += 0.06981316;
    if (g == 0) a += 0.020943948;
    if (g == 1) a += 0.010471974;
    // Glow fades within each second: alpha is 80 at frame 0 and 51 at frame 59.
    Blend(DX_BLENDMODE_ADD, 80 - g / 2);
    // Two copies at scales 1.3 and 2.0 turn in opposite directions.
    system->DrawSpriteRotated(400, 300, 1.3, a, town->AcsCircleL, 1, 0, 1);
    system->DrawSpriteRotated(400, 300, 2.0, -a, town->AcsCircleL, 1, 0, 1);
    NoBlend();
}

void CCampMenu::DrawHeader(int dimmed)
{
    // Any nonzero `dimmed` halves the brightness of the plates and the menu bar.
    int bright = dimmed != 0 ? 128 : 255;
    DrawHeaderPlates(bright);
    DrawHeaderMenuBar(bright);
}

void CCampMenu::DrawHeaderPlates(int bright)
{
    // Pictures take the given brightness; text never does.
    Bright(bright);
    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSpriteRotated(100, 132, 1.0, kHalfTurn, pictures.rowBar, 1, 0, 0);
    NoBlend();
    // The money is read with Get64 because it spans two words.
    system->DrawSprite(20, 118, PartyPicture(*roster, PIC_GOLD), 1, 1);
    system->DrawNumber(roster->Get64(Word::money), 96, 116, DIGITS_M, 0);

    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSpriteRotated(100, 158, 1.0, kHalfTurn, pictures.rowBar, 1, 0, 0);
    NoBlend();
    system->DrawSprite(20, 144, PartyPicture(*roster, PIC_PLAY_TIME), 1, 1);
    Bright(255);
    int s = system->playTime;
    // The time is in whole seconds; for example, 3725 reads as 1：02：05.
    DrawFormatStringToHandle(144, 150, White(), system->font16, "%d：%.2d：%.2d", s / 3600, s / 60 % 60, s % 60);

    Bright(bright);
    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSpriteRotated(700, 132, 1.0, kHalfTurn, pictures.rowBar, 1, 1, 0);
    NoBlend();
    Bright(255);

    // Only the exact value 1 counts as hard mode. Hard mode shows the highest level, and other
    // modes show the average.
    bool hard = roster->words[Word::HardMode] == 1;
    int level = hard ? roster->GetMaxLevel() : roster->GetAverageLevel();
    // This right-aligns the number 8 px per digit: level 7 starts at x 582 and level 45 at x 574.
    int x = 590 - 8 * system->CountDigits(level);
    if (hard)
        DrawFormatStringToHandle(x, 123, White(), system->font16, "パーティ最大レベル　%d", level);
    else
        DrawFormatStringToHandle(x, 123, White(), system->font16, "パーティ平均レベル　%d", level);

    // The extra plate and its red label appear in hard mode only.
    if (hard) {
        Bright(bright);
        Blend(DX_BLENDMODE_MULA, 255);
        system->DrawSpriteRotated(832, 158, 1.0, kHalfTurn, pictures.rowBar, 1, 1, 0);
        NoBlend();
        Bright(255);
        DrawFormatStringToHandle(678, 149, GetColor(255, 50, 50), system->font16, "ハードモード");
    }
}

void CCampMenu::DrawHeaderMenuBar(int bright)
{
    Bright(bright);
    system->DrawSprite(0, 48, pictures.menuBar, 1, 1);
    // The refused marks depend on where the camp was opened from: two over entries when opened
    // from town, one otherwise.
    if (origin == CAMP_FROM_TOWN) {
        system->DrawSprite(527, 49, pictures.refusedMark, 1, 1);
        system->DrawSprite(390, 84, pictures.refusedMark, 1, 1);
    } else {
        system->DrawSprite(253, 84, pictures.refusedMark, 1, 1);
    }
    Bright(255);

    // The cursor box lies on a grid four entries wide, 137 px by 35 px per cell; topCursor 6 gives
    // column 2, row 1, a box from (390, 84) to (525, 114).
    int column = topCursor % 4;
    int row = topCursor / 4;
    Blend(DX_BLENDMODE_ADD, 255);
    DrawBox(116 + 137 * column, 49 + 35 * row, 251 + 137 * column, 79 + 35 * row, GetColor(128, 128, 128), 1);
    NoBlend();
}

void CCampMenu::DrawMemberHighlight(int slot)
{
    int x = FormationPanelX(slot);
    int y = FormationPanelY(slot);
    int glow = PartyPicture(*roster, PIC_CHARA_BASE1);
    const CRosterRecord* record = roster->GetRecord(CharacterInSlot(slot));
    // An empty slot, or a number GetRecord rejects, gets the glow only and returns before any
    // record field is read.
    if (CharacterInSlot(slot) == 0 || record == nullptr) {
        Blend(DX_BLENDMODE_ADD, 255);
        DrawGraph(x, y, glow, 1);
        NoBlend();
        return;
    }
    // The glow is added twice for an occupied slot, which makes it brighter than the empty-slot
    // glow.
    Blend(DX_BLENDMODE_ADD, 255);
    DrawGraph(x, y, glow, 1);
    DrawGraph(x, y, glow, 1);
    NoBlend();
    int w = 0;
    int h = 0;
    GetGraphSize(record->portraitS, &w, &h);
    // Bottom-aligned: the portrait ends at y + 52 whatever its height; a 120 px picture starts at
    // y - 68.
    DrawGraph(x, y - h + 52, record->portraitS, 1);
    // A second added copy at alpha 75 brightens the portrait.
    Blend(DX_BLENDMODE_ADD, 75);
    DrawGraph(x, y - h + 52, record->portraitS, 1);
    NoBlend();
    // Written over the panel's own name and level, not beside them, so they read once.
    DrawMemberPanelName(*roster, x, y, *record);
}

void CCampMenu::DrawMemberCursor(int slot, int frames)
{
    DrawMemberHighlight(slot);

    // Two rings spin 2 degrees a frame in opposite directions and shrink into place over the
    // seven frames after a move.
    int cx = FormationPanelX(slot) + 94;
    int cy = FormationPanelY(slot) + 52;
    // Play time times 60 plus the frame counts frames, so the rings turn 2 degrees per frame.
    double turn = 2 * kDegree * (60 * system->playTime + system->playFrame);
    // At frames 0 the rings are at 3.9 and 2.6, at frame 6 they are at 1.2 and 0.8, and from frame
    // 7 they settle at 0.75 and 0.5.
    double outer = frames < 7 ? 0.75 + 0.45 * (7 - frames) : 0.75;
    double inner = frames < 7 ? 0.5 + 0.3 * (7 - frames) : 0.5;
    SetDrawBright(0, 255, 255);
    // Only the outer ring is added at alpha 100. The inner ring is drawn opaque, and both keep the
    // cyan tint until Bright(255).
    Blend(DX_BLENDMODE_ADD, 100);
    system->DrawSpriteRotated(cx, cy, outer, -turn, town->AcsCircleS, 1, 0, 0);
    NoBlend();
    system->DrawSpriteRotated(cx, cy, inner, turn, town->AcsCircleS, 1, 0, 0);
    Bright(255);
}

void CCampMenu::DrawCharacterPortrait(int character, int frames)
{
    if (character == 0) return;
    const CRosterRecord* record = roster->GetRecord(character);
    if (record == nullptr) return;
    // From frame 6 on, the portrait is drawn still and opaque.
    if (frames > 5) {
        system->DrawSprite(0, 0, record->portraitL, 1, 1);
        return;
    }
    // Frames 0..5 slide the portrait in from the right and fade it up: frame 0 is at x 72 with
    // alpha 0, and frame 5 is at x 12 with alpha 200.
    Blend(DX_BLENDMODE_ALPHA, 40 * frames);
    system->DrawSprite(72 - 12 * frames, 0, record->portraitL, 1, 1);
    NoBlend();
}

void CCampMenu::DrawCharacterNamePlate(int character)
{
    const CRosterRecord* record = character == 0 ? nullptr : roster->GetRecord(character);
    // No record leaves a dimmed empty plate.
    if (record == nullptr) {
        Bright(128);
        system->DrawSprite(0, 40, pictures.nameBase0, 1, 1);
        Bright(255);
        return;
    }
    bool hasSubclass = record->subclass != 0;
    system->DrawSprite(0, 40, hasSubclass ? pictures.nameBase1 : pictures.nameBase0, 1, 1);
    DrawFormatStringToHandle(70, 45, White(), system->font32, "%s", record->fullName);
    // The label and the number move 24 px left per digit: level 9 puts "Lv" at x 526, and level 99
    // puts it at x 502.
    int d = system->CountDigits(record->level);
    DrawFormatStringToHandle(550 - 24 * d, 56, White(), system->font16, "Lv");
    system->DrawNumber(record->level, 572 - 24 * d, 32, DIGITS_L, 0);
    // With a subclass, the plate has room for two lines: the label at the character's own number,
    // then the label at the subclass number.
    if (hasSubclass) {
        DrawFormatStringToHandle(104, 109, White(), system->font16, "%s", roster->GetLabel(character));
        DrawFormatStringToHandle(104, 132, White(), system->font16, "%s", roster->GetLabel(record->subclass));
    } else {
        DrawFormatStringToHandle(70, 109, White(), system->font16, "%s", roster->GetLabel(character));
    }
    system->DrawNumber(record->exp, 70, 84, DIGITS_S, 0);
    // The second number is the experience the roster's curve asks for the next level at the
    // record's rate.
    system->DrawNumber(CPartyRoster::GetExpForNextLevel(record->level, record->expRate), 278, 84, DIGITS_S, 0);
}

void CCampMenu::DrawRightPanel(int slot)
{
    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSprite(0, 38, pictures.rightBottom, 1, 1);
    NoBlend();
    system->DrawSprite(0, 38, pictures.rbExplain0, 1, 1);
    system->DrawSprite(744, 43, pictures.rightBottomFrame, 1, 1);
    // The mini formation map, the front row at the bottom.
    for (int i = 0; i < kFormationSlots; ++i) {
        int column = i % 4;
        int row = i / 4;
        if (CharacterInSlot(i) != 0)
            DrawBox(746 + 13 * column, 65 - 10 * row, 754 + 13 * column, 69 - 10 * row, White(), 1);
        // The chosen slot gets a red outline 2 px larger than the filled box, drawn whether the
        // slot is occupied or not.
        if (i == slot)
            DrawBox(744 + 13 * column, 63 - 10 * row, 755 + 13 * column, 71 - 10 * row, GetColor(255, 0, 0), 0);
    }
}

void CCampMenu::DrawDetailBox(int itemId)
{
    // The same base is drawn three ways, at alpha 200, added at 100 and then multiplied, to build
    // the box's shade.
    Blend(DX_BLENDMODE_ALPHA, 200);
    system->DrawSprite(0, 492, pictures.nBase0, 1, 1);
    Blend(DX_BLENDMODE_ADD, 100);
    system->DrawSprite(0, 492, pictures.nBase0, 1, 1);
    Blend(DX_BLENDMODE_MULA, 255);
    system->DrawSprite(0, 492, pictures.nBase0, 1, 1);
    NoBlend();
    // A negative item number draws the empty box with no text.
    if (itemId >= 0) DrawDetailTexts(itemId);
}

void CCampMenu::DrawDetailTexts(int itemId)
{
    const CItemDatabase& items = *roster->items;
    DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), system->font16, "%s", items.GetName(itemId));
    for (int line = 0; line < 4; ++line)
        DrawFormatStringToHandle(20, 516 + 17 * line, White(), system->font16, "%s", items.GetLine(line, itemId));
}

void CCampMenu::DrawHelpLine(const char* text)
{
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), system->font16, "%s", text);
}

// Rebuilds the undimmed top menu screen, so a question or refusal can be drawn over it.
void CCampMenu::DrawTopMenuBehind(const char* help)
{
    DrawBackdrop();
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeader(0);
    DrawFormatStringToHandle(12, 12, White(), system->font16, "%s", help);
    DrawFormationBar(*roster, 150, 255, 200);
}

// The alert box opening over a darkened screen; shared by the question and the refusal.
void CCampMenu::DrawAlertBox(int boxAlpha)
{
    int t = system->sceneTimer;
    Blend(DX_BLENDMODE_ALPHA, boxAlpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();
    // The alert box grows vertically: it is at 0 height at t 0 and 0.8 at t 4, and full size from
    // t 5.
    double open = t <= 4 ? 0.2 * t : 1.0;
    system->DrawSpriteScaledRotated(400, 280, 1.0, open, 0.0, system->alert, 0);
}

void CCampMenu::DrawQuestion(const char* line1, const char* line2, int boxAlpha)
{
    int t = system->sceneTimer;
    int answer = system->yesNoCursor;
    DrawAlertBox(boxAlpha);

    // The text fades in over the first frames, from alpha 0 at t 0 to 250 at t 5.
    Blend(DX_BLENDMODE_ALPHA, 50 * t);
    DrawFormatStringToHandle(128, 244, White(), system->font16, "%s", line1);
    DrawFormatStringToHandle(128, 262, White(), system->font16, "%s", line2);
    NoBlend();

    // A ring turning one degree per frame is added behind the chosen answer, at x 500 for yes and
    // 650 for no.
    int a = 60 * system->playTime + system->playFrame;
    Blend(DX_BLENDMODE_ADD, 255);
    system->DrawSpriteScaledRotated(500 + 150 * answer, 350, 0.66, 0.66, kDegree * a, town->AcsCircleS, 0);
    NoBlend();

    // The highlighted answer full size, the other smaller and darker; both pop in at first.
    double lit = 1.0;
    double unlit = 0.66;
    double angle = 0.0;
    // During the pop-in, the answers grow and turn into place: at t 6 they are at 0.84 and 0.6,
    // turned -6 degrees; from t 7 they are at 1.0 and 0.66, upright.
    if (t <= 6) {
        lit = 0.14 * t;
        unlit = 0.1 * t;
        angle = (6 * t - 42) * kDegree;
    }
    const int answers[2] = {system->choiceYes, system->choiceNo};
    for (int k = 0; k < 2; ++k) {
        bool highlighted = k == answer;
        // Only the answer that is not chosen is dimmed, and Bright(255) after each draw keeps the
        // dim from reaching the other.
        if (!highlighted) Bright(128);
        double scale = highlighted ? lit : unlit;
        system->DrawSpriteScaledRotated(500 + 150 * k, 350, scale, scale, angle, answers[k], 0);
        Bright(255);
    }
}

void CCampMenu::DrawRefusal(const char* message)
{
    int t = system->sceneTimer;
    // The darkening ramps in 40 per frame up to 160 at t 4, then holds at 200.
    DrawAlertBox(t <= 4 ? 40 * t : 200);
    Blend(DX_BLENDMODE_ALPHA, 50 * t);
    DrawFormatStringToHandle(128, 244, White(), system->font16, "%s", message);
    DrawFormatStringToHandle(128, 262, White(), system->font16, " ");
    NoBlend();
}
