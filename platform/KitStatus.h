// What the platform layer tells the player on the terminal (not kit operations). A failure that
// keeps the game from starting properly is one line on standard error; the process reports it
// in its exit status. Every line is also kept in the recording log while tests record.
#pragma once
#include <string>

// One line "duskhollow: text" on standard error, logged as StartupFailure("text").
void Kit_ReportStartupFailure(const std::string& utf8Text);
// One line "duskhollow: text" on standard error that is no failure, logged as Notice("text").
void Kit_Notice(const std::string& utf8Text);
// How many start-up failures were reported since the program (or the last test reset) began.
int Kit_StartupFailures();
// A content file (picture, sound, floor grid) that is there but cannot be used: one line
// "duskhollow: <path>: damaged or unreadable" on standard error the first time the game tries
// it, none for later tries; logged as Damaged("<path>"). The game goes on without it.
void Kit_ReportDamagedContent(const char* gamePath);
// Whether that line was told for the path.
bool Kit_WasReportedDamaged(const char* gamePath);
// A file the game writes that something keeps from ever being written (a folder at its name):
// one line "duskhollow: <path>: <why>" on standard error the first time, none for later tries;
// logged as Unwritable("<path>: <why>"). The game goes on with what it holds in memory.
void Kit_ReportUnwritableFile(const char* gamePath, const char* why);
// A game path (Shift-JIS) as a file-system path for a message (UTF-8).
std::string Kit_DisplayPath(const char* gamePath);
