// The steps every event script is written in: the frame layout, waits, lines, notices, the
// Yes/No prompt, the finish and the item changes.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Packed colour for every line of text these steps draw.
constexpr unsigned int kWhite = 0xFFFFFF;
// Radians per degree. It turns the degree counts used below into the angles given to
// DrawSpriteScaledRotated.
constexpr double kDegree = 0.01745329;

// Phases step by tens, and a negative next means "the phase after this one". From Phase 30, next
// -1 gives 40, while next 70 gives 70.
int NextPhase(const CEvent& event, int next)
{
    return next >= 0 ? next : event.Phase + 10;
}

// Returns the labyrinth's FloorTint while one is attached, otherwise a static {255, 255, 255} that
// leaves brightness unchanged. Callers read exactly three entries.
const int* Tint(const CEvent& event)
{
    static constexpr int kUntinted[3] = {255, 255, 255};
    return event.Labyrinth != nullptr ? event.Labyrinth->FloorTint : kUntinted;
}

// Draws up to three rows 18 pixels apart. A nullptr row is skipped but keeps its slot, so line3
// given alone sits 36 pixels below y.
void DrawLines(CGameSystem* system, int x, int y, const char* line1, const char* line2, const char* line3)
{
    const char* lines[3] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i) {
        if (lines[i] != nullptr) DrawFormatStringToHandle(x, y + 18 * i, kWhite, system->font16, "%s", lines[i]);
    }
}

// The ring graphic belongs to the town. With no town loaded the handle passed to the draw is 0.
int CursorRing(const CEvent& event)
{
    return event.System->town != nullptr ? event.System->town->AcsCircleS : 0;
}

// At full strength the frame and the answers are drawn without blending.
void PlainBlend(int fade)
{
    if (fade < 255)
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade);
    else
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The prompt's tinted frame alone; f is the prompt's frame (the frame pops in over 5). Its
// first copy is drawn at fade, its additive copy at glow.
void DrawTintedFrame(const CEvent& event, int f, bool popIn, int picture, int fade, int glow)
{
    CGameSystem* system = event.System;
    const int* tint = Tint(event);
    SetDrawBright(tint[0], tint[1], tint[2]);
    // The pop-in grows only the height, in steps of 0.2 per frame: f=0 gives 0, f=2 gives 0.4, and
    // from f=5 the frame is at full height.
    const double frameScale = popIn && f < 5 ? 0.2 * f : 1.0;
    PlainBlend(fade);
    system->DrawSpriteScaledRotated(400, 280, 1.0, frameScale, 0.0, event.Images[picture], 0);
    // The additive second copy at glow brightens the first. Passing glow 0 leaves only the blended
    // copy visible.
    SetDrawBlendMode(DX_BLENDMODE_ADD, glow);
    system->DrawSpriteScaledRotated(400, 280, 1.0, frameScale, 0.0, event.Images[picture], 0);
    // Blend mode and brightness are reset so that later draws in the frame are not tinted or
    // blended.
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

// The prompt's tinted frame and its lines; the frame may stand at full size while the rest
// pops in.
void DrawPromptWithRows(const CEvent& event, int f, bool popIn, const char* line1, const char* line2,
                     const char* line3, int picture, int fade, int glow, bool framePopsIn = true)
{
    DrawTintedFrame(event, f, popIn && framePopsIn, picture, fade, glow);
    // While popping in, the rows fade in at 50 per frame (f=3 gives 150); at rest they follow
    // fade.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, popIn ? 50 * f : fade);
    DrawLines(event.System, 128, 244, line1, line2, line3);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The Yes and No answers and the ring on the chosen one; f is the prompt's frame (the pop-in
// ends at 7).
void DrawAnswers(const CEvent& event, int f, bool popIn, int tinted, int fade, int choices = -1)
{
    CGameSystem* system = event.System;
    const int* tint = Tint(event);
    const int chosen = system->yesNoCursor;
    // The pop-in lasts while f < 7. The angle turns from -42 degrees toward 0, six degrees per
    // frame; at f=3 it is -24 degrees.
    const bool popping = popIn && f < 7;
    const double angle = popping ? (6 * f - 42) * kDegree : 0.0;
    for (int answer = 0; answer < 2; ++answer) {
        const int x = answer == 0 ? 500 : 650;
        // An event may show its own two choices, from image entries choices and choices + 1.
        const int picture = choices >= 0 && choices < 127 ? event.Images[choices + answer]
                            : answer == 0                 ? system->choiceYes
                                                          : system->choiceNo;
        double scale;
        if (answer == chosen) {
            // The chosen answer grows at 0.14 per frame (0.84 at f=6) and stands at 1.0 after the
            // pop-in; it is tinted only when tinted is non-zero.
            scale = popping ? 0.14 * f : 1.0;
            if (tinted) SetDrawBright(tint[0], tint[1], tint[2]);
        } else {
            // The other answer grows at 0.1 per frame and rests at 0.66, drawn at half brightness.
            scale = popping ? 0.1 * f : 0.66;
            SetDrawBright(128, 128, 128);
        }
        PlainBlend(fade);
        system->DrawSpriteScaledRotated(x, 350, scale, scale, angle, picture, 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        SetDrawBright(255, 255, 255);
    }

    if (tinted) SetDrawBright(tint[0], tint[1], tint[2]);
    SetDrawBlendMode(DX_BLENDMODE_ADD, fade);
    // The ring turns one degree per frame of play: playTime 2 and playFrame 15 give 135 degrees.
    const int degrees = system->playTime * 60 + system->playFrame;
    // x is 500 for Yes (0) and 650 for No (1), the same x values as the answers.
    system->DrawSpriteScaledRotated(500 + 150 * chosen, 350, 0.66, 0.66, degrees * kDegree, CursorRing(event), 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

// The prompt's frame, lines, answers and ring.
void DrawPrompt(const CEvent& event, int f, bool popIn, const char* line1, const char* line2, const char* line3,
                int tinted, int picture, int fade, int glow, bool framePopsIn = true, int choices = -1)
{
    DrawPromptWithRows(event, f, popIn, line1, line2, line3, picture, fade, glow, framePopsIn);
    DrawAnswers(event, f, popIn, tinted, fade, choices);
}

// The answer of a Yes/No question from the prompt's frame 10 on: left or right flips the shared
// cursor, decide on Yes goes on to yesPhase; cancel or decide on No goes to noPhase, or with
// noPhase -1 gives result 1. A question without cancel is left only by decide.
int AnswerYesNo(CEvent& event, int yesPhase, int noPhase, bool readsCancel = true)
{
    CGameSystem* system = event.System;
    // No input is read before frame 10, which is later than the pop-in's end at 7.
    if (event.Frame < 10) return 0;
    // A left or right press flips the cursor and ends this frame's handling, so a decide in the
    // same frame is not read.
    if (system->IsInputPressed(INPUT_RIGHT) || system->IsInputPressed(INPUT_LEFT)) {
        system->yesNoCursor = 1 - system->yesNoCursor;
        return 0;
    }
    const bool decide = system->IsInputPressed(INPUT_DECIDE) != 0;
    // Cursor 0 is Yes. A yesPhase of -1 moves on to Phase + 10 through NextPhase.
    if (decide && system->yesNoCursor == 0) {
        event.Phase = NextPhase(event, yesPhase);
        event.Frame = 0;
        return 0;
    }
    // Decide reaches this test only with the cursor on No. noPhase is used as given, without
    // NextPhase; a negative value leaves Phase and Frame untouched and returns 1 to the caller.
    if ((readsCancel && system->IsInputPressed(INPUT_CANCEL)) || decide) {
        if (noPhase < 0) return 1;
        event.Phase = noPhase;
        event.Frame = 0;
    }
    return 0;
}

// The event's own flag is set to 2 first, then the writes are applied in order, so a write naming
// the event's own number replaces that 2. Numbers outside 0..kEventFlags-1 are skipped, and count
// 0 sets only the own flag.
void WriteFlags(CEvent& event, const FlagWrite* writes, int count)
{
    int* flags = event.Manager->eventFlags;
    if (event.Number >= 0 && event.Number < kEventFlags) flags[event.Number] = 2;
    for (int i = 0; i < count; ++i) {
        if (writes[i].number >= 0 && writes[i].number < kEventFlags) flags[writes[i].number] = writes[i].value;
    }
}

}  // namespace

// A black box over the 800 by 600 screen. alpha is passed on as given, unclamped, unlike
// WhiteScreen; callers hand it values such as 300 - 5 * Frame.
void DimScreen(int alpha)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void WhiteScreen(int strength)
{
    // Clamped to 0..255 before use, so -40 gives 0 and 400 gives 255. The additive white brightens
    // the screen rather than covering it.
    SetDrawBlendMode(DX_BLENDMODE_ADD, strength < 0 ? 0 : strength > 255 ? 255 : strength);
    DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void CEvent::DrawNoticePanel(int panel, int a, const char* line1, const char* line2, const char* line3)
{
    // The panel at y 234 is drawn tinted twice, once blended at a and once additive at a. The rows
    // follow untinted at (128, 264).
    const int* tint = Tint(*this);
    SetDrawBright(tint[0], tint[1], tint[2]);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, a);
    DrawGraph(0, 234, Images[panel], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, a);
    DrawGraph(0, 234, Images[panel], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, a);
    DrawLines(System, 128, 264, line1, line2, line3);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void CEvent::LoadEventPictures(const EventLayout& layout)
{
    // A negative first tint entry keeps the current floor tint. The tint is also skipped when no
    // labyrinth is attached.
    if (layout.tint[0] >= 0 && Labyrinth != nullptr) {
        for (int i = 0; i < 3; ++i) Labyrinth->FloorTint[i] = layout.tint[i];
    }
    // A negative yesNoCursor leaves the shared cursor where the last prompt left it.
    if (layout.yesNoCursor >= 0) System->yesNoCursor = layout.yesNoCursor;
    // The colour and cursor settings above still apply when loadsPictures is false.
    if (!layout.loadsPictures) return;
    BoxBase = LoadGraph("img1/Event/SerifBase.png", 0);
    BoxFrame = LoadGraph("img1/Event/SerifFrame.png", 0);
    for (int i = 0; i < layout.pictureCount; ++i) {
        const EventPicture& picture = layout.pictures[i];
        // Entries outside 0..127 are skipped without loading.
        if (picture.entry >= 0 && picture.entry < 128) Images[picture.entry] = LoadGraph(picture.path, 0);
    }
}

void CEvent::BeginFrame(const EventLayout& layout)
{
    BeginFrame(layout, nullptr, nullptr);
}

void CEvent::BeginFrame(const EventLayout& layout, void (*view)(CEvent&), void (*layer)(CEvent&),
                        void (*underBox)(CEvent&))
{
    // Only the very first call, at phase 0 and frame 0, loads the layout. Frame is raised before
    // drawing, so the first drawn frame sees Frame 1.
    if (Phase == 0 && Frame == 0) LoadEventPictures(layout);
    Frame += 1;

    // The order of precedence is: the view hook, then the town picture (entry 1 for number 41,
    // entry 0 otherwise), then the labyrinth. With none of these, nothing is drawn behind.
    if (view != nullptr)
        view(*this);
    else if (layout.dim == DIM_TOWN)
        DrawGraph(0, 0, Images[Number == 41 ? 1 : 0], 1);
    else if (Labyrinth != nullptr)
        Labyrinth->Draw();

    switch (layout.dim) {
    case DIM_DIALOGUE: {
        bool fading = false;
        // Negative entries in fadeOutPhases never match.
        for (int phase : layout.fadeOutPhases) fading = fading || (phase >= 0 && phase == Phase);
        // In phase 0 the dim rises 10 per frame, capped at 200 (frame 5 gives 50). In a fade-out
        // phase it falls from 200 by 10 per frame; every other phase holds 200.
        if (Phase == 0)
            DimScreen(System->Min(200, 10 * Frame));
        else if (fading)
            DimScreen(200 - 10 * Frame);
        else
            DimScreen(200);
        break;
    }
    case DIM_TOWN:
        // Starts at 295 on frame 1 and falls 5 per frame, dropping below 0 after frame 60.
        if (Phase == 0) DimScreen(300 - 5 * Frame);
        break;
    case DIM_NONE:
        break;
    }
    // The layer hook draws above the dim and below the portraits; underBox draws between the
    // portraits and the message box.
    if (layer != nullptr) layer(*this);

    if (!layout.drawsDialogue) return;
    DrawPortraits();
    if (underBox != nullptr) underBox(*this);
    // The message box is drawn only when DialogueOn is exactly 1.
    if (DialogueOn == 1) {
        const int* tint = Tint(*this);
        DrawMessageBox(tint[0], tint[1], tint[2]);
    }
}

int CEvent::EndFrame(const EventLayout& layout, int result)
{
    // The closing town phase darkens 5 per frame from 5 on frame 1, reaching 255 on frame 51.
    // result is passed through unchanged.
    if (layout.dim == DIM_TOWN && Phase == layout.townClosingPhase) DimScreen(5 * Frame);
    return result;
}

void CEvent::WaitFrames(int n, int next)
{
    // Because BeginFrame raises Frame first, n = 30 moves on during the 30th frame of the phase.
    if (Frame < n) return;
    Phase = NextPhase(*this, next);
    Frame = 0;
}

void CEvent::ShowLine(int lineFrame, const char* text, int speaker, PortraitChange first, PortraitChange second,
                      int bound, int next)
{
    // Portraits and the line are set only once, on lineFrame. A slot below 0 leaves that portrait
    // alone.
    if (Frame == lineFrame) {
        if (first.slot >= 0) SetPortrait(first.slot, first.id);
        if (second.slot >= 0) SetPortrait(second.slot, second.id);
        SetLine(text, speaker);
    }
    // A line can be passed from the multiple of ten at or below its frame, plus 8.
    AdvanceOnConfirm(bound >= 0 ? bound : lineFrame / 10 * 10 + 8, next);
}

// Returns true only on the frame the phase moves. NextPhase applies, so next -1 means Phase + 10.
bool CEvent::AdvanceOnConfirm(int bound, int next)
{
    if (Frame < bound || !System->IsInputPressed(INPUT_DECIDE)) return false;
    Phase = NextPhase(*this, next);
    Frame = 0;
    return true;
}

// Uses two phases. firstPhase fades in at 50 per frame and waits for a confirm from bound on.
// firstPhase + 10 fades out at outRate per frame and, once Frame reaches closing, moves to
// firstPhase + 20 and returns true that once. For example, 100 leads to 110 and then 120. Any
// other phase draws nothing and returns false.
bool CEvent::ShowNotice(int firstPhase, const char* line1, const char* line2, const char* line3, int panel,
                        int bound, int closing, int outRate)
{
    if (Phase == firstPhase) {
        DrawNoticePanel(panel, 50 * Frame, line1, line2, line3);
        AdvanceOnConfirm(bound, firstPhase + 10);
        return false;
    }
    if (Phase != firstPhase + 10) return false;
    DrawNoticePanel(panel, 255 - outRate * Frame, line1, line2, line3);
    if (Frame < closing) return false;
    Phase = firstPhase + 20;
    Frame = 0;
    return true;
}

void CEvent::DrawNoticePage(const char* rows, int opening, int dim, int bound, int panel)
{
    const int f = Frame;
    // When opening, the dim rises 6 per frame up to 180; otherwise it starts at 180.
    if (dim) DimScreen(opening ? System->Min(6 * f, 180) : 180);
    // An opening page lets the dim rise first; the panel opens out over five frames.
    const int g = opening ? f - 30 : f;
    if (g >= 0) {
        const int* tint = Tint(*this);
        // f=32 while opening gives g=2, a panel at 0.4 of its height.
        const double scaleY = g < 5 ? 0.2 * g : 1.0;
        SetDrawBright(tint[0], tint[1], tint[2]);
        System->DrawSpriteScaledRotated(400, 280, 1.0, scaleY, 0.0, Images[panel], 0);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        System->DrawSpriteScaledRotated(400, 280, 1.0, scaleY, 0.0, Images[panel], 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        SetDrawBright(255, 255, 255);

        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 50 * g);
        char row[1000];
        int k = 0;
        // Up to four rows separated by '@'. A nullptr rows string draws one empty row.
        for (const char* p = rows != nullptr ? rows : ""; k < 4; ++k) {
            int n = 0;
            // '@' ends a row; a double-byte character is copied whole, its second byte unread.
            while (p[n] != '\0' && p[n] != '@' && n < 998) {
                const unsigned char c = static_cast<unsigned char>(p[n]);
                // Bytes in these ranges start a two-byte character, so a second byte that equals
                // '@' is not taken as a row end.
                const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
                n += lead && p[n + 1] != '\0' ? 2 : 1;
            }
            for (int i = 0; i < n; ++i) row[i] = p[i];
            row[n] = '\0';
            DrawFormatStringToHandle(128, 244 + 18 * k, kWhite, System->font16, "%s", row);
            // A row not ended by '@' is the last one, even before four are drawn.
            if (p[n] != '@') break;
            p += n + 1;
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    // A confirm is accepted from frame bound + 1, moving on to Phase + 10.
    AdvanceOnConfirm(bound + 1);
}

// Draws the full prompt, then reads the answer. Returns 1 only when No or cancel is taken with a
// negative noPhase.
int CEvent::RunYesNoPrompt(const char* line1, const char* line2, const char* line3, int tinted, int yesPhase,
                           int noPhase, int frame, bool framePopsIn, int choices, int readsCancel)
{
    DrawPrompt(*this, Frame, true, line1, line2, line3, tinted, frame, 255, 255, framePopsIn, choices);
    return AnswerYesNo(*this, yesPhase, noPhase, readsCancel != 0);
}

// The same drawing as RunYesNoPrompt with the system's answer pictures. No input is read and the
// phase never moves.
void CEvent::DrawYesNoPrompt(const char* line1, const char* line2, const char* line3, int tinted, int frame,
                             bool framePopsIn)
{
    DrawPrompt(*this, Frame, true, line1, line2, line3, tinted, frame, 255, 255, framePopsIn);
}

// The question sits on notice panel entry 0, fading in at 50 per frame. The answers are untinted
// and cancel is always read.
int CEvent::RunYesNoBanner(const char* line1, const char* line2, const char* line3, int yesPhase, int noPhase)
{
    DrawNoticePanel(0, 50 * Frame, line1, line2, line3);
    DrawAnswers(*this, Frame, true, 0, 255);
    return AnswerYesNo(*this, yesPhase, noPhase);
}

// The popping frame and rows alone, without answers or ring.
void CEvent::DrawPromptPopIn(const char* line1, const char* line2, const char* line3, int frame)
{
    DrawPromptWithRows(*this, Frame, true, line1, line2, line3, frame, 255, 255);
}

void CEvent::DrawPromptAtRest(const char* line1, const char* line2, const char* line3, int tinted, int frame,
                              int fade, int glow)
{
    // Frame 10 with popIn off draws everything at full size. A negative glow follows fade.
    DrawPrompt(*this, 10, false, line1, line2, line3, tinted, frame, fade, glow >= 0 ? glow : fade);
}

void CEvent::DrawPromptFrame(bool popIn, int fade, int glow, int picture)
{
    DrawTintedFrame(*this, Frame, popIn, picture, fade, glow);
}

// The white rises by rise per frame until frame 60, then falls from fallFrom by 8 per frame. With
// rise 5, frame 40 gives 200; with fallFrom 735, frame 70 gives 175. Returns true only on frame
// 60; reaching end moves Phase on by 10.
bool CEvent::FlashWhite(int rise, int fallFrom, int end)
{
    const int f = Frame;
    WhiteScreen(f < 60 ? rise * f : fallFrom - 8 * f);
    if (f >= end) {
        Phase += 10;
        Frame = 0;
    }
    return f == 60;
}

int CEvent::FinishWithFlags(const FlagWrite* writes, int count, int result, int recruit)
{
    // Frames 1 to 19 only clear the portraits and wait. From frame 20 on, each call writes the
    // flags again and returns result; recruit 0 adds no one.
    if (Frame == 1) ClearPortraits();
    if (Frame < 20) return 0;
    WriteFlags(*this, writes, count);
    if (recruit != 0) JoinRosterMember(recruit);
    return result;
}

int CEvent::FinishTownScene(const FlagWrite* writes, int count)
{
    if (Frame < 60) return 0;
    WriteFlags(*this, writes, count);
    return -1;
}

void CEvent::GiveItem(int item, int amount)
{
    // Out-of-range items are ignored. amount is added to the count and the item is marked
    // obtained.
    if (item < 0 || item >= kItemIds) return;
    ItemStock::count[item] += amount;
    ItemStock::obtained[item] = 1;
}

// Sets the count to exactly 1 whatever it was, and marks the item obtained.
void CEvent::GiveItemSet(int item)
{
    if (item < 0 || item >= kItemIds) return;
    ItemStock::count[item] = 1;
    ItemStock::obtained[item] = 1;
}

void CEvent::GiveItemOnce(int item)
{
    // Acts only when the count is 0; a held item keeps its count.
    if (item < 0 || item >= kItemIds || ItemStock::count[item] != 0) return;
    GiveItemSet(item);
}

void CEvent::TakeItem(int item, int amount)
{
    // amount is subtracted as given, and the obtained mark is left set.
    if (item < 0 || item >= kItemIds) return;
    ItemStock::count[item] -= amount;
}

void CEvent::ClearItem(int item)
{
    // Only the count is zeroed; the obtained mark stays.
    if (item < 0 || item >= kItemIds) return;
    ItemStock::count[item] = 0;
}
