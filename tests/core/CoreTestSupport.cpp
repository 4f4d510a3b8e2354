/*
 * Helpers for the core tests: CP932 to UTF-8 conversion through iconv, a temporary game directory
 * that is the working directory for the object's life, pictures and digit sheets written through
 * the kit under game paths, text forms and filters of recorded call logs, and a WinMain run with
 * test hooks. ScopedGameDir changes the working directory in its constructor and restores it
 * before deleting the directory in its destructor, so the objects must be nested and never
 * overlap.
 */
#include "tests/core/CoreTestSupport.h"

#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Kit.h"
#include "core/ContentNames.h"
#include "core/WinMain.h"

namespace coretest {

std::string ToUtf8(const char* cp932)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    // When iconv has no CP932 converter, the input comes back unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1)) return cp932;
    std::string in = cp932;
    // A CP932 character is one or two bytes and becomes at most three in UTF-8, so four output
    // bytes per input byte is room enough.
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Only the bytes iconv wrote are kept; a conversion that stops early returns what it converted
    // so far.
    out.resize(out.size() - outLeft);
    return out;
}

ScopedGameDir::ScopedGameDir()
{
    // Kept so the destructor can return to it.
    oldDir_ = std::filesystem::current_path().string();
    // A memory file system when there is one: the save tests write thousands of small files,
    // and a disk turns each replacing rename into a flush.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "dusk_core_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the path of the made
    // directory.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
}

ScopedGameDir::~ScopedGameDir()
{
    // The old directory is entered again before the temporary one is removed; the error code keeps
    // a failed removal from throwing in a destructor.
    std::filesystem::current_path(oldDir_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ScopedGameDir::MakeDirs(const std::string& relativeDir) const
{
    std::filesystem::create_directories(std::filesystem::path(dir_) / relativeDir);
}

namespace {

void SavePictureAs(int handle, const char* gamePath, const std::string& dir)
{
    std::filesystem::path target = std::filesystem::path(dir) / ToUtf8(gamePath);
    std::filesystem::create_directories(target.parent_path());
    // Saved under a plain name first, so the kanji of the game path never go through the kit.
    std::filesystem::path plain = std::filesystem::path(dir) / "picture_tmp.png";
    ASSERT_EQ(KitTest_SavePng(handle, plain.string().c_str()), 0);
    std::filesystem::rename(plain, target);
}

}  // namespace

// The kit handle is released once the picture is on disk.
void ScopedGameDir::WritePicture(const char* gamePath, int w, int h, uint32_t argb) const
{
    int handle = KitTest_MakePicture(w, h, argb);
    SavePictureAs(handle, gamePath, dir_);
    DeleteGraph(handle, 0);
}

void ScopedGameDir::WriteDigitSheet(const char* gamePath, int w, int h) const
{
    // Fifteen cells of width w in one picture, all transparent black to begin with.
    int handle = KitTest_MakePicture(w * 15, h, 0x00000000);
    for (int d = 0; d < 15; ++d) {
        for (int k = 0; k <= d && k < w - 2; ++k) {
            // Cell d gets a white bar of d + 1 columns (at most w - 2) from its second column,
            // rows 2 to h - 3: with w 10, cell 3 fills x 31 to 34.
            for (int y = 2; y < h - 2; ++y) KitTest_SetPixel(handle, d * w + 1 + k, y, 0xFFFFFFFF);
        }
    }
    SavePictureAs(handle, gamePath, dir_);
    DeleteGraph(handle, 0);
}

void ScopedGameDir::WriteTrialPicture() const
{
    WritePicture(ContentNames::kTrialPicture, 32, 32, 0xFF808080);
}

std::string Call(const char* name, const std::vector<long long>& args)
{
    // Builds the logged text of a call: Call("X", {1, 2}) gives "X(1, 2)".
    std::string s = name;
    s += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(args[i]);
    }
    s += ')';
    return s;
}

std::string NameOf(const std::string& line)
{
    size_t paren = line.find('(');
    // A line with no parenthesis is its own name.
    return paren == std::string::npos ? line : line.substr(0, paren);
}

std::vector<std::string> Names(const std::vector<std::string>& log)
{
    std::vector<std::string> names;
    for (const std::string& line : log) names.push_back(NameOf(line));
    return names;
}

// Keeps lines in log order, each one once even if its name is listed twice.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& names)
{
    std::vector<std::string> kept;
    for (const std::string& line : log) {
        for (const std::string& name : names) {
            if (NameOf(line) == name) {
                kept.push_back(line);
                break;
            }
        }
    }
    return kept;
}

std::vector<std::string> Only(const std::vector<std::string>& log, const char* name)
{
    return Only(log, std::vector<std::string>{name});
}

// Index of the first line at or after from that begins with prefix, or -1 when none does.
int Find(const std::vector<std::string>& log, const std::string& prefix, int from)
{
    for (int i = from; i < static_cast<int>(log.size()); ++i) {
        if (log[i].rfind(prefix, 0) == 0) return i;
    }
    return -1;
}

int RunGame(const WinMainTestHooks& hooks)
{
    // Pacing is turned off before the run, and the hooks are cleared afterwards so a later run
    // starts without them.
    KitTest_SetPacing(false);
    WinMain_SetTestHooks(hooks);
    int result = WinMain();
    WinMain_SetTestHooks(WinMainTestHooks{});
    return result;
}

}  // namespace coretest
