// The treasure chests: the ordinary chest (event 3), the locked chest (event 4) and the chest
// whose item is its param (event 24), with their contents tables, message lines and grant.
#pragma once

class CEvent;

constexpr int kLockedChestPieces = 8;

// One content of a chest: item id (0 = money) and count.
struct ChestPiece {
    int item;
    int count;
};

// The contents of an ordinary chest; (0, 0) for a chest id without a row.
ChestPiece FindChestContents(int chest);
// The pairs of a locked chest into pieces; the number of pairs, 0 without a row.
int FindLockedChestContents(int chest, ChestPiece pieces[kLockedChestPieces]);
// The rows of the ordinary chests' table, for checking it whole.
int ChestContentsRows();
int ChestContentsKey(int row);

// The line that tells what a chest gave into out; false when no line is shown (an item id
// outside 0..1000).
bool FormatChestLine(char* out, int size, const CEvent& event, ChestPiece piece);
// Money as a 64-bit sum, items without a cap.
void GrantChestPiece(CEvent& event, ChestPiece piece);

// The script of events 3 and 24: variant 1 takes its item from the param and leaves no trace.
int RunTreasureChest(CEvent& event, bool variant);
