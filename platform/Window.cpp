// Start-up, the window, frame pacing, the message pump, input and the clock, on SDL2.
#include <SDL.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

#include "Kit.h"
#include "KitPrivate.h"
#include "KitStatus.h"
#include "KitTest.h"

namespace kit {

namespace {

using Clock = std::chrono::steady_clock;
// Integer division gives 16666666 ns, a third of a nanosecond short of a true 60th of a second.
// Pace multiplies it by a frame count, so the schedule runs ahead by under a microsecond per
// thousand frames.
constexpr int64_t kFrameNs = 1000000000LL / 60;

// One instance, reached through W(), holds all window, pacing and input state that the functions
// below share. Settings are kept across DxLib_End; the SDL handles are rebuilt by each DxLib_Init.
struct WindowState {
    // Settings stored before DxLib_Init.
    std::string titleUtf8 = "Duskhollow";
    // Read when DxLib_Init creates the window, and applied at once by
    // SetWindowSizeChangeEnableFlag if the window already exists.
    bool resizable = true;

    // Set only at the end of a successful DxLib_Init and cleared by DxLib_End. While false,
    // ProcessMessage polls no events, SnapshotRealInput reports nothing held and Pace never
    // sleeps.
    bool initialised = false;
    // True only under the "dummy" video driver. Then no renderer or texture is made, so Present
    // returns at once and Pace does not sleep.
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_GameController* pad = nullptr;

    // Once set, by a quit or window-close event or by KitTest_CloseWindow, every ProcessMessage
    // returns -1 until DxLib_Init or ResetWindowState clears it.
    bool closed = false;
    bool pacing = true;
    // When false, the next Pace call only takes the current time as its base and returns without
    // sleeping.
    bool paceStarted = false;
    Clock::time_point paceBase;
    // Frames counted since paceBase; frame n is due at paceBase + n * kFrameNs.
    int64_t paceFrames = 0;

    // Input as of the last ProcessMessage (real devices) and as scripted by tests.
    int realPadBits = 0;
    // Indexed by SDL scancode and refilled on every ProcessMessage.
    bool realKeys[SDL_NUM_SCANCODES] = {};
    // ORed into every GetJoypadInputState result. When the queue below is empty, the last value
    // stays in force.
    int scriptBits = 0;
    // One entry is taken per ProcessMessage, so a test can script input frame by frame.
    std::deque<int> scriptQueue;
    // Indexed by the kit's key numbers 0..255, not by SDL scancodes.
    bool scriptKeys[256] = {};
};

// A function-local static, built on first use, so any caller sees the same state whatever the
// order of start-up.
WindowState& W()
{
    static WindowState state;
    return state;
}

// Nulling the pointer lets OpenFirstPad open another pad afterwards and makes a second call do
// nothing.
void ClosePad()
{
    if (W().pad != nullptr) {
        SDL_GameControllerClose(W().pad);
        W().pad = nullptr;
    }
}

void OpenFirstPad()
{
    // DxLib_Init does not check whether the controller subsystem started, so it is checked here
    // before any pad call.
    if (W().pad != nullptr || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    // Takes the lowest-index device that SDL knows as a game controller. If opening it fails, the
    // next one is tried.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            W().pad = SDL_GameControllerOpen(i);
            if (W().pad != nullptr) {
                return;
            }
        }
    }
}

// Reads the open pad live; SnapshotRealInput calls it once per ProcessMessage. The d-pad and the
// left stick are ORed into the same direction bits.
int PadBits()
{
    SDL_GameController* pad = W().pad;
    if (pad == nullptr) {
        return 0;
    }
    auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    // A stick counts as a direction beyond half of its range.
    const int half = 16384;
    // SDL axes run from -32768 to 32767. For example, LEFTX at -20000 is below -16384, so it sets
    // PAD_INPUT_LEFT; at -10000 it sets nothing.
    const int ax = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int ay = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    int bits = 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > half) bits |= PAD_INPUT_DOWN;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -half) bits |= PAD_INPUT_LEFT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > half) bits |= PAD_INPUT_RIGHT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -half) bits |= PAD_INPUT_UP;
    if (button(SDL_CONTROLLER_BUTTON_A)) bits |= PAD_INPUT_1;
    if (button(SDL_CONTROLLER_BUTTON_B)) bits |= PAD_INPUT_2;
    if (button(SDL_CONTROLLER_BUTTON_X)) bits |= PAD_INPUT_3;
    if (button(SDL_CONTROLLER_BUTTON_Y)) bits |= PAD_INPUT_4;
    if (button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)) bits |= PAD_INPUT_5;
    return bits;
}

struct KeyBit {
    SDL_Scancode key;
    int bit;
};

// The arrows and keypad 2/4/6/8 both give directions, and Z X C A S give buttons 1 to 5. Keys that
// share a bit are merged by OR in KeyboardBits.
constexpr KeyBit kKeyboardPad[] = {
    {SDL_SCANCODE_DOWN, PAD_INPUT_DOWN},   {SDL_SCANCODE_KP_2, PAD_INPUT_DOWN},
    {SDL_SCANCODE_LEFT, PAD_INPUT_LEFT},   {SDL_SCANCODE_KP_4, PAD_INPUT_LEFT},
    {SDL_SCANCODE_RIGHT, PAD_INPUT_RIGHT}, {SDL_SCANCODE_KP_6, PAD_INPUT_RIGHT},
    {SDL_SCANCODE_UP, PAD_INPUT_UP},       {SDL_SCANCODE_KP_8, PAD_INPUT_UP},
    {SDL_SCANCODE_Z, PAD_INPUT_1},         {SDL_SCANCODE_X, PAD_INPUT_2},
    {SDL_SCANCODE_C, PAD_INPUT_3},         {SDL_SCANCODE_A, PAD_INPUT_4},
    {SDL_SCANCODE_S, PAD_INPUT_5},
};

// keys must be indexed by SDL scancode and cover every scancode in kKeyboardPad; realKeys holds
// SDL_NUM_SCANCODES entries.
int KeyboardBits(const bool* keys)
{
    int bits = 0;
    for (const KeyBit& kb : kKeyboardPad) {
        if (keys[kb.key]) {
            bits |= kb.bit;
        }
    }
    return bits;
}

// The kit's key numbers (DirectInput scan codes) to SDL scancodes.
struct KeyCode {
    int code;
    SDL_Scancode key;
};

// CheckHitKey searches this table in order and uses the first match. A kit number not listed here
// reads as not held unless a test scripts it.
constexpr KeyCode kKeyCodes[] = {
    {1, SDL_SCANCODE_ESCAPE},     {2, SDL_SCANCODE_1},        {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},          {5, SDL_SCANCODE_4},        {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},          {8, SDL_SCANCODE_7},        {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},         {11, SDL_SCANCODE_0},       {14, SDL_SCANCODE_BACKSPACE},
    {15, SDL_SCANCODE_TAB},       {16, SDL_SCANCODE_Q},       {17, SDL_SCANCODE_W},
    {18, SDL_SCANCODE_E},         {19, SDL_SCANCODE_R},       {20, SDL_SCANCODE_T},
    {21, SDL_SCANCODE_Y},         {22, SDL_SCANCODE_U},       {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O},         {25, SDL_SCANCODE_P},       {28, SDL_SCANCODE_RETURN},
    {29, SDL_SCANCODE_LCTRL},     {30, SDL_SCANCODE_A},       {31, SDL_SCANCODE_S},
    {32, SDL_SCANCODE_D},         {33, SDL_SCANCODE_F},       {34, SDL_SCANCODE_G},
    {35, SDL_SCANCODE_H},         {36, SDL_SCANCODE_J},       {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L},         {42, SDL_SCANCODE_LSHIFT},  {44, SDL_SCANCODE_Z},
    {45, SDL_SCANCODE_X},         {46, SDL_SCANCODE_C},       {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B},         {49, SDL_SCANCODE_N},       {50, SDL_SCANCODE_M},
    {54, SDL_SCANCODE_RSHIFT},    {56, SDL_SCANCODE_LALT},    {57, SDL_SCANCODE_SPACE},
    {59, SDL_SCANCODE_F1},        {60, SDL_SCANCODE_F2},      {61, SDL_SCANCODE_F3},
    {62, SDL_SCANCODE_F4},        {63, SDL_SCANCODE_F5},      {64, SDL_SCANCODE_F6},
    {65, SDL_SCANCODE_F7},        {66, SDL_SCANCODE_F8},      {67, SDL_SCANCODE_F9},
    {68, SDL_SCANCODE_F10},       {71, SDL_SCANCODE_KP_7},    {72, SDL_SCANCODE_KP_8},
    {73, SDL_SCANCODE_KP_9},      {75, SDL_SCANCODE_KP_4},    {76, SDL_SCANCODE_KP_5},
    {77, SDL_SCANCODE_KP_6},      {79, SDL_SCANCODE_KP_1},    {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3},      {82, SDL_SCANCODE_KP_0},    {87, SDL_SCANCODE_F11},
    {88, SDL_SCANCODE_F12},       {156, SDL_SCANCODE_KP_ENTER}, {157, SDL_SCANCODE_RCTRL},
    {184, SDL_SCANCODE_RALT},     {200, SDL_SCANCODE_UP},     {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},    {208, SDL_SCANCODE_DOWN},
};

void SnapshotRealInput()
{
    WindowState& w = W();
    // Cleared first, so before initialisation, or when SDL reports fewer scancodes, the remaining
    // keys read as released.
    std::memset(w.realKeys, 0, sizeof w.realKeys);
    if (!w.initialised) {
        w.realPadBits = 0;
        return;
    }
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    // SDL's array is bounded by both its reported count and the size of realKeys, so neither is
    // overrun.
    for (int i = 0; i < count && i < SDL_NUM_SCANCODES; ++i) {
        w.realKeys[i] = keys[i] != 0;
    }
    w.realPadBits = PadBits();
}

// Whether an accelerated renderer is OpenGL drawn by the processor (a virtual display, a machine
// without a graphics driver): the plain software renderer then presents with fewer copies and
// no rasteriser threads.
bool EmulatedOnProcessor(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Only renderers whose name starts with "opengl" are examined; any other renderer is taken to
    // be real hardware.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString is reached through SDL's loader; without it, or without a name, the renderer is
    // kept.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) return false;
    const char* text = reinterpret_cast<const char*>(name);
    // A substring match against the names of known software rasterisers.
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(text, soft) != nullptr) return true;
    }
    return false;
}

void Present()
{
    WindowState& w = W();
    if (w.renderer == nullptr || w.texture == nullptr) {
        return;
    }
    const Surface& screen = BackScreen();
    // One copy into the streaming texture; the bars around a letterboxed picture are cleared
    // only when the window is not the picture's own size.
    SDL_UpdateTexture(w.texture, nullptr, screen.px.data(), screen.w * 4);
    // If the output is exactly 800 x 600, the copied texture covers every pixel, so the clear is
    // skipped. A failed size query clears to be sure.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(w.renderer, &outW, &outH) != 0 || outW != kScreenW || outH != kScreenH) {
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
    }
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
}

// Sleeps until an absolute due time rather than for a fixed span, so a short wait on one frame
// does not push back later frames. For example, at 40 ms past the base on frame 1, due is 16.7 ms
// and now is past due + 16.7 ms, so the count restarts with no sleep.
void Pace()
{
    WindowState& w = W();
    if (!w.pacing || !w.initialised || w.headless) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (!w.paceStarted) {
        w.paceStarted = true;
        w.paceBase = now;
        w.paceFrames = 0;
        return;
    }
    ++w.paceFrames;
    Clock::time_point due = w.paceBase + std::chrono::nanoseconds(w.paceFrames * kFrameNs);
    if (now > due + std::chrono::nanoseconds(kFrameNs)) {
        // After a stall, start counting afresh instead of racing to catch up.
        w.paceBase = now;
        w.paceFrames = 0;
        return;
    }
    if (due > now) {
        std::this_thread::sleep_until(due);
    }
}

void ShutdownWindow()
{
    // Frees in the reverse order of creation and nulls each handle, so the failure path in
    // DxLib_Init and DxLib_End can both call it. SDL_Quit is left to the caller.
    WindowState& w = W();
    ClosePad();
    if (w.texture != nullptr) SDL_DestroyTexture(w.texture);
    if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
    if (w.window != nullptr) SDL_DestroyWindow(w.window);
    w.texture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
}

}  // namespace

bool Initialised()
{
    return W().initialised;
}

void ResetWindowState()
{
    // Clears closing, pacing and all input, scripted and real. SDL handles, the title, resizable
    // and initialised are kept.
    WindowState& w = W();
    w.closed = false;
    w.pacing = true;
    w.paceStarted = false;
    w.scriptBits = 0;
    w.scriptQueue.clear();
    std::memset(w.scriptKeys, 0, sizeof w.scriptKeys);
    w.realPadBits = 0;
    std::memset(w.realKeys, 0, sizeof w.realKeys);
}

}  // namespace kit

using namespace kit;

// ---- 1. start-up and window

int SetMainWindowText(const char* title)
{
    // Recorded before the null check, so a rejected call is logged too. The Shift-JIS title is
    // kept as UTF-8 for DxLib_Init and applied at once to an existing window.
    Record("SetMainWindowText(%s)", Quote(title).c_str());
    if (title == nullptr) {
        return -1;
    }
    W().titleUtf8 = Cp932ToUtf8(title);
    if (W().window != nullptr) {
        SDL_SetWindowTitle(W().window, W().titleUtf8.c_str());
    }
    return 0;
}

int ChangeWindowMode(int windowed)
{
    Record("ChangeWindowMode(%d)", windowed);
    return 0;  // always windowed
}

int SetGraphMode(int w, int h, int colourBits, int refreshHz)
{
    // Any other size returns -1 and changes nothing.
    Record("SetGraphMode(%d, %d, %d, %d)", w, h, colourBits, refreshHz);
    // The back screen is fixed at 800 x 600; the game asks for nothing else.
    return (w == kScreenW && h == kScreenH) ? 0 : -1;
}

int SetOutApplicationLogValidFlag(int flag)
{
    Record("SetOutApplicationLogValidFlag(%d)", flag);
    return 0;  // the layer writes no log file either way
}

int SetWindowSizeChangeEnableFlag(int enable, int fitScreen)
{
    // fitScreen is only recorded.
    Record("SetWindowSizeChangeEnableFlag(%d, %d)", enable, fitScreen);
    W().resizable = enable != 0;
    if (W().window != nullptr) {
        SDL_SetWindowResizable(W().window, W().resizable ? SDL_TRUE : SDL_FALSE);
    }
    return 0;
}

int DxLib_Init()
{
    Record("DxLib_Init()");
    WindowState& w = W();
    // A second call returns 0 without touching SDL.
    if (w.initialised) {
        return 0;
    }
    int started;
    {
        QuietStderr quiet;
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    const char* noDisplay = "cannot start: no display to open the window on (";
    const char* advice = "); run the game in a desktop session, or under a virtual display such as Xvfb";
    if (started != 0) {
        Kit_ReportStartupFailure(noDisplay + std::string("SDL: ") + SDL_GetError() + advice);
        return -1;
    }
    // Without a display SDL falls back to a window nobody sees; only a driver asked for by
    // name (headless tests and tools ask for "dummy") may run that way.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (invisible && (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
        Kit_ReportStartupFailure(noDisplay + std::string("neither DISPLAY nor WAYLAND_DISPLAY names one") + advice);
        SDL_Quit();
        return -1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no pad support is not fatal
    // "offscreen" counts as invisible above but still gets a renderer and texture; only "dummy"
    // skips drawing.
    w.headless = driver != nullptr && std::strcmp(driver, "dummy") == 0;

    // The window opens centred at the back screen's own size.
    Uint32 flags = SDL_WINDOW_SHOWN | (w.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w.window = SDL_CreateWindow(w.titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW,
                                kScreenH, flags);
    if (w.window == nullptr) {
        Kit_ReportStartupFailure(std::string("cannot start: the game window could not be created (SDL: ") +
                                 SDL_GetError() + ")");
        SDL_Quit();
        return -1;
    }
    if (!w.headless) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The accelerated renderer is tried first. When EmulatedOnProcessor finds a software
        // OpenGL, it is destroyed and the hint is set before the software renderer below is made.
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
        if (w.renderer != nullptr && EmulatedOnProcessor(w.renderer)) {
            SDL_DestroyRenderer(w.renderer);
            w.renderer = nullptr;
            // The window's own surface straight to the display, not through OpenGL again.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (w.renderer == nullptr) {
            w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (w.renderer != nullptr) {
            // Letterboxed scaling keeps the 4:3 picture in proportion in any window size.
            SDL_RenderSetLogicalSize(w.renderer, kScreenW, kScreenH);
            // A streaming texture the size of the back screen, which Present replaces whole each
            // frame with rows of width * 4 bytes.
            w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          kScreenW, kScreenH);
        }
        // A window that can show nothing is no start.
        if (w.texture == nullptr) {
            Kit_ReportStartupFailure(std::string("cannot start: the game window cannot be drawn into (SDL: ") +
                                     SDL_GetError() + ")");
            // The window, and a renderer without a texture, are torn down so that a later
            // DxLib_Init starts from nothing.
            ShutdownWindow();
            SDL_Quit();
            return -1;
        }
    }
    OpenFirstPad();
    w.initialised = true;
    w.closed = false;
    // The first ScreenFlip after start-up sets the pacing base instead of sleeping.
    w.paceStarted = false;
    // The monotonic and wall-clock counts are XORed, so a seed differs between runs and between
    // boots.
    SeedRandomFromClock(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    ArmAudio();
    return 0;
}

int DxLib_End()
{
    Record("DxLib_End()");
    // Pictures, sounds and fonts are released even when the kit was never initialised.
    // ReleaseAllFonts first waits for queued draws.
    ReleaseAllPictures();
    ReleaseAllSounds();
    ReleaseAllFonts();
    WindowState& w = W();
    if (!w.initialised) {
        return 0;
    }
    // Audio is stopped before the window and SDL go away.
    ShutdownAudio();
    ShutdownWindow();
    SDL_Quit();
    w.initialised = false;
    w.headless = false;
    return 0;
}

int SetDrawMode(int mode)
{
    Record("SetDrawMode(%d)", mode);
    // Only modes 0 and 1 are stored; any other returns -1 and leaves the mode as it was.
    if (mode != 0 && mode != 1) {
        return -1;
    }
    State().drawMode = mode;
    return 0;
}

int SetDXArchiveKeyString(const char* key)
{
    // The key is accepted and not kept: pictures and sounds are read from loose files.
    Record("SetDXArchiveKeyString(%s)", Quote(key).c_str());
    return 0;
}

// ---- 2. frame loop and timing

int ScreenFlip()
{
    Record("ScreenFlip()");
    // Presents first and then waits, so the frame is shown as soon as it is ready and the sleep
    // falls before the next frame is built.
    Present();
    Pace();
    return 0;
}

int ProcessMessage()
{
    Record("ProcessMessage()");
    WindowState& w = W();
    if (w.initialised) {
        SDL_Event ev;
        // Drains every pending event in one call. Events before DxLib_Init, or after DxLib_End,
        // are not polled.
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT:
                w.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    w.closed = true;
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenFirstPad();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Acts only when the removed device is the open pad, matched by joystick instance
                // id. It then opens whichever controller is first now.
                if (w.pad != nullptr &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(w.pad)) == ev.cdevice.which) {
                    ClosePad();
                    OpenFirstPad();
                }
                break;
            default:
                break;
            }
        }
    }
    // The input state changes only here, so every read within a frame agrees.
    SnapshotRealInput();
    if (!w.scriptQueue.empty()) {
        w.scriptBits = w.scriptQueue.front();
        w.scriptQueue.pop_front();
    }
    // Stays -1 on later calls, since only DxLib_Init or ResetWindowState clears closed.
    return w.closed ? -1 : 0;
}

int GetNowCount(int useHighRes)
{
    (void)useHighRes;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Milliseconds of the monotonic clock, masked to 31 bits so the result is never negative. It
    // wraps to 0 after 2^31 ms, about 24.8 days.
    const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    const int now = int(ms & 0x7FFFFFFFu);
    // Recorded after the clock read; the argument is logged but has no effect.
    Record("GetNowCount(%d)", useHighRes);
    return now;
}

// ---- 11. input

int GetJoypadInputState(int inputType)
{
    Record("GetJoypadInputState(%d)", inputType);
    const WindowState& w = W();
    // Scripted input stands for both devices, so tests see it whatever the input type.
    int bits = w.scriptBits;
    // The 0x1000 flag adds the keyboard, and low 12 bits equal to 1 add the pad. For example,
    // 0x1001 gives script | keyboard | pad, and 0x0002 gives only the script.
    if (inputType & 0x1000) {
        bits |= KeyboardBits(w.realKeys);
    }
    if ((inputType & 0xFFF) == 1) {
        bits |= w.realPadBits;
    }
    return bits;
}

int CheckHitKey(int keyCode)
{
    Record("CheckHitKey(%d)", keyCode);
    const WindowState& w = W();
    // A scripted key is checked first and reports held whatever the real keyboard says.
    if (keyCode >= 0 && keyCode < 256 && w.scriptKeys[keyCode]) {
        return 1;
    }
    for (const KeyCode& kc : kKeyCodes) {
        if (kc.code == keyCode) {
            return w.realKeys[kc.key] ? 1 : 0;
        }
    }
    return 0;
}

// ---- test seams

void KitTest_SetJoypad(int bits)
{
    // Holds until the next ProcessMessage that finds a queued state, which overwrites it.
    W().scriptBits = bits;
}

void KitTest_QueueJoypad(const std::vector<int>& statesPerFrame)
{
    // Appends after any states still queued; each is used for one frame.
    for (int s : statesPerFrame) {
        W().scriptQueue.push_back(s);
    }
}

void KitTest_SetKey(int keyCode, bool held)
{
    // Key numbers outside 0..255 are ignored.
    if (keyCode >= 0 && keyCode < 256) {
        W().scriptKeys[keyCode] = held;
    }
}

void KitTest_CloseWindow()
{
    W().closed = true;
}

void KitTest_SetPacing(bool on)
{
    W().pacing = on;
    // Clearing paceStarted makes the next ScreenFlip start a fresh schedule instead of sleeping
    // off time it counts as lost.
    W().paceStarted = false;
}
