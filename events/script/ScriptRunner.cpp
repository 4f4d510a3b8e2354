// The one runner of the story scripts: the frame layout, then the current phase's row through
// the shared CEvent steps, then the row's branches when the phase has completed.
#include "events/script/ScriptRunner.h"

#include <cstring>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "labyrinth/CLabyrinth.h"
#include "labyrinth/LabyrinthScreen.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"

namespace {

// Phases no script uses: where a prompt's two answers land before the row sends them on.
constexpr int kYesGiven = 1 << 28;
// The two must differ so the prompt step can tell which answer it was given.
constexpr int kNoGiven = kYesGiven + 1;

// The layout of the shared frame step for a script's frame kind.
EventLayout LayoutOf(const EventScript& script)
{
    // Defaults are the dialogue dim with no fade-out phases and no tint. The frame kind may
    // replace the dim; the script's fade-out phases, tint and yes/no cursor are then copied in.
    EventLayout layout = {DIM_DIALOGUE, script.pictures, script.pictureCount, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1,
                          -1};
    if (script.frame == FRAME_NO_DIM) layout.dim = DIM_NONE;
    if (script.frame == FRAME_TOWN) layout.dim = DIM_TOWN;
    if (script.frame == FRAME_OWN_VIEW) layout.dim = DIM_NONE;  // the own view dims by its own table
    for (int i = 0; i < 3; ++i) layout.fadeOutPhases[i] = script.closingPhases[i];
    for (int i = 0; i < 3; ++i) layout.tint[i] = script.tint[i];
    layout.yesNoCursor = script.yesNoCursor;
    return layout;
}

// A compare value outside the six cases gives false.
bool Compare(int64_t left, ScriptCompare compare, int64_t right)
{
    switch (compare) {
    case CMP_EQ: return left == right;
    case CMP_NE: return left != right;
    case CMP_LT: return left < right;
    case CMP_LE: return left <= right;
    case CMP_GT: return left > right;
    case CMP_GE: return left >= right;
    }
    return false;
}

// A row without a speaker list uses single[0]. With a list, an index past its end repeats the last
// speaker (count 2, index 5 gives speakers[1]); an empty list gives 0.
int SpeakerOf(const ScriptRow& row, int index)
{
    if (row.speakers == nullptr) return row.single[0];
    if (row.speakerCount <= 0) return 0;
    return row.speakers[index < row.speakerCount ? index : row.speakerCount - 1];
}

// kOwnFlag stands for the event's own number. Numbers outside the flag table are dropped without
// effect.
void WriteFlag(CEvent& event, int number, int value)
{
    if (number == kOwnFlag) number = event.Number;
    if (number >= 0 && number < kEventFlags) event.Manager->eventFlags[number] = value;
}

void WriteFlags(CEvent& event, const FlagWrite* flags, int count)
{
    for (int i = 0; i < count; ++i) WriteFlag(event, flags[i].number, flags[i].value);
}

// Operations run in row order. ITEM_OBTAIN marks an item obtained without touching its count.
// ITEM_TAKE_HELD and ITEM_PAY act only when the stock or money covers the whole amount, and
// otherwise do nothing.
void ChangeItems(CEvent& event, const ScriptRow& row)
{
    for (int i = 0; i < row.itemCount; ++i) {
        const ScriptItem& item = row.items[i];
        switch (item.op) {
        case ITEM_GIVE_ONCE: event.GiveItemOnce(item.item); break;
        case ITEM_GIVE: event.GiveItem(item.item, item.amount); break;
        case ITEM_TAKE: event.TakeItem(item.item, item.amount); break;
        case ITEM_CLEAR: event.ClearItem(item.item); break;
        case ITEM_OBTAIN:
            if (ItemStock::IsValidId(item.item)) ItemStock::obtained[item.item] = 1;
            break;
        case ITEM_SET: event.GiveItemSet(item.item); break;
        case ITEM_TAKE_HELD:
            if (ItemStock::GetCount(item.item) >= item.amount) event.TakeItem(item.item, item.amount);
            break;
        case ITEM_PAY: {
            CPartyRoster* roster = event.System != nullptr ? event.System->roster : nullptr;
            if (roster != nullptr && roster->Get64(Word::money) >= item.amount)
                roster->Set64(Word::money, roster->Get64(Word::money) - item.amount);
            break;
        }
        }
    }
}

// The end's writes: own flag (unless it went first), the other flags, the recruit, the items.
void WriteEnd(CEvent& event, const ScriptRow& row)
{
    // The own flag is written before the gate test below, so the last event of a gate to end sees
    // its own flag already done.
    if (row.ownFlag && !row.ownFlagFirst) WriteFlag(event, kOwnFlag, 2);
    WriteFlags(event, row.flags, row.flagCount);
    // A gate across floors opens with whichever of its events ends last, each testing after
    // writing its own flag.
    if (row.gateWriteCount > 0) {
        // Every gate branch must hold; an empty gate list opens at once.
        bool open = true;
        for (int i = 0; i < row.gateCount; ++i) open = open && ScriptBranchHolds(event, row.gate[i]);
        if (open) WriteFlags(event, row.gateWrites, row.gateWriteCount);
    }
    // When recruitFirst is set, the joining already happened on frame 1 in RunFinish.
    if (row.character != 0 && !row.recruitFirst) event.JoinRosterMember(row.character);
    if (row.partner != 0) event.JoinRosterMember(row.partner);
    ChangeItems(event, row);
}

int RunFinish(CEvent& event, const ScriptRow& row)
{
    // Frame 1 does the early work once. Until resultAt the step returns 0; from then on the end is
    // written (unless writesAt 1 wrote it on frame 1) and the row's result is returned. For
    // example, resultAt 30 returns 0 on frames 1..29.
    const int f = event.Frame;
    if (f == 1) {
        if (row.ownFlag && row.ownFlagFirst) WriteFlag(event, kOwnFlag, 2);
        if (!row.keepsPortraits) event.ClearPortraits();
        if (row.recruitFirst && row.character != 0) event.JoinRosterMember(row.character);
        if (row.writesAt == 1) WriteEnd(event, row);
    }
    if (f < row.resultAt) return 0;
    if (row.writesAt != 1) WriteEnd(event, row);
    return row.result;
}

const char* ItemName(const CEvent& event, int item)
{
    // Falls back to "" when there is no system, no database or no name, so callers never receive
    // null.
    const CItemDatabase* items = event.System != nullptr ? event.System->items : nullptr;
    const char* name = items != nullptr ? items->GetName(item) : nullptr;
    return name != nullptr ? name : "";
}

// The text of a notice: the row's format filled with the item's name, or the event's own text.
void NoticeText(const CEvent& event, const ScriptRow& row, int phase, int texts, char* out, int size)
{
    if (row.format != nullptr) {
        FillItemName(out, size, row.format, ItemName(event, row.item));
        return;
    }
    // Item notices read the notice table and all other steps the page table. A missing text
    // becomes "" so FillItemName never gets a null format.
    const bool itemNotice = row.step == STEP_ITEM_NOTICE || row.step == STEP_HELD_NOTICE;
    const char* text = itemNotice ? GetScriptItemNotice(texts, phase) : GetScriptPage(texts, phase);
    FillItemName(out, size, text != nullptr ? text : "", ItemName(event, row.item));
}

void DrawFade(const CEvent& event, const ScriptFade& fade)
{
    // A negative red disables the fade. It shows from frame `from` until `to`, or without an end
    // when `to` is 0 or less.
    if (fade.red < 0 || event.Frame < fade.from) return;
    if (fade.to > 0 && event.Frame > fade.to) return;
    if (fade.tinted) SetDrawBright(fade.red, fade.green, fade.blue);
    // For example, a = 0, b = 5, half = 0 and cap = 200 give 150 at frame 30; frame 50 gives 250,
    // which is capped to 200.
    const int strength = fade.a + fade.b * event.Frame + fade.half * (event.Frame / 2);
    SetDrawBlendMode(fade.additive ? DX_BLENDMODE_ADD : DX_BLENDMODE_ALPHA, strength < fade.cap ? strength : fade.cap);
    // A tinted fade draws a white box under the brightness tint; an untinted one draws a box in
    // its own colour.
    DrawBox(0, 0, 800, 600, fade.tinted ? GetColor(255, 255, 255) : GetColor(fade.red, fade.green, fade.blue), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (fade.tinted) SetDrawBright(255, 255, 255);
}

void DrawPicture(const CEvent& event, const ScriptPicture& picture)
{
    // Only image indices 0..127 are drawn.
    if (picture.image < 0 || picture.image >= 128) return;
    const int f = event.Frame;
    int x = picture.x + picture.dx * f;
    // The picture stops at xStop in its direction of travel. For example, x = 100, dx = 4 and
    // xStop = 300 stay at 300 from frame 50 on.
    if (picture.xStop != kNoStop) x = picture.dx >= 0 ? (x < picture.xStop ? x : picture.xStop)
                                                      : (x > picture.xStop ? x : picture.xStop);
    const int y = picture.y + picture.dy * f;
    // From outFrom onward the strength follows the out formula instead of a + b*f.
    const bool out = picture.outFrom > 0 && f >= picture.outFrom;
    if (picture.blend != PICTURE_PLAIN)
        SetDrawBlendMode(picture.blend == PICTURE_ADDITIVE ? DX_BLENDMODE_ADD : DX_BLENDMODE_ALPHA,
                         out ? picture.outA + picture.outB * f : picture.a + picture.b * f);
    if (picture.centred)
        DrawRotaGraph(x, y, 1.0, 0.0, event.Images[picture.image], 1);
    else
        DrawGraph(x, y, event.Images[picture.image], 1);
    if (picture.blend != PICTURE_PLAIN) SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The extras every row may carry, in the order a phase shows them: the fade over the scene,
// the pictures, the flashes over them, then on their frames the portraits, the flags and the
// line.
void RunExtras(CEvent& event, const ScriptRow& row, int phase, int texts)
{
    const int f = event.Frame;
    // Music starts only on the first frame of the row's first phase, not again on later phases of
    // a run.
    if (row.playsBgm >= 0 && phase == row.phase && f == 1 && event.System != nullptr)
        event.System->PlayBgm(row.playsBgm);
    DrawFade(event, row.fade);
    DrawPicture(event, row.picture);
    for (int i = 0; i < row.pictureCount; ++i) DrawPicture(event, row.pictures[i]);
    for (int i = 0; i < row.flashCount; ++i) DrawFade(event, row.flashes[i]);
    for (int i = 0; i < row.portraitCount; ++i) {
        const ScriptPortrait& p = row.portraits[i];
        // A portrait cue fires only on its exact phase and frame.
        if (p.phase != phase || p.frame != f) continue;
        if (p.slot == kAllSlots)
            event.ClearPortraits();
        else if (p.slot == kHideBox)
            event.DialogueOn = 0;
        else
            event.SetPortrait(p.slot, p.id);
    }
    if (row.flagFrame != 0 && row.flagFrame == f) {
        WriteFlags(event, row.flags, row.flagCount);
        // A row that is not the end gives or takes its items with its flags.
        if (row.step != STEP_FINISH) ChangeItems(event, row);
    }
    if (row.lineFrame != 0 && row.lineFrame == f) {
        const bool second = row.textIf.target >= 0 && ScriptBranchHolds(event, row.textIf);
        const int turn = row.turns > 1 ? event.Work[kScriptTurnWork] : 0;
        const int variant = row.textWork >= 0 && row.textWork < 10000 ? event.Work[row.textWork] : 0;
        const char* text = second ? GetScriptLine(texts, row.textIf.target)
                                  : GetScriptLine(ScriptLineEvent(row, texts), ScriptLinePhase(row, phase) + turn + variant);
        // The speaker index is the turn for turned rows, otherwise the position in the run: phase
        // 120 of a row starting at 100 gives 2.
        event.SetLine(text != nullptr ? text : "", SpeakerOf(row, row.turns > 1 ? turn : (phase - row.phase) / 10));
    }
}

// Where the row's phase goes when it completes: the next ten inside a run, else the row's next.
int NextOf(const ScriptRow& row, int phase)
{
    // For a row covering 100..130, phase 110 goes to 120, and 130 goes to next, or to 140 for
    // kNextPhase.
    if (phase < row.last) return phase + 10;
    return row.next == kNextPhase ? phase + 10 : row.next;
}

void Advance(CEvent& event, int phase)
{
    // Frame returns to 0 so the new phase's frame cues start over.
    event.Phase = phase;
    event.Frame = 0;
}

int RunStep(CEvent& event, const ScriptRow& row, int phase, int texts)
{
    // Returning 0 keeps the event running; nonzero results come only from the finish, hook, prompt
    // and resume steps. Waits and lines draw nothing here, since RunScript advances them.
    const int f = event.Frame;
    switch (row.step) {
    case STEP_WAIT:
    case STEP_LINES:
        break;
    case STEP_NOTICE_PAGE: {
        char text[1000];
        NoticeText(event, row, phase, texts, text, sizeof text);
        event.DrawNoticePage(text, row.opening, row.dim, row.bound, row.panel);
        // Once the page call has moved the phase on, it is redirected to the row's own next phase.
        if (event.Phase != phase) event.Phase = NextOf(row, phase);
        return 0;
    }
    case STEP_ITEM_NOTICE: {
        char text[1000];
        NoticeText(event, row, row.phase, texts, text, sizeof text);
        // When the notice reports true, items may change and the phase moves on from the row's
        // last phase.
        if (event.ShowNotice(row.phase, text, nullptr, nullptr, row.panel, row.bound + 1, row.outFrames, row.outRate,
                             row.bannerStep)) {
            if (row.itemsOnHide) ChangeItems(event, row);
            event.Phase = NextOf(row, row.last);
        }
        return 0;
    }
    case STEP_PROMPT: {
        char rows[3][1000] = {};
        SplitPromptRows(GetScriptPrompt(texts, phase), rows);
        const int no = row.next == kNextPhase ? phase + 10 : row.next;
        const int yes = row.yesPhase == kNextPhase ? phase + 10 : row.yesPhase;
        // Each answer passes through a phase of its own for one moment, so the row's hook knows
        // which was given, cancel included.
        const int result = event.RunYesNoPrompt(rows[0], rows[1][0] ? rows[1] : nullptr,
                                                rows[2][0] ? rows[2] : nullptr, 1, kYesGiven, kNoGiven, row.panel,
                                                row.framePopsIn != 0, row.choices, row.readsCancel);
        if (event.Phase != kYesGiven && event.Phase != kNoGiven) return result;
        // Work records the answer, 0 for yes and 1 for no, before the phase is sent to the row's
        // own targets.
        event.Work[kScriptAnswerWork] = event.Phase == kYesGiven ? 0 : 1;
        event.Phase = event.Phase == kYesGiven ? yes : no;
        return row.answered != nullptr ? row.answered(event, row) : result;
    }
    case STEP_BATTLE: {
        // otherEnemies replaces the usual list when otherIf holds.
        const bool other = row.otherEnemies != nullptr && ScriptBranchHolds(event, row.otherIf);
        if (event.StartEventBattle(row.music, row.music, other ? row.otherEnemies : row.enemies,
                                   other ? row.otherEnemyCount : row.enemyCount, row.kind, NextOf(row, phase) - phase,
                                   row.guests, row.guestCount)) {
            if (row.dialogueOff) event.DialogueOn = 0;
        }
        return 0;
    }
    case STEP_RESUME: {
        const int value = row.record == RECORD_CONSTANT ? row.recordValue : kRecordAverageLevel;
        // bosses[0] is always recordEnemy, followed by at most seven listed enemies; RECORD_NONE
        // passes a count of 0.
        int bosses[8] = {row.recordEnemy};
        int count = 1;
        for (int i = 0; i < row.recordEnemyCount && count < 8; ++i) bosses[count++] = row.recordEnemies[i];
        event.ResumeAfterBattle(bosses, row.record == RECORD_NONE ? 0 : count, value);
        if (f == 1 && row.blankLine) event.SetLine(" ", 0);
        // After endsAt frames the own flag is set done and the step ends with 1.
        if (row.endsAt > 0 && f > row.endsAt) {
            WriteFlag(event, kOwnFlag, 2);
            return 1;
        }
        return 0;
    }
    case STEP_BANNER: {
        char line[200];
        char second[200];
        if (row.partner != 0) {
            MakeJoinPairLine(line, sizeof line, row.character);
            MakeJoinLine(second, sizeof second, row.partner);
        } else {
            MakeJoinLine(line, sizeof line, row.character);
        }
        event.DrawJoinBanner(row.phase, line, row.partner != 0 ? second : nullptr, row.bannerBar, row.bannerPlate,
                             row.bannerStep);
        // The banner is finished once the phase reaches row.phase plus two steps.
        if (event.Phase == row.phase + 2 * row.bannerStep) event.Phase = NextOf(row, row.last);
        return 0;
    }
    case STEP_FINISH:
        return RunFinish(event, row);
    case STEP_HOOK:
        // A hook row without a hook ends with 1.
        return row.hook != nullptr ? row.hook(event, row) : 1;
    case STEP_HELD_NOTICE: {
        char text[1000];
        char rows[3][1000] = {};
        NoticeText(event, row, phase, texts, text, sizeof text);
        SplitPromptRows(text, rows);
        event.DrawNoticePanel(row.panel, 50 * f - row.noticeDelay, rows[0], rows[1][0] ? rows[1] : nullptr,
                              rows[2][0] ? rows[2] : nullptr);
        return 0;
    }
    }
    return 0;
}

// The script running this frame, for the boxes its current row draws under the portraits or
// under the message box.
const EventScript* g_underBoxScript = nullptr;

void DrawRowUnderBox(CEvent& event)
{
    // g_underBoxScript is set only while RunScript is inside BeginFrame; at any other time this
    // draws nothing.
    const ScriptRow* row = g_underBoxScript != nullptr ? FindScriptRow(*g_underBoxScript, event.Phase) : nullptr;
    if (row != nullptr) DrawFade(event, row->underBoxFade);
}

void DrawRowUnderPortraits(CEvent& event)
{
    const ScriptRow* row = g_underBoxScript != nullptr ? FindScriptRow(*g_underBoxScript, event.Phase) : nullptr;
    if (row != nullptr) DrawFade(event, row->underPortraitsFade);
}

// The own view of the script running this frame, for the two drawing hooks below; the game
// runs one event at a time on one thread.
const ScriptOwnView* g_ownView = nullptr;

// The labyrinth's layers in its own order, with the event's caption and without the minimap.
void DrawOwnView(CEvent& event)
{
    // Drawn bottom to top: the floor's back picture in the floor tint, the second back layer with
    // alpha and then additively, a 160 dim, the grid at half strength, the view, the ambience, the
    // front-row bar, the upper accessory and the caption.
    CLabyrinth* lab = event.Labyrinth;
    if (lab == nullptr || g_ownView == nullptr) return;
    const int* tint = lab->FloorTint;
    SetDrawBright(tint[0], tint[1], tint[2]);
    DrawGraph(0, 0, lab->pictures.Back[0], 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    DrawGraph(0, 0, lab->pictures.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawGraph(0, 0, lab->pictures.Back[1], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DimScreen(160);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawRotaGraph(400, 300, 1.0, 0.0, lab->pictures.GridBase, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    lab->DrawView(0, 0);
    lab->DrawAmbience(event.System != nullptr ? event.System->sceneTimer : 0);
    if (lab->roster != nullptr) DrawFrontRowBar(*lab->roster, tint[0], tint[1], tint[2]);
    if (event.System != nullptr) {
        event.System->DrawSprite(0, 0, lab->town != nullptr ? lab->town->UpperAccessory : 0, 1, 1);
        // A positive captionFloor shows that floor's caption; otherwise the caption is looked up
        // by the event's number.
        const char* caption = g_ownView->captionFloor > 0 ? labscreen::FloorCaption(g_ownView->captionFloor)
                                                          : GetScriptCaption(event.Number);
        DrawFormatStringToHandle(8, 14, GetColor(255, 255, 255), event.System->font16, "%s",
                                 caption != nullptr ? caption : "");
    }
}

void DimOwnView(CEvent& event)
{
    if (g_ownView == nullptr) return;
    // OwnViewDim returns 200 when no entry covers the phase, and a result of 0 skips dimming.
    const int alpha = OwnViewDim(*g_ownView, event.Phase, event.Frame);
    if (alpha != 0) DimScreen(alpha);
}

void DrawOwnViewIcon(CEvent& event, const ScriptOwnView& view)
{
    if (!OwnViewShowsIcon(view, event.Phase, event.Frame) || view.icon < 0 || view.icon >= 128) return;
    const bool fading = event.Phase == view.fadePhase;
    // On the fade phase the icon's alpha falls by fadeRate each frame from 255.
    if (fading) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255 - view.fadeRate * event.Frame);
    DrawRotaGraph(view.iconX, view.iconY, 1.0, 0.0, event.Images[view.icon], 1);
    if (fading) SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

// The first entry, in list order, whose range covers the phase wins. Its alpha is a + b*frame
// capped at cap; for example, 100 + 5*frame with cap 200 gives 150 at frame 10.
int OwnViewDim(const ScriptOwnView& view, int phase, int frame)
{
    for (int i = 0; i < view.dimCount; ++i) {
        const ScriptViewDim& d = view.dims[i];
        if (phase < d.first || phase > d.last) continue;
        const int alpha = d.a + d.b * frame;
        return alpha < d.cap ? alpha : d.cap;
    }
    return 200;
}

bool OwnViewShowsIcon(const ScriptOwnView& view, int phase, int frame)
{
    // Twice in and out, then it stays.
    if (phase == view.blinkPhase) return frame < 20 || (frame >= 40 && frame < 60) || frame >= 80;
    return (phase >= view.steadyFirst && phase <= view.steadyLast) || phase == view.fadePhase;
}

CScriptEvent::CScriptEvent(CEventManager* manager, int x, int y, int number, int param, const EventScript& script)
{
    Attach(manager, x, y, number, param, script.constants.trigger, script.constants.symbol);
    Mark = script.constants.mark;
}

// The first row whose range covers the phase and whose phase is a multiple of ten from row.phase.
// For a row covering 100..130, 110 matches and 115 does not. A banner or item-notice row also
// matches its last phase, such as 201 for a row at 200.
const ScriptRow* FindScriptRow(const EventScript& script, int phase)
{
    for (int i = 0; i < script.rowCount; ++i) {
        const ScriptRow& row = script.rows[i];
        if (phase < row.phase || phase > row.last) continue;
        // A run of lines covers its tens only; a two-phase step its two phases.
        const bool twoPhases = row.step == STEP_BANNER || row.step == STEP_ITEM_NOTICE;
        if ((phase - row.phase) % 10 == 0 || (twoPhases && phase == row.last)) return &row;
    }
    return nullptr;
}

bool ScriptBranchHolds(const CEvent& event, const ScriptBranch& branch)
{
    // Roster tests give false without a roster. Flag and work subjects outside their tables read
    // as 0 and are still compared.
    const CPartyRoster* roster = event.System != nullptr ? event.System->roster : nullptr;
    int64_t value = 0;
    switch (branch.test) {
    case TEST_ALWAYS: return true;
    case TEST_FLAG:
        value = branch.subject >= 0 && branch.subject < kEventFlags ? event.Manager->eventFlags[branch.subject] : 0;
        break;
    case TEST_ITEM_COUNT: value = ItemStock::GetCount(branch.subject); break;
    case TEST_RECRUITED:
        if (roster == nullptr || branch.subject < 1 || branch.subject > 99) return false;
        value = roster->words[Word::recruitedFlags + branch.subject];
        break;
    case TEST_RECRUITED_COUNT:
        if (roster == nullptr) return false;
        // Counts the recruited characters from subject through subjectLast, stopping at 99; three
        // recruited among 1..5 gives 3.
        for (int c = branch.subject < 0 ? 0 : branch.subject; c <= branch.subjectLast && c <= 99; ++c)
            value += roster->words[Word::recruitedFlags + c] != 0 ? 1 : 0;
        break;
    case TEST_BATTLE_COUNT: {
        const CRosterRecord* record = roster != nullptr ? roster->GetRecord(branch.subject) : nullptr;
        if (record == nullptr) return false;
        value = record->battleCount;
        break;
    }
    case TEST_DEFEATED_KINDS:
        if (roster == nullptr) return false;
        for (int n = branch.subject < 0 ? 0 : branch.subject; n <= branch.subjectLast && n < kEnemyNumbers; ++n)
            value += roster->words[Word::DefeatCounts + n] != 0 ? 1 : 0;
        break;
    case TEST_MONEY:
        if (roster == nullptr) return false;
        value = roster->Get64(Word::money);
        break;
    case TEST_ITEM_OBTAINED:
        value = ItemStock::IsValidId(branch.subject) ? ItemStock::obtained[branch.subject] : 0;
        break;
    case TEST_WORK:
        value = branch.subject >= 0 && branch.subject < 10000 ? event.Work[branch.subject] : 0;
        break;
    case TEST_ROSTER_WORD:
        if (roster == nullptr || branch.subject < 0 || branch.subject >= Word::count) return false;
        value = roster->words[branch.subject];
        break;
    }
    return Compare(value, branch.compare, branch.value);
}

int ScriptTextNumber(const EventScript& script, int number)
{
    // A nonzero textsOf lends the script another number's texts.
    return script.textsOf != 0 ? script.textsOf : number;
}

int RunScript(CEvent& event, const EventScript& script)
{
    const EventLayout layout = LayoutOf(script);
    // With tintEveryFrame, the labyrinth's floor tint is overwritten on every frame while the
    // script runs.
    if (script.tintEveryFrame && script.tint[0] >= 0 && event.Labyrinth != nullptr) {
        for (int i = 0; i < 3; ++i) event.Labyrinth->FloorTint[i] = script.tint[i];
    }
    if (script.frame == FRAME_OWN_VIEW && script.ownView != nullptr) {
        // The globals are set only around BeginFrame, because the drawing hooks run inside it and
        // read them.
        g_ownView = script.ownView;
        event.BeginFrame(layout, DrawOwnView, DimOwnView);
        g_ownView = nullptr;
    } else {
        g_underBoxScript = &script;
        event.BeginFrame(layout, script.view, script.layer != nullptr ? script.layer : DrawRowUnderPortraits,
                         script.underBox != nullptr ? script.underBox : DrawRowUnderBox);
        g_underBoxScript = nullptr;
    }
    const int phase = event.Phase;
    const ScriptRow* row = FindScriptRow(script, phase);
    // A phase without a row would hold the game in the event for good: end it instead.
    if (row == nullptr) return script.frame == FRAME_TOWN ? -1 : 1;

    if (script.frame == FRAME_OWN_VIEW && script.ownView != nullptr) DrawOwnViewIcon(event, *script.ownView);
    const int texts = ScriptTextNumber(script, event.Number);
    RunExtras(event, *row, phase, texts);
    int result = RunStep(event, *row, phase, texts);
    // A town scene's end fades to black over everything but its own last frame.
    if (script.frame == FRAME_TOWN && row->step == STEP_FINISH && result == 0) DimScreen(5 * event.Frame);
    // The phase's own end is checked only when the step neither ended nor moved the phase itself.
    if (result == 0 && event.Phase == phase) {
        // The phase's own end: its set frame, or decide after its bound.
        if (row->endFrame > 0 && event.Frame >= row->endFrame)
            Advance(event, NextOf(*row, phase));
        else if (row->bound != kNoDecide &&
                 (row->step == STEP_WAIT || row->step == STEP_LINES || row->step == STEP_RESUME ||
                  row->step == STEP_HELD_NOTICE))
            event.AdvanceOnConfirm(row->bound + 1, NextOf(*row, phase));
        // Lines in turn: every decide but the last brings the next line in the same phase.
        if (row->turns > 1 && event.Phase != phase) {
            int& turn = event.Work[kScriptTurnWork];
            if (turn < row->turns - 1) {
                turn += 1;
                event.Phase = phase;
                event.Frame = 0;
            } else {
                turn = 0;
            }
        }
    }
    // Clearing happens only as the row's last phase is left, not between phases of a run.
    if (result == 0 && event.Phase != phase && phase == row->last) {
        if (row->clearOnAdvance & CLEAR_PORTRAITS) event.ClearPortraits();
        if (row->clearOnAdvance & CLEAR_DIALOGUE) event.DialogueOn = 0;
    }
    // Branches are tested when the row's last phase completes, in the order written; the step's
    // own next phase stands when none holds. A count the branches read is taken just before.
    if (result == 0 && event.Phase != phase && phase == row->last) {
        if (row->countFlags != nullptr && row->countWork >= 0 && row->countWork < 10000) {
            // countWork receives how many of the listed flags are at 2 or more.
            int done = 0;
            for (int i = 0; i < row->countFlagCount; ++i) {
                const int n = row->countFlags[i];
                done += n >= 0 && n < kEventFlags && event.Manager->eventFlags[n] >= 2 ? 1 : 0;
            }
            event.Work[row->countWork] = done;
        }
        for (int i = 0; i < row->branchCount; ++i) {
            if (!ScriptBranchHolds(event, row->branches[i])) continue;
            // The first branch that holds wins, and the later ones are not tested.
            event.Phase = row->branches[i].target;
            break;
        }
    }
    return event.EndFrame(layout, result);
}

void SplitPromptRows(const char* text, char (&rows)[3][1000])
{
    // Text after a third '@' is dropped, and unused rows stay empty: "A@B" gives "A", "B" and "".
    for (char* row : rows) row[0] = '\0';
    const char* p = text != nullptr ? text : "";
    for (int k = 0; k < 3 && *p != '\0'; ++k) {
        int n = 0;
        // A double-byte character is taken whole: its second byte may be the '@' code.
        while (p[n] != '\0' && p[n] != '@' && n < 997) {
            const unsigned char c = static_cast<unsigned char>(p[n]);
            // Shift-JIS lead bytes take two bytes, so a trailing byte equal to '@' does not split
            // the row. A lead byte just before the terminator takes one byte, so the scan never
            // passes the end. At most 998 bytes are copied into the 1000-byte rows.
            const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
            n += lead && p[n + 1] != '\0' ? 2 : 1;
        }
        memcpy(rows[k], p, n);
        rows[k][n] = '\0';
        p += n + (p[n] == '@' ? 1 : 0);
    }
}

void MakeJoinLine(char* out, int size, int character)
{
    const char* name = GetCharacterFullName(character);
    if (size <= 0) return;
    out[0] = '\0';
    const int nameLength = name != nullptr ? static_cast<int>(strlen(name)) : 0;
    const int suffixLength = static_cast<int>(strlen(kJoinedSuffix));
    // A name and suffix that would not fit together with the terminator leave the output empty. A
    // missing name gives the suffix alone.
    if (nameLength + suffixLength >= size) return;
    if (nameLength > 0) memcpy(out, name, nameLength);
    memcpy(out + nameLength, kJoinedSuffix, suffixLength + 1);
}

void MakeJoinPairLine(char* out, int size, int character)
{
    static constexpr char kAnd[] = "と";
    const char* name = GetCharacterFullName(character);
    if (size <= 0) return;
    out[0] = '\0';
    const int nameLength = name != nullptr ? static_cast<int>(strlen(name)) : 0;
    // sizeof kAnd already counts the terminator, hence > rather than >=.
    if (nameLength + static_cast<int>(sizeof kAnd) > size) return;
    if (nameLength > 0) memcpy(out, name, nameLength);
    memcpy(out + nameLength, kAnd, sizeof kAnd);
}

int ScriptLineEvent(const ScriptRow& row, int texts)
{
    // A textEvent of 0 means the script's own texts.
    return row.textEvent != 0 ? row.textEvent : texts;
}

int ScriptLinePhase(const ScriptRow& row, int phase)
{
    return phase + row.textShift;
}

void FillItemName(char* out, int size, const char* format, const char* name)
{
    if (size <= 0) return;
    int n = 0;
    bool filled = false;
    // Only the first %s takes the name; any later one is copied literally. The output is cut at
    // size - 1 bytes and always terminated. For example, "Got %s!" with "Key" gives "Got Key!".
    for (const char* p = format; *p != '\0' && n < size - 1;) {
        if (!filled && p[0] == '%' && p[1] == 's') {
            for (const char* q = name; *q != '\0' && n < size - 1; ++q) out[n++] = *q;
            filled = true;
            p += 2;
            continue;
        }
        out[n++] = *p++;
    }
    out[n] = '\0';
}
