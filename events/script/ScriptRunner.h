// Story events as tables. A story event class is its numbers and one constant script, in the
// order its entry reads (events/story/0100/CEvent111.cpp in full):
//
//   constexpr ScriptRow kRows[] = {
//       Wait(0, 20),
//       Lines(10, 180, kSpeakers10, kPortraits10),      // one line per phase 10, 20 ... 180
//       Battle(190, 220, kBoss),                         // BGM 220; {13, 9002, 1}; kind 1
//       Resume(200, 9002).LineAt(120).Speaker(1),        // level record of 9002; line on frame 120
//       ...
//       Banner(330, 6),                                  // 330 in, 340 out: "Pc06が仲間になった！"
//       Lines(350, 360, 6),
//       Finish(370).Recruit(6),                          // own flag 2, recruit 6, result 1
//   };
//   const EventScript CEvent111::Script = {.constants = {.trigger = 1, .symbol = 7, .mark = 0},
//       .frame = FRAME_LABYRINTH, .pictures = kPictures, ..., .closingPhases = {370, -1, -1}, ...};
//
// The block header declares the class with DUSK_SCRIPT_EVENT(111) (or _WITH_PARAM), the factory
// row names Make<CEvent111>, and StoryScripts.cpp lists its Script for the table test.
// The class's Update is `return RunScript(*this, Script);`: one runner draws the frame layout,
// finds the row of the current phase and runs it through the shared CEvent steps. A row may
// also carry, on top of its step, portrait changes at given frames, a full-screen fade, flag
// writes at a frame, a picture sliding over the scene, and branches: conditions tested in the
// order written when the phase completes (`IfFlag(111, CMP_EQ, 2, 200)`, ..., `Otherwise(30)`).
// What no step covers (guest fighters, own views, circles, file writes) is a named hook that a
// row calls with STEP_HOOK; the hook returns the Update result (0 runs on).
//
// Texts are never in the rows: a line of event E in phase P is GetScriptLine(E, P), a notice
// page GetScriptPage(E, P), a prompt GetScriptPrompt(E, P) and a fixed item notice
// GetScriptItemNotice(E, P) (events/script/ScriptTexts.h). Cells are not in the classes either:
// the floor-entry lists place the events.
#pragma once
#include <cstdint>
#include <iterator>

#include "events/CEvent.h"

class CEvent;
struct ScriptRow;

// A hook does what no step covers; it runs the row's phase and returns the Update result.
using ScriptHook = int (*)(CEvent& event, const ScriptRow& row);
// A hook that draws: an own view in place of the labyrinth, or a layer between frame items.
using ScriptDrawHook = void (*)(CEvent& event);

enum ScriptStep : int {
    STEP_WAIT,          // nothing but the row's extras; ends on endFrame (20 for "0: 20 frames")
    STEP_LINES,         // one line per phase from phase to last, each ended by decide
    STEP_NOTICE_PAGE,   // one page of a system notice, ended by decide
    STEP_ITEM_NOTICE,   // two phases: in (ended by decide), out (ends by itself)
    STEP_PROMPT,        // the Yes/No question: Yes to yesPhase, No to next
    STEP_BATTLE,        // 60 frames of wipe, then the battle scene
    STEP_RESUME,        // the phase after a won battle
    STEP_BANNER,        // two phases: the banner of a new companion in, then out
    STEP_FINISH,        // the end phase: portraits out, flag and item writes, the result
    STEP_HOOK,          // the row's hook runs the phase
    STEP_HELD_NOTICE,   // one phase of a notice panel held back by a delay, ended by decide
};

// What a branch tests.
enum ScriptTest : int {
    TEST_ALWAYS,
    TEST_FLAG,             // EventFlag subject
    TEST_ITEM_COUNT,       // ItemStock count of item subject
    TEST_RECRUITED,        // recruited mark of character subject
    TEST_RECRUITED_COUNT,  // number of characters subject..subjectLast whose mark is not 0
    TEST_BATTLE_COUNT,     // battleCount of the record of character subject
    TEST_DEFEATED_KINDS,   // number of enemy numbers subject..subjectLast with DefeatCounts not 0
    TEST_MONEY,            // the party's money
    TEST_ITEM_OBTAINED,    // ItemStock obtained flag of item subject
    TEST_WORK,             // work int subject of the running event
    TEST_ROSTER_WORD,      // the party roster's 32-bit word subject (a Word:: counter), signed
};

enum ScriptCompare : int { CMP_EQ, CMP_NE, CMP_LT, CMP_LE, CMP_GT, CMP_GE };

struct ScriptBranch {
    ScriptTest test;
    int subject;
    int subjectLast;
    ScriptCompare compare;
    int64_t value;
    int target;  // the phase jumped to when the test holds
};

constexpr ScriptBranch IfFlag(int flag, ScriptCompare compare, int value, int target)
{
    return {TEST_FLAG, flag, flag, compare, value, target};
}
constexpr ScriptBranch IfItemCount(int item, ScriptCompare compare, int value, int target)
{
    return {TEST_ITEM_COUNT, item, item, compare, value, target};
}
constexpr ScriptBranch IfRecruited(int character, ScriptCompare compare, int value, int target)
{
    return {TEST_RECRUITED, character, character, compare, value, target};
}
constexpr ScriptBranch IfRecruitedCount(int first, int last, ScriptCompare compare, int value, int target)
{
    return {TEST_RECRUITED_COUNT, first, last, compare, value, target};
}
constexpr ScriptBranch IfBattleCount(int character, ScriptCompare compare, int value, int target)
{
    return {TEST_BATTLE_COUNT, character, character, compare, value, target};
}
constexpr ScriptBranch IfDefeatedKinds(int first, int last, ScriptCompare compare, int value, int target)
{
    return {TEST_DEFEATED_KINDS, first, last, compare, value, target};
}
constexpr ScriptBranch IfMoney(ScriptCompare compare, int64_t value, int target)
{
    return {TEST_MONEY, 0, 0, compare, value, target};
}
constexpr ScriptBranch IfItemObtained(int item, ScriptCompare compare, int value, int target)
{
    return {TEST_ITEM_OBTAINED, item, item, compare, value, target};
}
constexpr ScriptBranch IfWork(int work, ScriptCompare compare, int value, int target)
{
    return {TEST_WORK, work, work, compare, value, target};
}
constexpr ScriptBranch IfRosterWord(int word, ScriptCompare compare, int value, int target)
{
    return {TEST_ROSTER_WORD, word, word, compare, value, target};
}
constexpr ScriptBranch Otherwise(int target)
{
    return {TEST_ALWAYS, 0, 0, CMP_EQ, 0, target};
}

// Slot value of a portrait change that clears every slot (SetPortraits with twelve zeros).
constexpr int kAllSlots = -1;
// Slot value of a change that takes the message box away (the dialogue flag 0) on its frame.
constexpr int kHideBox = -2;

// A portrait change on a frame of a phase: "40: slot 10 = 1" is {40, 10, 1}; "slot 10 = 4 at
// frame 10" adds the frame.
struct ScriptPortrait {
    int phase;
    int slot;
    int id;
    int frame = 1;
};

// A full-screen box drawn after the scene, alpha a + b x frame passed as computed (the kit
// clamps it), from frame `from` on.
struct ScriptFade {
    int red = -1;  // -1: no fade
    int green = 0;
    int blue = 0;
    int a = 0;
    int b = 0;
    int from = 1;
    int additive = 0;  // flashes add; fades blend
    int to = 0;        // the last frame drawn (0: to the phase's end)
    int tinted = 0;    // a white box drawn under SetDrawBright(red, green, blue)
    int cap = 100000;  // the strength never rises above this
    int half = 0;      // adds half x (frame / 2): lights that rise by one and a half a frame
};
constexpr ScriptFade Black(int a, int b) { return {0, 0, 0, a, b, 1, 0, 0}; }
constexpr ScriptFade White(int a, int b) { return {255, 255, 255, a, b, 1, 0, 0}; }
constexpr ScriptFade Flash(int red, int green, int blue, int a, int b) { return {red, green, blue, a, b, 1, 1, 0}; }
// A flash of white light under a tint: the box is white, SetDrawBright gives its colour.
constexpr ScriptFade TintedFlash(int red, int green, int blue, int a, int b)
{
    return {red, green, blue, a, b, 1, 1, 0, 1};
}
constexpr ScriptFade From(ScriptFade fade, int frame)
{
    fade.from = frame;
    return fade;
}
// The alpha grows by n x (frame / 2) more, the halving whole: 2 x frame + frame / 2 is
// Halves(White(0, 2), 1).
constexpr ScriptFade Halves(ScriptFade fade, int n)
{
    fade.half = n;
    return fade;
}
// The box only on frames first..last: one flash of a schedule.
constexpr ScriptFade Frames(ScriptFade fade, int first, int last)
{
    fade.from = first;
    fade.to = last;
    return fade;
}
// A box whose strength rises with the frame and then holds at cap.
constexpr ScriptFade Capped(ScriptFade fade, int cap)
{
    fade.cap = cap;
    return fade;
}

// How a picture is laid over the scene.
enum ScriptPictureBlend : int {
    PICTURE_PLAIN,     // drawn as it is
    PICTURE_ALPHA,     // under alpha blend a + b x frame
    PICTURE_ADDITIVE,  // under additive blend a + b x frame
};
// Value of xStop for a picture that never stops.
constexpr int kNoStop = -100000;

// A picture drawn over the scene at (x + dx f, y + dy f), as a character running past; with
// xStop it slides in and stops there. Centred pictures are placed by their centre.
struct ScriptPicture {
    int image = -1;  // -1: none
    int x = 0;
    int dx = 0;
    int y = 0;
    int dy = 0;
    int xStop = kNoStop;
    int centred = 0;
    ScriptPictureBlend blend = PICTURE_PLAIN;
    int a = 255;
    int b = 0;
    int outFrom = 0;  // from this frame on (0: never) the blend is outA + outB x frame
    int outA = 0;
    int outB = 0;
};
// A picture that slides in along x from x to stop, one pixel a frame, fading in at 6 a frame.
constexpr ScriptPicture SlideIn(int image, int x, int stop, int y, int centred, int alphaRate = 6)
{
    return {image, x, 1, y, 0, stop, centred, PICTURE_ALPHA, 0, alphaRate};
}
// A picture held still at (x, y).
constexpr ScriptPicture Held(int image, int x, int y, int centred)
{
    return {image, x, 0, y, 0, kNoStop, centred, PICTURE_PLAIN, 255, 0};
}
// A held picture fading out under alpha a + b x frame.
constexpr ScriptPicture Fading(ScriptPicture picture, int a, int b)
{
    picture.blend = PICTURE_ALPHA;
    picture.a = a;
    picture.b = b;
    return picture;
}

// A picture whose blend turns to a + b x frame from `frame` on: a fade-out after its fade-in.
constexpr ScriptPicture FadingFrom(ScriptPicture picture, int frame, int a, int b)
{
    picture.outFrom = frame;
    picture.outA = a;
    picture.outB = b;
    return picture;
}

// An item change of the end, in the order written.
enum ScriptItemOp : int {
    ITEM_GIVE_ONCE,  // obtained 1 and count 1, when the count was 0
    ITEM_GIVE,       // count + amount, obtained 1
    ITEM_TAKE,       // count - amount
    ITEM_CLEAR,      // count 0
    ITEM_OBTAIN,     // obtained 1, the count untouched
    ITEM_SET,        // count 1 and obtained 1, whatever the count was
    ITEM_TAKE_HELD,  // count - amount, only when at least amount is held
    ITEM_PAY,        // the party's money - amount, only when it holds that much (item unused)
};
struct ScriptItem {
    ScriptItemOp op;
    int item;
    int amount = 1;
};

// What ResumeAfterBattle writes into the boss's DefeatCounts entry.
enum ScriptRecord : int {
    RECORD_NONE,
    RECORD_AVERAGE,   // the party's average level
    RECORD_CONSTANT,  // recordValue (100 in the rematches)
};

// What a row clears in the call on which its last phase completes.
enum ScriptClear : int {
    CLEAR_PORTRAITS = 1,  // every portrait fades out
    CLEAR_DIALOGUE = 2,   // the message box goes
};

// The work int that counts the lines already shown in a phase of lines in turn.
constexpr int kScriptTurnWork = 9999;
// The work int that holds a prompt's answer for its Answered hook: 0 Yes, 1 No or cancel.
constexpr int kScriptAnswerWork = 9998;

// Value of `next` that means phase + 10.
constexpr int kNextPhase = -1;
// Value of `bound` for a phase that decide never ends.
constexpr int kNoDecide = -1;
// Flag number that stands for the event's own number.
constexpr int kOwnFlag = -1;

struct ScriptRow {
    int phase = 0;
    int last = 0;  // the last phase of a run of lines; phase for every other step
    ScriptStep step = STEP_WAIT;

    // Lines: speakers in phase order (one value stands for the whole run), the frame the line is
    // set on (0: the phase shows no line of its own) and decide's bound (ends once frame > bound).
    const int* speakers = nullptr;
    int speakerCount = 0;
    int lineFrame = 1;
    int bound = 7;
    const ScriptPortrait* portraits = nullptr;
    int portraitCount = 0;

    int endFrame = 0;        // the phase ends by itself on this frame (0: never)
    int next = kNextPhase;   // where the last phase of the row goes
    const ScriptBranch* branches = nullptr;
    int branchCount = 0;
    ScriptFade fade;
    ScriptPicture picture;
    const ScriptPicture* pictures = nullptr;  // more pictures, drawn after `picture`
    int pictureCount = 0;
    const ScriptFade* flashes = nullptr;  // a schedule of boxes drawn over the pictures
    int flashCount = 0;
    int clearOnAdvance = 0;  // ScriptClear bits
    int turns = 1;           // lines shown in turn in the one phase (keys phase, phase + 1 ...)
    // A line with a second text: while the test holds, the text is the line keyed target.
    ScriptBranch textIf = {TEST_ALWAYS, 0, 0, CMP_EQ, 0, -1};
    // A line whose text is one of several, keyed phase + the value of work int textWork (1 ..
    // textVariants); -1 for a line of one text.
    int textWork = -1;
    int textVariants = 0;
    // When the row's last phase completes, before its branches: work int countWork := the number
    // of the flags listed that are 2 or more.
    const int* countFlags = nullptr;
    int countFlagCount = 0;
    int countWork = 0;
    int flagFrame = 0;  // flags written on this frame of the phase (0: none)
    const FlagWrite* flags = nullptr;
    int flagCount = 0;

    // Notices and prompts.
    int opening = 0;      // notice page: the opening page of a run
    int dim = 1;          // notice page: 0 for "no dim"
    int item = 0;         // item named by a "%s" format, 0 for a fixed text
    const char* format = nullptr;
    int panel = 0;        // image slot of the Alert panel
    int outRate = 50;     // item notice out: alpha 255 - outRate x frame ...
    int outFrames = 20;   // ... for outFrames frames
    int yesPhase = kNextPhase;
    int choices = -1;      // prompt: image entry of the left of its own two choices (-1: Yes and No)
    int readsCancel = 1;   // prompt: 0 when only decide answers

    // Battles.
    int music = 0;
    const EventEnemy* enemies = nullptr;
    int enemyCount = 0;
    int kind = 1;
    int dialogueOff = 0;
    const GuestFighter* guests = nullptr;  // placed right after the party's units
    int guestCount = 0;
    // The enemies fought instead while the test holds (its target is not read).
    const EventEnemy* otherEnemies = nullptr;
    int otherEnemyCount = 0;
    ScriptBranch otherIf = {TEST_ALWAYS, 0, 0, CMP_EQ, 0, -1};

    // Resume after a battle.
    ScriptRecord record = RECORD_NONE;
    int recordEnemy = 0;
    int recordValue = 0;
    const int* recordEnemies = nullptr;  // more bosses whose entries take the same record
    int recordEnemyCount = 0;
    int blankLine = 0;  // the empty box stays on screen
    int endsAt = 0;     // ends inside the step: own flag 2 and result 1 once frame > endsAt

    // Banner and finish.
    int character = 0;    // banner: the newcomer; finish: the recruit (0 none)
    int ownFlag = 1;      // finish: own flag 2 (0 for an end without flags)
    int ownFlagFirst = 0; // finish: own flag on frame 1, before the portraits are cleared
    int writesAt = 20;    // finish: frame of the flag, recruit and item writes (1 or 20)
    const ScriptItem* items = nullptr;
    int itemCount = 0;
    // Flags written by the end only while every test of the gate holds (after the own flag).
    const ScriptBranch* gate = nullptr;
    int gateCount = 0;
    const FlagWrite* gateWrites = nullptr;
    int gateWriteCount = 0;
    int bannerBar = 1;    // banner: image slots of its bar ...
    int bannerPlate = 2;  // ... and its plate
    int bannerStep = 10;  // banner: the out phase is phase + bannerStep
    int result = 1;
    int resultAt = 20;

    ScriptHook hook = nullptr;

    // Town scenes.
    int playsBgm = -1;        // the track asked for on frame 1 of the row's first phase (-1 none)
    int keepsPortraits = 0;   // finish: the portraits stay as they are
    int recruitFirst = 0;     // finish: the recruit on frame 1, the flags and items at the end
    ScriptHook answered = nullptr;  // prompt: runs as the answer is given (Work[kScriptAnswerWork])
    int framePopsIn = 1;      // prompt: 0 shows its frame at full size from frame 1

    // A box drawn between the portraits and the message box, so the lines stay readable over it.
    ScriptFade underBoxFade;
    // A box drawn between the dim and the portraits, so the speakers stand in front of it.
    ScriptFade underPortraitsFade;
    // Held notice: the panel's strength is 50 x frame - noticeDelay, so it appears late.
    int noticeDelay = 0;
    // A line that repeats one already written: its text is that of event textEvent (0: the
    // script's own) keyed phase + textShift.
    int textEvent = 0;
    int textShift = 0;
    // A second newcomer: the banner names both ("<first>と" above "<partner>が仲間になった！"),
    // the end recruits it after the first.
    int partner = 0;
    // Item notice: the row's items are written when its out phase ends (the deep floors' notice).
    int itemsOnHide = 0;

    // Modifiers: each returns the row with one more detail, so a row reads like its entry.
    // "line at frame N": set on frame N, ended by decide once the frame exceeds N + 7.
    constexpr ScriptRow LineAt(int frame) const
    {
        ScriptRow r = *this;
        r.lineFrame = frame;
        r.bound = frame + 7;
        return r;
    }
    constexpr ScriptRow Speaker(int speaker) const
    {
        ScriptRow r = *this;
        r.single[0] = speaker;
        r.speakers = nullptr;
        r.speakerCount = 1;
        return r;
    }
    constexpr ScriptRow Bound(int b) const
    {
        ScriptRow r = *this;
        r.bound = b;
        return r;
    }
    constexpr ScriptRow EndsOn(int frame) const
    {
        ScriptRow r = *this;
        r.endFrame = frame;
        return r;
    }
    constexpr ScriptRow Then(int phase) const
    {
        ScriptRow r = *this;
        r.next = phase;
        return r;
    }
    template <int N>
    constexpr ScriptRow Portraits(const ScriptPortrait (&list)[N]) const
    {
        ScriptRow r = *this;
        r.portraits = list;
        r.portraitCount = N;
        return r;
    }
    template <int N>
    constexpr ScriptRow Branches(const ScriptBranch (&list)[N]) const
    {
        ScriptRow r = *this;
        r.branches = list;
        r.branchCount = N;
        return r;
    }
    constexpr ScriptRow Fade(ScriptFade f) const
    {
        ScriptRow r = *this;
        r.fade = f;
        return r;
    }
    constexpr ScriptRow Picture(ScriptPicture p) const
    {
        ScriptRow r = *this;
        r.picture = p;
        return r;
    }
    template <int N>
    constexpr ScriptRow Pictures(const ScriptPicture (&list)[N]) const
    {
        ScriptRow r = *this;
        r.pictures = list;
        r.pictureCount = N;
        return r;
    }
    template <int N>
    constexpr ScriptRow Flashes(const ScriptFade (&list)[N]) const
    {
        ScriptRow r = *this;
        r.flashes = list;
        r.flashCount = N;
        return r;
    }
    // The phase shows its lines in turn, one per speaker; each closes on decide after its own
    // bound (the frame counter restarts for the next), the last one moves the phase on. The
    // texts are keyed phase, phase + 1 ...
    template <int N>
    constexpr ScriptRow InTurn(const int (&list)[N]) const
    {
        ScriptRow r = *this;
        r.speakers = list;
        r.speakerCount = N;
        r.turns = N;
        return r;
    }
    constexpr ScriptRow ClearOnAdvance(int what) const
    {
        ScriptRow r = *this;
        r.clearOnAdvance = what;
        return r;
    }
    // The line's second text, keyed branch.target, while the branch holds on the line's frame.
    constexpr ScriptRow TextIf(ScriptBranch branch) const
    {
        ScriptRow r = *this;
        r.textIf = branch;
        return r;
    }
    // A notice page whose single row is a format filled with an item's name.
    constexpr ScriptRow Names(const char* f, int itemId) const
    {
        ScriptRow r = *this;
        r.format = f;
        r.item = itemId;
        return r;
    }
    template <int N, int M>
    constexpr ScriptRow WritesWhen(const ScriptBranch (&all)[N], const FlagWrite (&writes)[M]) const
    {
        ScriptRow r = *this;
        r.gate = all;
        r.gateCount = N;
        r.gateWrites = writes;
        r.gateWriteCount = M;
        return r;
    }
    // The Alert panel of a notice from image slot `slot`.
    constexpr ScriptRow Panel(int slot) const
    {
        ScriptRow r = *this;
        r.panel = slot;
        return r;
    }
    // A banner or item notice whose out phase follows its in phase by 1 (802, 803), not by 10.
    constexpr ScriptRow StepsOfOne() const
    {
        ScriptRow r = *this;
        r.bannerStep = 1;
        r.last = r.phase + 1;
        return r;
    }
    constexpr ScriptRow BannerPictures(int bar, int plate) const
    {
        ScriptRow r = *this;
        r.bannerBar = bar;
        r.bannerPlate = plate;
        return r;
    }
    template <int N>
    constexpr ScriptRow FlagsOn(int frame, const FlagWrite (&list)[N]) const
    {
        ScriptRow r = *this;
        r.flagFrame = frame;
        r.flags = list;
        r.flagCount = N;
        return r;
    }
    // The line of the phase by the count in a work int: its texts keyed phase + 1 .. phase + n.
    constexpr ScriptRow LineByWork(int work, int variants) const
    {
        ScriptRow r = *this;
        r.textWork = work;
        r.textVariants = variants;
        return r;
    }
    template <int N>
    constexpr ScriptRow CountsDone(const int (&flags)[N], int work) const
    {
        ScriptRow r = *this;
        r.countFlags = flags;
        r.countFlagCount = N;
        r.countWork = work;
        return r;
    }
    // The record of the resume written for these bosses too.
    template <int N>
    constexpr ScriptRow AlsoRecords(const int (&bosses)[N]) const
    {
        ScriptRow r = *this;
        r.recordEnemies = bosses;
        r.recordEnemyCount = N;
        return r;
    }
    // Guest fighters in the battle; the table is the event's, in the order the guests are placed.
    template <int N>
    constexpr ScriptRow Guests(const GuestFighter (&list)[N]) const
    {
        ScriptRow r = *this;
        r.guests = list;
        r.guestCount = N;
        return r;
    }
    // The battle's enemies while the test holds, in place of the row's own.
    template <int N>
    constexpr ScriptRow EnemiesIf(ScriptBranch test, const EventEnemy (&list)[N]) const
    {
        ScriptRow r = *this;
        r.otherIf = test;
        r.otherEnemies = list;
        r.otherEnemyCount = N;
        return r;
    }
    constexpr ScriptRow DialogueOff() const
    {
        ScriptRow r = *this;
        r.dialogueOff = 1;
        return r;
    }
    constexpr ScriptRow Kind(int k) const
    {
        ScriptRow r = *this;
        r.kind = k;
        return r;
    }
    constexpr ScriptRow BlankLine() const
    {
        ScriptRow r = *this;
        r.blankLine = 1;
        return r;
    }
    constexpr ScriptRow EndsInside() const
    {
        ScriptRow r = *this;
        r.endsAt = 99;
        r.lineFrame = 0;
        return r;
    }
    constexpr ScriptRow Out(int rate, int frames) const
    {
        ScriptRow r = *this;
        r.outRate = rate;
        r.outFrames = frames;
        return r;
    }
    constexpr ScriptRow Recruit(int c) const
    {
        ScriptRow r = *this;
        r.character = c;
        return r;
    }
    template <int N>
    constexpr ScriptRow Writes(const FlagWrite (&list)[N]) const
    {
        ScriptRow r = *this;
        r.flags = list;
        r.flagCount = N;
        return r;
    }
    template <int N>
    constexpr ScriptRow Items(const ScriptItem (&list)[N]) const
    {
        ScriptRow r = *this;
        r.items = list;
        r.itemCount = N;
        return r;
    }
    // A prompt with its own two choices from image entries first and first + 1, which only
    // decide answers.
    constexpr ScriptRow OwnChoices(int first) const
    {
        ScriptRow r = *this;
        r.choices = first;
        r.readsCancel = 0;
        return r;
    }
    // "flags at frame 1": the writes on frame 1, the result still from frame 20.
    constexpr ScriptRow AtFrame1() const
    {
        ScriptRow r = *this;
        r.writesAt = 1;
        return r;
    }
    constexpr ScriptRow OwnFlagFirst() const
    {
        ScriptRow r = *this;
        r.ownFlagFirst = 1;
        return r;
    }
    constexpr ScriptRow Result(int value) const
    {
        ScriptRow r = *this;
        r.result = value;
        return r;
    }

    constexpr ScriptRow PlaysBgm(int track) const
    {
        ScriptRow r = *this;
        r.playsBgm = track;
        return r;
    }
    // A town scene's end that fades out every portrait on its first frame.
    constexpr ScriptRow ClearingPortraits() const
    {
        ScriptRow r = *this;
        r.keepsPortraits = 0;
        return r;
    }
    // The newcomer joins on the end's first frame; the flags and items wait for its last.
    constexpr ScriptRow RecruitFirst(int c) const
    {
        ScriptRow r = *this;
        r.character = c;
        r.recruitFirst = 1;
        return r;
    }
    constexpr ScriptRow Answered(ScriptHook h) const
    {
        ScriptRow r = *this;
        r.answered = h;
        return r;
    }
    constexpr ScriptRow FrameAtRest() const
    {
        ScriptRow r = *this;
        r.framePopsIn = 0;
        return r;
    }
    constexpr ScriptRow UnderBox(ScriptFade f) const
    {
        ScriptRow r = *this;
        r.underBoxFade = f;
        return r;
    }
    // A box over the scene but under the portraits and the message box (used by scripts
    // without a layer of their own).
    constexpr ScriptRow UnderPortraits(ScriptFade f) const
    {
        ScriptRow r = *this;
        r.underPortraitsFade = f;
        return r;
    }

    // The lines repeat texts written for another phase (and event): "the same texts as 1012's
    // last five lines" is TextFrom(1012, 210) on phases 20..60.
    constexpr ScriptRow TextFrom(int event, int shift) const
    {
        ScriptRow r = *this;
        r.textEvent = event;
        r.textShift = shift;
        return r;
    }
    // A banner that welcomes two newcomers at once, or an end that recruits both.
    constexpr ScriptRow AndJoins(int second) const
    {
        ScriptRow r = *this;
        r.partner = second;
        return r;
    }
    // An item notice that writes its items as its out phase ends, before the next phase.
    template <int N>
    constexpr ScriptRow GivesOnHide(const ScriptItem (&list)[N]) const
    {
        ScriptRow r = Items(list);
        r.itemsOnHide = 1;
        return r;
    }

    int single[1] = {0};  // the speaker of a row given one speaker directly
};

// ---- Rows, one per step. Phases are the entry's numbers.

// "0: 20 frames": moves on when the frame reaches n, with no input.
constexpr ScriptRow Wait(int phase, int frames)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_WAIT;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.endFrame = frames;
    return r;
}
// A fade or flash of its own phase: the box for `frames` frames, then on.
constexpr ScriptRow FadeRow(int phase, ScriptFade fade, int frames)
{
    return Wait(phase, frames).Fade(fade);
}
// "10..180: 18 lines; speakers ...": one line per phase from first to last.
template <int N>
constexpr ScriptRow Lines(int first, int last, const int (&speakers)[N])
{
    ScriptRow r;
    r.phase = first;
    r.last = last;
    r.step = STEP_LINES;
    r.speakers = speakers;
    r.speakerCount = N;
    return r;
}
template <int N, int M>
constexpr ScriptRow Lines(int first, int last, const int (&speakers)[N], const ScriptPortrait (&portraits)[M])
{
    return Lines(first, last, speakers).Portraits(portraits);
}
// A run of lines all spoken by one speaker, or a single line.
constexpr ScriptRow Lines(int first, int last, int speaker)
{
    ScriptRow r;
    r.phase = first;
    r.last = last;
    r.step = STEP_LINES;
    r.speakerCount = 1;
    r.single[0] = speaker;
    return r;
}
constexpr ScriptRow Line(int phase, int speaker)
{
    return Lines(phase, phase, speaker);
}
// One page of a system notice; its rows are GetScriptPage(event, phase), '@' between rows.
constexpr ScriptRow NoticePage(int phase, int opening, int dim, int bound)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_NOTICE_PAGE;
    r.lineFrame = 0;
    r.opening = opening;
    r.dim = dim;
    r.bound = bound;
    return r;
}
// The item notice over phase and phase + 10: a format filled with the item's name ...
constexpr ScriptRow ItemNotice(int phase, const char* format, int item)
{
    ScriptRow r;
    r.phase = phase;
    r.last = phase + 10;
    r.step = STEP_ITEM_NOTICE;
    r.lineFrame = 0;
    r.bound = 9;
    r.format = format;
    r.item = item;
    return r;
}
// ... or the event's fixed text GetScriptItemNotice(event, phase).
constexpr ScriptRow ItemNotice(int phase)
{
    return ItemNotice(phase, nullptr, 0);
}
// The Yes/No question GetScriptPrompt(event, phase): Yes to yesPhase, No (or cancel) to noPhase.
constexpr ScriptRow Prompt(int phase, int yesPhase, int noPhase)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_PROMPT;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.yesPhase = yesPhase;
    r.next = noPhase;
    return r;
}
template <int N>
constexpr ScriptRow Battle(int phase, int music, const EventEnemy (&enemies)[N])
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_BATTLE;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.music = music;
    r.enemies = enemies;
    r.enemyCount = N;
    return r;
}
// The phase after a won battle, with the level record of a boss; the line comes with LineAt.
constexpr ScriptRow Resume(int phase, int boss)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_RESUME;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.record = RECORD_AVERAGE;
    r.recordEnemy = boss;
    return r;
}
constexpr ScriptRow ResumeNoRecord(int phase)
{
    ScriptRow r = Resume(phase, 0);
    r.record = RECORD_NONE;
    return r;
}
constexpr ScriptRow ResumeRecord(int phase, int boss, int value)
{
    ScriptRow r = Resume(phase, boss);
    r.record = RECORD_CONSTANT;
    r.recordValue = value;
    return r;
}
// The banner over phase and phase + 10: the character's full name + "が仲間になった！".
constexpr ScriptRow Banner(int phase, int character)
{
    ScriptRow r;
    r.phase = phase;
    r.last = phase + 10;
    r.step = STEP_BANNER;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.character = character;
    return r;
}
// The end phase: portraits out on frame 1; own flag 2 and the writes on frame 20 (AtFrame1:
// frame 1); the result from frame 20.
constexpr ScriptRow Finish(int phase)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_FINISH;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    return r;
}
// An end that writes nothing, so the event stays armed and fires again.
constexpr ScriptRow EndWithoutFlags(int phase)
{
    ScriptRow r = Finish(phase);
    r.ownFlag = 0;
    return r;
}
// A town scene's closing phase: 60 frames of fade to black over the scene, then the own flag
// and the writes, and back to the town; the portraits stay unless ClearingPortraits.
constexpr ScriptRow TownClose(int phase)
{
    ScriptRow r = Finish(phase);
    r.result = -1;
    r.resultAt = 60;
    r.writesAt = 60;
    r.keepsPortraits = 1;
    return r;
}
// A town scene's opening: 60 frames out of black, decide ignored.
constexpr ScriptRow TownOpening()
{
    return Wait(0, 60);
}
constexpr ScriptRow HookRow(int phase, ScriptHook hook)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_HOOK;
    r.lineFrame = 0;
    r.bound = kNoDecide;
    r.hook = hook;
    return r;
}

// A notice panel of one phase whose strength is 50 x frame - delay (it appears on frame
// delay / 50 and is full five frames later); its rows ('@' between them, at most three) are
// GetScriptItemNotice(event, phase). Decide moves on from frame firstDecide; there is no out
// phase, the panel is simply gone in the next one.
constexpr ScriptRow HeldNotice(int phase, int delay, int firstDecide)
{
    ScriptRow r;
    r.phase = r.last = phase;
    r.step = STEP_HELD_NOTICE;
    r.lineFrame = 0;
    r.bound = firstDecide - 1;
    r.noticeDelay = delay;
    return r;
}

// The frame an event draws under its step.
enum ScriptFrame : int {
    FRAME_LABYRINTH,  // labyrinth view, dim, portraits, box; the dim falls in the closing phases
    FRAME_NO_DIM,     // labyrinth view, portraits, box
    FRAME_TOWN,       // the town scenes' frame
    FRAME_OWN_VIEW,   // the labyrinth's layers drawn by the event (ScriptOwnView), no minimap
};

// The dim of an own view over phases first..last: alpha min(cap, a + b x frame).
struct ScriptViewDim {
    int first;
    int last;
    int a;
    int b;
    int cap = 100000;
};

// An own view: the labyrinth's backdrop, grid, view, ambience, party bar and top frame under
// the event's own caption, without the minimap, so that a map symbol can be pointed at; a boss
// icon blinks in, stays, then fades, and the dim follows the scene rather than the dialogue.
struct ScriptOwnView {
    int captionFloor;  // the caption the labyrinth shows for this floor; 0: the event's own caption
    int icon;          // image slot of the icon
    int iconX;         // its centre
    int iconY;
    int blinkPhase;    // drawn on frames 1..19, 40..59 and from 80 on
    int steadyFirst;   // drawn on every frame of these phases
    int steadyLast;
    int fadePhase;     // drawn under alpha 255 - fadeRate x frame
    int fadeRate;
    const ScriptViewDim* dims;  // phases not listed dim at 200
    int dimCount;
};

// The constructor's constants.
struct ScriptConstants {
    int trigger;
    int symbol;
    int mark;
};

struct EventScript {
    ScriptConstants constants;
    ScriptFrame frame;
    const EventPicture* pictures;
    int pictureCount;
    int closingPhases[3];  // FRAME_LABYRINTH: phases whose dim falls; -1 unused
    const ScriptRow* rows;
    int rowCount;
    ScriptDrawHook view = nullptr;   // an own view drawn in place of the labyrinth
    ScriptDrawHook layer = nullptr;  // drawn between the dim and the portraits
    const ScriptOwnView* ownView = nullptr;  // FRAME_OWN_VIEW
    ScriptDrawHook underBox = nullptr;       // drawn between the portraits and the message box
    int textsOf = 0;  // twins that share one set of texts read those of this event (0: their own)
    // FRAME_TOWN: the message-box tint written on the first call (tint[0] -1 keeps the floor's),
    // again on every call with tintEveryFrame; the Yes/No cursor preset on the first call.
    int tint[3] = {-1, 0, 0};
    int tintEveryFrame = 0;
    int yesNoCursor = -1;
};

// A story class in one line of its block's header: the constructor (with or without the
// placement param) and Update over the class's Script, defined in the class's own file.
#define DUSK_SCRIPT_EVENT(N)                                                                    \
    class CEvent##N : public CScriptEvent {                                                     \
    public:                                                                                     \
        CEvent##N(CEventManager* manager, int x, int y, int number)                             \
            : CScriptEvent(manager, x, y, number, 0, Script) {}                                 \
        int Update() override { return RunScript(*this, Script); }                              \
        static const EventScript Script;                                                        \
    };
// The classes that keep their placement param (the recommended level of an encounter mark).
#define DUSK_SCRIPT_EVENT_WITH_PARAM(N)                                                         \
    class CEvent##N : public CScriptEvent {                                                     \
    public:                                                                                     \
        CEvent##N(CEventManager* manager, int x, int y, int number, int param)                  \
            : CScriptEvent(manager, x, y, number, param, Script) {}                             \
        int Update() override { return RunScript(*this, Script); }                              \
        static const EventScript Script;                                                        \
    };

// The formats of the item notices, verbatim.
inline constexpr const char kItemGotFormat[] = "特殊アイテム「%s」を手に入れた！";
inline constexpr const char kItemReceivedFormat[] = "特殊アイテム「%s」を貰った！";
// The ending of every banner line after the newcomer's full name.
inline constexpr const char kJoinedSuffix[] = "が仲間になった！";

// The base of the story classes: its constructor stores what the script's constants say. It
// adds no fields; a class adds its constructor, `Update` calling RunScript, and its Script.
class CScriptEvent : public CEvent {
protected:
    CScriptEvent(CEventManager* manager, int x, int y, int number, int param, const EventScript& script);
};
// One frame of a script event: the frame layout, then the current phase's row.
int RunScript(CEvent& event, const EventScript& script);

// The row that runs a phase; nullptr when no row covers it.
const ScriptRow* FindScriptRow(const EventScript& script, int phase);
// Whether a branch holds now.
bool ScriptBranchHolds(const CEvent& event, const ScriptBranch& branch);
// The event number a script's texts are keyed by.
int ScriptTextNumber(const EventScript& script, int number);
// The rows of a Yes/No question ('@' between them) into three strings, empty where it has fewer.
void SplitPromptRows(const char* text, char (&rows)[3][1000]);
// The banner line of a character into out (full name + "が仲間になった！").
void MakeJoinLine(char* out, int size, int character);
// The upper row of a banner for two: the first newcomer's full name + "と".
void MakeJoinPairLine(char* out, int size, int character);
// The event and phase a row's line text is keyed by.
int ScriptLineEvent(const ScriptRow& row, int texts);
int ScriptLinePhase(const ScriptRow& row, int phase);
// A "%s" format filled with an item's name, without reading the format as printf's.
void FillItemName(char* out, int size, const char* format, const char* name);
// The dim an own view draws in a phase on a frame.
int OwnViewDim(const ScriptOwnView& view, int phase, int frame);
// Whether an own view shows its icon in a phase on a frame.
bool OwnViewShowsIcon(const ScriptOwnView& view, int phase, int frame);

// The story classes by number, for the factory's tests and the table test.
const EventScript* FindEventScript(int number);
int EventScriptCount();
int EventScriptNumber(int index);
