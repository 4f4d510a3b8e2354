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

// Draw hook: while set, every draw onto the back screen (the clear, pictures, boxes, lines and
// text) calls it twice, before and after, with the draw queue flushed each time, so the screen
// read through KitTest_ScreenPixels is what lies under the draw and then what it left. The
// legibility check watches a frame this way.
struct KitTest_Glyph {
    int x, y, w, h;              // the glyph's bitmap on the screen (it may reach past its edges)
    const uint8_t* coverage;     // w x h: glyph and outline together, 0..255
    const uint8_t* bodyShare;    // w x h: how much of that coverage is the glyph's own colour
};
struct KitTest_DrawInfo {
    const char* op = "";       // the kit operation's name
    int handle = -1;           // the picture drawn, or the font of a text
    int trans = 0;
    // Pictures: where the picture's corners (0,0), (w,0), (w,h), (0,h) land on the screen.
    double corners[4][2] = {};
    // Boxes and lines: their corners or ends as given.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int fill = 1;  // boxes: filled, or only their one-pixel outline
    // Text: the string as drawn (Shift-JIS), its colour and every glyph that has pixels, on the
    // screen or off it.
    const char* text = nullptr;
    uint32_t colour = 0;
    const KitTest_Glyph* glyphs = nullptr;
    int glyphCount = 0;
    // The draw state the draw is made under.
    int blendMode = 0, blendStrength = 255, brightR = 255, brightG = 255, brightB = 255;
};
using KitTest_DrawHookFn = void (*)(const KitTest_DrawInfo& info, bool after);
void KitTest_SetDrawHook(KitTest_DrawHookFn hook);
// The back screen's pixels (0xFFRRGGBB, 800 x 600, row by row), every queued draw done.
const uint32_t* KitTest_ScreenPixels();
// The game path a picture was loaded from and its cell in a sheet (-1: a whole picture); false for
// off-screens, made pictures and unknown handles.
bool KitTest_PictureSource(int handle, std::string& gamePath, int& cell);
