// Shared state of the kit layer: the picture registry, the draw state, the call log, the random
// generator and the test seams that reset them.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>

#include "Kit.h"
#include "Bands.h"
#include "KitInternal.h"
#include "KitTest.h"
#include "KitPrivate.h"
#include "Settled.h"

namespace kit {

namespace {

struct PictureRegistry {
    std::unordered_map<int, std::shared_ptr<Surface>> live;
    // Handle numbers only grow: a stale handle kept by the game must never name a newer picture.
    int next = kGraphBase + 1;
};

PictureRegistry& Pictures()
{
    static PictureRegistry registry;
    return registry;
}

struct CallLog {
    bool on = false;
    std::vector<std::string> lines;
};

CallLog& Log()
{
    static CallLog log;
    return log;
}

// PCG32 (XSH RR): small, fast and statistically sound; one output per GetRand call.
struct Pcg32 {
    uint64_t state = 0;
    uint64_t inc = 0;

    void Seed(uint64_t seed, uint64_t stream)
    {
        state = 0;
        inc = (stream << 1) | 1;
        Next();
        state += seed;
        Next();
    }
    uint32_t Next()
    {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        uint32_t xorshifted = uint32_t(((old >> 18) ^ old) >> 27);
        uint32_t rot = uint32_t(old >> 59);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
};

constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
constexpr uint64_t kStream = 0xda3e39cb94b95bdbULL;

struct RandomSource {
    Pcg32 pcg;
    std::deque<int> queue;
    RandomSource() { pcg.Seed(kDefaultSeed, kStream); }
};

RandomSource& Random()
{
    static RandomSource source;
    return source;
}

}  // namespace

Surface* GetSurface(int handle)
{
    if (handle <= kGraphBase || handle > kGraphBase + kRangeSize) {
        return nullptr;
    }
    auto& live = Pictures().live;
    auto it = live.find(handle);
    return it == live.end() ? nullptr : it->second.get();
}

int AddSurface(std::shared_ptr<Surface> s)
{
    auto& reg = Pictures();
    if (!s || reg.next > kGraphBase + kRangeSize) {
        return -1;
    }
    int handle = reg.next++;
    reg.live.emplace(handle, std::move(s));
    return handle;
}

bool RemoveSurface(int handle)
{
    if (GetSurface(handle) == nullptr) {
        return false;
    }
    // A queued draw may still read the picture.
    FlushDraws();
    Pictures().live.erase(handle);
    return true;
}

void ReleaseAllPictures()
{
    FlushDraws();
    Pictures().live.clear();
}

Surface& BackScreenKeepingMap()
{
    static Surface screen(kScreenW, kScreenH, false, 0xFF000000u);
    return screen;
}

Surface& BackScreen()
{
    // Whoever takes the screen reads or writes it: the queued draws land first, and what the
    // settled map knows no longer holds.
    FlushDraws();
    ScreenSettled().MarkStale();
    return BackScreenKeepingMap();
}

DrawState& State()
{
    static DrawState state;
    return state;
}

bool Recording()
{
    return Log().on;
}

void Record(const char* fmt, ...)
{
    if (!Log().on) {
        return;
    }
    char buf[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    Log().lines.emplace_back(buf);
}

std::string Quote(const char* s)
{
    if (s == nullptr) {
        return "null";
    }
    return std::string("\"") + s + "\"";
}

}  // namespace kit

using namespace kit;

// ---- 12. random

int GetRand(int n)
{
    RandomSource& rs = Random();
    // Bounds: 0..n for n >= 0, n+1..0 below; n + 1 is formed in 64 bits so INT_MAX works.
    const int64_t span = int64_t(n) + 1;
    int result;
    if (!rs.queue.empty()) {
        result = rs.queue.front();
        rs.queue.pop_front();
        const int64_t lo = n >= 0 ? 0 : span;
        const int64_t hi = n >= 0 ? n : 0;
        if (result < lo || result > hi) {
            std::fprintf(stderr, "KitTest: queued GetRand value %d is outside the range of GetRand(%d)\n", result,
                         n);
            std::abort();
        }
    } else {
        const uint32_t r = rs.pcg.Next();
        // Arithmetic shift floors negative products, which keeps n < -1 within n+1..0.
        result = int((int64_t(r) * span) >> 32);
    }
    Record("GetRand(%d)=%d", n, result);
    return result;
}

void KitTest_QueueRand(const std::vector<int>& values)
{
    for (int v : values) {
        Random().queue.push_back(v);
    }
}

void KitTest_ClearRandQueue()
{
    Random().queue.clear();
}

int KitTest_PendingRand()
{
    return int(Random().queue.size());
}

void KitTest_SeedRand(uint32_t seed)
{
    Random().pcg.Seed(seed, kStream);
}

namespace kit {
void SeedRandomFromClock(uint64_t seed)
{
    Random().pcg.Seed(seed, kStream);
}
}  // namespace kit

// ---- recording

void KitTest_SetRecording(bool on)
{
    Log().on = on;
}

bool KitTest_IsRecording()
{
    return Log().on;
}

std::vector<std::string> KitTest_TakeLog()
{
    std::vector<std::string> out;
    out.swap(Log().lines);
    return out;
}

void KitTest_ClearLog()
{
    Log().lines.clear();
}

namespace {
bool g_drawingOn = true;
}  // namespace

bool kit::DrawingOn()
{
    return g_drawingOn;
}

void KitTest_SetDrawing(bool on)
{
    g_drawingOn = on;
}

void KitTest_Reset()
{
    g_drawingOn = true;
    ReleaseAllPictures();
    ReleaseAllSounds();
    ReleaseAllFonts();
    State() = DrawState();
    std::fill(BackScreen().px.begin(), BackScreen().px.end(), 0xFF000000u);
    Log() = CallLog();
    RandomSource& rs = Random();
    rs.queue.clear();
    rs.pcg.Seed(kDefaultSeed, kStream);
    ResetWindowState();
    KitTest_SetFileOpenHook(nullptr);
    KitTest_SetFileStepHook(nullptr);
    ResetStatus();
    SetSimdLevel(99);
    KitTest_HoldDrawThreads(false);
    KitTest_SetDrawHook(nullptr);
}
