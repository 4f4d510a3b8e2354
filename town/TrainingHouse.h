// What the four files of the training house share: the shell's helpers, the character list of
// its three services, the prompt overlay, and each service's entry points.
#pragma once
#include <cstdint>

class CTown;
class CPartyRoster;

namespace training {

// Values of CTown::TrainingState.
enum TrainingStateValue : int {
    TS_ARRIVAL = 0,
    TS_MENU = 1,
    TS_LEAVING = 2,
    TS_STAT_LIST = 10,
    TS_STAT_ROWS = 11,
    TS_RESET_LIST = 20,
    TS_RESET_PREVIEW = 21,
    TS_RESET_CONFIRM = 22,
    TS_RESET_ITEM_PROMPT = 23,
    TS_SUBCLASS_LIST = 30,
    TS_SUBCLASS_CHOICES = 31,
    TS_SUBCLASS_SKILLS = 32,
    TS_SUBCLASS_NO_TOKEN = 33,
    TS_SUBCLASS_CONFIRM = 34,
    TS_SUBCLASS_HELD = 35,
};

constexpr int kStatRows = 14;      // rows 0..13 buy raises; row 14 goes back
constexpr int kStatBackRow = 14;
constexpr int kFirstResistRow = 6;
constexpr int kResistCap = 100;    // single raises of a resistance stop here
constexpr int kTenfoldResistLast = 90;  // the last count a ten-fold resistance raise starts from
constexpr int kListRows = 7;       // visible rows of the character list, two entries a row
constexpr int kSubclassToken = 802;
constexpr int kFreeTokenItem = 806;  // while held, learning uses no token
constexpr int kFullResetItem = 807;

// A state change: the state and the scene timer back to 0.
void SetState(CTown& town, int state);

// The list position of the cursor and the character there (0 a gap, -1 past the list).
int ListPosition(const CTown& town);
int CharacterAtCursor(const CTown& town);
// The shared keys of the lists of states 10, 20 and 30: moves, refusals and the way back to
// the menu. Returns the character chosen with decide (1 or more), else 0.
int RunCharacterList(CTown& town);
// The list screen; kind is a ListEntryKind.
void DrawCharacterList(CTown& town, int kind, const char* title);

// Layers the service screens share.
void DrawListBackdrop(CTown& town);
void DrawSideOrnament(CTown& town);
void DrawCornerRings(CTown& town);
// A large portrait that slides in from the right over the first six frames of n.
void DrawSlidingPortrait(int handle, int n);
// The veil, the alert box and its two lines, the Yes/No buttons when asked, the top frame and
// the title. line2 may be nullptr.
void DrawPrompt(CTown& town, const char* title, const char* line1, const char* line2, bool yesNo);

// Stat training (states 10 and 11).
void UpdateStatTraining(CTown& town);
void DrawStatTraining(CTown& town);
// One raise of row k for character c: 1 when bought, 0 when the money did not reach.
int BuyStatRaise(CTown& town, int c, int k);

// Skill reset (states 20..23).
void UpdateSkillReset(CTown& town);
void DrawSkillReset(CTown& town);
void PlainReset(CPartyRoster& roster, int c);
void FullReset(CPartyRoster& roster, int c);

// Subclass learning (states 30..35).
void UpdateSubclassLearning(CTown& town);
void DrawSubclassLearning(CTown& town);
// Writes the subclass codes the party has unlocked, in their order; returns how many.
int FillSubclassChoices(int* choices, int size);
// Line 0..3 of a subclass's description ("" past its last line or outside 100..122).
const char* SubclassDescriptionLine(int code, int line);

}  // namespace training
