// Messages of the platform layer to the player: one line each on standard error.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "KitInternal.h"
#include "KitStatus.h"

namespace {

// Raised by each startup failure report, read by Kit_StartupFailures and zeroed by ResetStatus.
int g_failures = 0;
std::set<std::string> g_damaged;  // display paths already told
// Display paths already reported as unwritable, so each path is told once.
std::set<std::string> g_unwritable;

void Tell(const char* kind, const std::string& text)
{
    std::fprintf(stderr, "duskhollow: %s\n", text.c_str());
    std::fflush(stderr);
    if (kit::Recording()) kit::Record("%s(\"%s\")", kind, text.c_str());
}

}  // namespace

void Kit_ReportStartupFailure(const std::string& utf8Text)
{
    ++g_failures;
    Tell("StartupFailure", utf8Text);
}

void Kit_Notice(const std::string& utf8Text)
{
    Tell("Notice", utf8Text);
}

int Kit_StartupFailures()
{
    return g_failures;
}

void Kit_ReportDamagedContent(const char* gamePath)
{
    const std::string path = Kit_DisplayPath(gamePath);
    // A path already in the set is skipped, so a damaged file is told once. The key is the display
    // path, so backslash and slash spellings of one file count as one.
    if (!g_damaged.insert(path).second) return;
    std::fprintf(stderr, "duskhollow: %s: damaged or unreadable\n", path.c_str());
    std::fflush(stderr);
    if (kit::Recording()) kit::Record("Damaged(\"%s\")", path.c_str());
}

bool Kit_WasReportedDamaged(const char* gamePath)
{
    return g_damaged.count(Kit_DisplayPath(gamePath)) != 0;
}

void Kit_ReportUnwritableFile(const char* gamePath, const char* why)
{
    const std::string path = Kit_DisplayPath(gamePath);
    if (!g_unwritable.insert(path).second) return;
    Tell("Unwritable", path + ": " + why);
}

std::string Kit_DisplayPath(const char* gamePath)
{
    std::string path = kit::Cp932ToUtf8(gamePath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

namespace kit {

void ResetStatus()
{
    g_failures = 0;
    g_damaged.clear();
    g_unwritable.clear();
}

QuietStderr::QuietStderr()
{
    std::fflush(stderr);
    // If the copy of descriptor 2 fails, standard error is left as it is, since the destructor
    // would have nothing to restore.
    saved_ = ::dup(2);
    // The null device only swallows the lines; no file of the game is written here.
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
}

QuietStderr::~QuietStderr()
{
    // Text still buffered from the quiet stretch goes to the null device, not to the restored
    // stream.
    std::fflush(stderr);
    if (saved_ >= 0) {
        ::dup2(saved_, 2);
        ::close(saved_);
    }
}

}  // namespace kit
