// Shared internals of the platform layer. Not for the game: only platform/*.cpp include this.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

struct DrawCache;

// A picture, cell or off-screen: 32-bit pixels 0xAARRGGBB, row-major, no padding.
// Off-screens and the back screen have no alpha (alpha kept at 255).
struct Surface {
    int w = 0;
    int h = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> px;
    // What transformed draws derive from the pixels (premultiplied copy, map of empty tiles),
    // made on first use. Whatever writes px after the surface is made calls Changed().
    std::shared_ptr<DrawCache> drawCache;
    void Changed() { drawCache.reset(); }
    // The draw queue's count (DrawsQueued()) after the last queued draw that reads the pixels:
    // whatever writes them waits for the queue only while that draw may be undone.
    uint64_t queuedReads = 0;
    // The game path a picture was loaded from and its cell in a sheet (-1: the whole picture);
    // empty for off-screens. Only the tests ask.
    std::string source;
    int cell = -1;
    Surface() = default;
    Surface(int w_, int h_, bool alpha, uint32_t fill) : w(w_), h(h_), hasAlpha(alpha), px(size_t(w_) * h_, fill) {}
    uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Handle ranges: numbers only grow and are never reused, kinds never overlap.
constexpr int kGraphBase = 0x01000000;
constexpr int kSoundBase = 0x02000000;
constexpr int kFontBase = 0x03000000;
constexpr int kRangeSize = 0x00FFFFFF;

// Pictures: returns the surface of a live picture handle, else nullptr.
Surface* GetSurface(int handle);
int AddSurface(std::shared_ptr<Surface> s);  // new handle
bool RemoveSurface(int handle);
Surface& BackScreen();

// Global draw state, shared by pictures, boxes, lines and text.
struct DrawState {
    int blendMode = 0;
    int blendStrength = 255;  // stored clamped 0..255
    int brightR = 255, brightG = 255, brightB = 255;
    int drawMode = 0;  // 0 nearest, 1 bilinear
    int defaultFontSize = 16;
};
DrawState& State();
// False while a headless run has drawing switched off (KitTest_SetDrawing): every draw, clear,
// screen copy and filter then returns at once, as a draw of nothing does.
bool DrawingOn();

// Blends one source colour (0x00RRGGBB, brightness not yet applied) with coverage 0..255 onto a
// destination pixel under the current blend mode, strength and brightness.
void BlendPixel(uint32_t& dst, uint32_t srcRgb, int coverage);
// The same under the blend of st (a queued draw's copy of the state when it was made).
void BlendPixel(uint32_t& dst, uint32_t srcRgb, int coverage, const DrawState& st);

// Recording: true while tests record; Record appends one formatted line.
bool Recording();
void Record(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Quotes a Shift-JIS string for the log.
std::string Quote(const char* s);

// Path resolution: game path (CP932, '/') to an existing file path in UTF-8, trying a
// case-insensitive match per component; empty when not found.
std::string ResolvePath(const char* gamePath);
// CP932 to UTF-8 (a lone lead byte at the end is skipped).
std::string Cp932ToUtf8(const char* s);

// Start-up state: whether DxLib_Init ran (window, audio); headless when SDL has no real video.
bool Initialised();

// Sound and fonts are released by DxLib_End and KitTest_Reset through these.
void ReleaseAllSounds();
void ReleaseAllFonts();
// Called by DxLib_Init after SDL is up: the first sound loaded then opens the output (a failure
// leaves audio silent, with one notice).
void ArmAudio();
void ShutdownAudio();
// The count of reported start-up failures back to none (test reset).
void ResetStatus();

// While one lives, standard error goes nowhere: the libraries under SDL print their own
// complaints while they look for a display or a sound device, and the player gets our one line.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace kit
