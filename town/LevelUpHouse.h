// What the three files of the level-up house share: the state change, the character list of
// its three list screens, the previews on the scratch record, the held-button steps, and the
// layers its screens are built from. The house's states keep their numbers (CTown::LevelUpState):
// 0 arrival, 1 menu, 2 leaving, 10..13 level up one, 20 level up all, 30 and 31 the bonus
// allocation, 40, 41 and 49 the special items, 50..52 level down, 60 and 61 unification.
#pragma once
#include <cstdint>

class CTown;
class CRosterRecord;

namespace levelup {

constexpr int kListRows = 7;  // visible rows of the character list, two entries a row
constexpr int kMenuRows = 7;

// A state change: the state and the scene timer back to 0.
void SetState(CTown& town, int state);
// The record of the character being worked on.
CRosterRecord& Worked(CTown& town);

// The step of a held-button change: 100 with pad button 5, else 10 with button 4, else 1.
// The unification level asks button 4 first.
int HeldStep();
int HeldStepButtonFourFirst();

// The worked character copied into the scratch record at another level and recomputed.
void Preview(CTown& town, int level);

// The shared keys of the character lists (states 10, 30 and 50): moves, the refusal of an
// empty cell and the way back to the menu. Returns the character chosen with decide, else 0.
int RunCharacterList(CTown& town);
// The list screen; kind is a ListEntryKind, dimRule the ListDimRule of the list and
// cursorDimRule that of the entry drawn again under the cursor.
void DrawCharacterList(CTown& town, int kind, int dimRule, int cursorDimRule, int cursorGlow, const char* title);

// Layers.
void DrawHouseBackdrop(CTown& town, int ringStrength);
void DrawTintedSides(CTown& town);
void DrawCornerRings(CTown& town);
// The menu with its fade or, under the item screens, its dark veil.
void DrawMenuScreen(CTown& town);
// The name plate of the worked character with a level: its name, the Lv label and the level.
void DrawNamePlate(CTown& town, int level);
// Three arrows from level a to level b.
void DrawLevelArrowLine(CTown& town, int a, int b);
// The bottom panel: the worked character's stats against its preview, and the title.
void DrawPreviewPanel(CTown& town, const char* title);
// The system alert box growing down over its first four frames, tinted when asked.
void DrawAlertBox(CTown& town, int t, bool tinted);
// The formation panels as the unification and the item target screens place them.
void DrawFormationPanels(CTown& town, const bool lit[12]);

// Bonus allocation (states 13, 30 and 31).
void UpdateBonusAllocation(CTown& town);
void DrawBonusAllocation(CTown& town);
void UpdateBonusList(CTown& town);
void DrawBonusList(CTown& town);

// Special items (states 40, 41 and 49).
void UpdateSpecialItems(CTown& town);
void DrawSpecialItems(CTown& town);
// The id's rule for a member: true when the member may not take it.
bool IsSpecialItemRefused(const CRosterRecord& member, int id);
bool IsSpecialItemUsable(int id);

}  // namespace levelup
