// Helpers of the core tests: a private game folder with the trial picture, kit-log helpers
// and a headless run of the real frame loop.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMainTest.h"

namespace coretest {

// A game path (Shift-JIS) as a file-system path (UTF-8).
std::string ToUtf8(const char* cp932);

// Makes a fresh temporary folder and works in it until destroyed; the previous working
// folder is restored and the temporary one removed.
class ScopedGameDir {
public:
    ScopedGameDir();
    ~ScopedGameDir();
    ScopedGameDir(const ScopedGameDir&) = delete;
    ScopedGameDir& operator=(const ScopedGameDir&) = delete;
    const std::string& path() const { return dir_; }
    // The working folder the test started in (the build's test-run folder).
    const std::string& startDir() const { return oldDir_; }
    // The trial picture the game needs to start.
    void WriteTrialPicture() const;
    // Creates the folders of a game path relative to the game folder.
    void MakeDirs(const std::string& relativeDir) const;
    // Writes a one-colour PNG at a game path (Shift-JIS), creating its folders.
    void WritePicture(const char* gamePath, int w, int h, uint32_t argb) const;
    // Writes a digit sheet: 15 cells of w x h, digit d drawn as d + 1 white pixels in a row.
    void WriteDigitSheet(const char* gamePath, int w, int h) const;

private:
    std::string oldDir_;
    std::string dir_;
};

// "Name(a, b, c)" as the recording kit logs an int-only call.
std::string Call(const char* name, const std::vector<long long>& args);
// The name part of a logged line.
std::string NameOf(const std::string& line);
std::vector<std::string> Names(const std::vector<std::string>& log);
// Only the lines of the log whose name is one of the given names.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& names);
std::vector<std::string> Only(const std::vector<std::string>& log, const char* name);
// Index of the first line starting with prefix at or after from; -1 when there is none.
int Find(const std::vector<std::string>& log, const std::string& prefix, int from = 0);

// The joypad's bits for the arrows, decide and cancel.
constexpr int kUp = PAD_INPUT_UP;
constexpr int kDown = PAD_INPUT_DOWN;
constexpr int kLeft = PAD_INPUT_LEFT;
constexpr int kRight = PAD_INPUT_RIGHT;
constexpr int kDecide = PAD_INPUT_1;
constexpr int kCancel = PAD_INPUT_2;

// Runs WinMain with the hooks, pacing off, then clears the hooks. Returns WinMain's result.
int RunGame(const WinMainTestHooks& hooks);

}  // namespace coretest
