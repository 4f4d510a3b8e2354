// Test seams of our platform layer (not kit operations): recording of every kit call, scripted
// input and random numbers, pixel read-back and PNG output. Tests and tools use these.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Recording: while on, every kit call appends one line "Name(arg, arg, ...)" to the log.
// Strings are logged in quotes as their raw bytes; handles as their numbers.
void KitTest_SetRecording(bool on);
bool KitTest_IsRecording();
std::vector<std::string> KitTest_TakeLog();  // returns the log and clears it
void KitTest_ClearLog();

// Scripted input: each ProcessMessage takes the next queued joypad state (bits of
// GetJoypadInputState); when the queue is empty the last state set stays held.
void KitTest_SetJoypad(int bits);
void KitTest_QueueJoypad(const std::vector<int>& statesPerFrame);
void KitTest_SetKey(int keyCode, bool held);
void KitTest_CloseWindow();  // ProcessMessage returns -1 from the next call on

// Scripted random: queued values are returned by GetRand in order (each must lie in the range
// of its n, else the test fails loudly); an empty queue falls back to the seeded generator.
// Every draw is logged as "GetRand(n)=value" while recording.
void KitTest_QueueRand(const std::vector<int>& values);
void KitTest_ClearRandQueue();
int KitTest_PendingRand();
void KitTest_SeedRand(uint32_t seed);

// Pixels: 0x00RRGGBB of a pixel of the back screen (handle -2) or of a picture or off-screen;
// alpha of a picture pixel in the top byte. Out of range gives 0.
uint32_t KitTest_GetPixel(int handle, int x, int y);
void KitTest_SetPixel(int handle, int x, int y, uint32_t argb);
// Saves a surface (back screen -2, picture or off-screen) as an RGBA PNG; 0 or -1.
int KitTest_SavePng(int handle, const char* path);
// Makes a picture of the given size filled with one ARGB colour (as if loaded), for tests.
int KitTest_MakePicture(int w, int h, uint32_t argb);

// Drawing: off makes every draw, clear, screen copy and filter do nothing (a long headless run
// draws only the frames it looks at); what the game loads, plays and decides is unchanged.
void KitTest_SetDrawing(bool on);

// Frame pacing: off makes ScreenFlip return at once (tests, headless runs).
void KitTest_SetPacing(bool on);

// Vector lanes of the drawing: 0 scalar, 1 SSE2, 2 AVX2, 3 AVX-512; capped at what the processor has (the
// default). Level 0 also turns off the shortcuts of turned and scaled draws (whole-texel rows
// copied, empty tiles skipped, opaque tiles blended as opaque): it is the reference the others
// are tested against. Returns the level now in use. Every level gives the same pixels.
int KitTest_SetSimdLevel(int level);

// Threads a large draw is split over by bands of rows (1: all on the caller's thread), 1 to 8.
// 0 leaves it as it is. Returns the number now in use. Every number gives the same pixels.
int KitTest_SetDrawThreads(int threads);
// While held, the drawing threads leave queued draws alone: they are drawn only when something
// waits for them (any read or write of the screen, a picture changed or freed), by that caller.
// A test can then tell a missing wait from a lucky one.
void KitTest_HoldDrawThreads(bool hold);

// Files the game opens itself (OpenGameFile): the hook runs with the path and mode just before
// each open, so a test can put something in the way of one file. nullptr removes it.
void KitTest_SetFileOpenHook(void (*hook)(const char* path, const char* mode));
// The steps that put the game's files on disk and in place: the hook runs before each sync
// ("sync", the file or folder's path, nullptr), rename ("rename", from, to) and the lock of the
// game's folder ("lock", its path, nullptr). It answers 0 to let the step run, an errno value
// to make it fail with that error, or kKitTestSkipStep to have a sync count as done without
// waiting for the disk (a benchmark's baseline). nullptr removes it.
constexpr int kKitTestSkipStep = -1;
void KitTest_SetFileStepHook(int (*hook)(const char* step, const char* path, const char* to));

// Releases every handle and restores the initial draw state, as between two test cases.
void KitTest_Reset();
