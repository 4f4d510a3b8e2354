// Game paths (Shift-JIS, written for a case-insensitive file system) to files on this one.
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "KitPrivate.h"
#include "KitTest.h"

namespace {

void (*g_openHook)(const char* path, const char* mode) = nullptr;
int (*g_stepHook)(const char* step, const char* path, const char* to) = nullptr;

// What the test's step hook answers for a step: 0 runs it, an errno value fails it with that
// error, kKitTestSkipStep counts a sync done without doing it.
int AskStepHook(const char* step, const char* path, const char* to)
{
    if (g_stepHook == nullptr) return 0;
    const int answer = g_stepHook(step, path, to);
    if (answer > 0) errno = answer;
    return answer;
}

bool IsRegular(const char* path)
{
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

FILE* OpenGameFile(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr) return nullptr;
    if (g_openHook != nullptr) g_openHook(path, mode);
    // Checked before opening too: opening a pipe for reading would wait for a writer.
    struct stat st {};
    if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    FILE* f = std::fopen(path, mode);
    if (f == nullptr) return nullptr;
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

FILE* CreateGameFile(const char* path)
{
    return CreateGameFileIn(AT_FDCWD, path, path);
}

FILE* CreateGameFileIn(int folder, const char* name, const char* gamePath)
{
    if (name == nullptr || gamePath == nullptr) return nullptr;
    if (g_openHook != nullptr) g_openHook(gamePath, "wb");
    // O_EXCL refuses whatever stands at the name, a link included, so a link planted where the
    // game writes can never carry the write to a file outside the game's folder.
    const int fd = ::openat(folder, name, O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlinkat(folder, name, 0);  // made just now by this call, so it is ours to take back
        errno = error;
    }
    return f;
}

int OpenGameFolder(int folder, const char* name)
{
    if (name == nullptr) return -1;
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int MakeGameFolderIn(int folder, const char* name, const char* gamePath)
{
    if (name == nullptr || gamePath == nullptr) return -1;
    if (g_openHook != nullptr) g_openHook(gamePath, "wb");
    if (::mkdirat(folder, name, 0777) != 0) return -1;
    return OpenGameFolder(folder, name);
}

bool MakeGameLinkIn(int folder, const char* name, const char* target, const char* gamePath)
{
    if (name == nullptr || target == nullptr || gamePath == nullptr) return false;
    if (g_openHook != nullptr) g_openHook(gamePath, "wb");
    return ::symlinkat(target, folder, name) == 0;
}

bool ListGameFolder(int folder, std::vector<std::string>& names)
{
    names.clear();
    const int own = ::dup(folder);  // the listing closes its own descriptor
    DIR* listing = own >= 0 ? ::fdopendir(own) : nullptr;
    if (listing == nullptr) {
        const int error = errno;
        if (own >= 0) ::close(own);
        errno = error;
        return false;
    }
    ::rewinddir(listing);  // a duplicate shares its position with the descriptor it copies
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    errno = error;
    return error == 0;
}

bool IsWritableFolder(const char* path)
{
    struct stat st {};
    if (path == nullptr || ::stat(path, &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return ::access(path, W_OK | X_OK) == 0;
}

void StartWritingGameFile(int fd)
{
    // Only a hint to the kernel: the sync that follows waits for the bytes whatever it did.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool SyncGameFile(int fd, const char* gamePath)
{
    const int answer = AskStepHook("sync", gamePath, nullptr);
    if (answer != 0) return answer == kKitTestSkipStep;
    return ::fsync(fd) == 0;
}

bool SyncGameFolder(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = SyncGameFile(fd, path);
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

bool RenameGameEntry(const char* from, const char* to, bool noReplace)
{
    if (AskStepHook("rename", from, to) > 0) return false;
    if (!noReplace) return ::rename(from, to) == 0;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that knows no such rename: look first, then rename. One game holds the
    // folder, so nothing of ours comes between the two.
    struct stat st {};
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from, to) == 0;
}

namespace {

// Why an entry stays, kept by the first failure of a removal.
struct RemovalFailure {
    std::string at;
    int error = 0;
};

bool FailRemoval(RemovalFailure& failure, const std::string& at)
{
    if (failure.error == 0) {
        failure.at = at;
        failure.error = errno != 0 ? errno : EIO;
    }
    return false;
}

// The folder name in folder opened for listing and removing its entries, without following a
// link; a folder that refuses this process (a mode without its read, write or search bit) is
// given them first. -1 when it cannot be.
int OpenToEmpty(int folder, const char* name, mode_t mode)
{
    constexpr mode_t kOwnerAll = S_IRWXU;
    int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if ((mode & kOwnerAll) != kOwnerAll && ::fchmod(fd, (mode & 07777) | kOwnerAll) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        return fd;
    }
    // Not even readable: its mode is changed by name, never through a link put there since.
    if (errno != EACCES || ::fchmodat(folder, name, (mode & 07777) | kOwnerAll, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes the entry name of folder and, for a folder, all it holds; gamePath names it.
bool RemoveEntryIn(int folder, const char* name, const std::string& gamePath, RemovalFailure& failure)
{
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT || FailRemoval(failure, gamePath);
    }
    if (!S_ISDIR(st.st_mode)) {
        return ::unlinkat(folder, name, 0) == 0 || errno == ENOENT || FailRemoval(failure, gamePath);
    }
    const int fd = OpenToEmpty(folder, name, st.st_mode);
    if (fd < 0) return FailRemoval(failure, gamePath);
    // The names are read first and removed after: a listing that is changed as it is read may
    // skip entries.
    std::vector<std::string> names;
    if (!ListGameFolder(fd, names)) {
        FailRemoval(failure, gamePath);
        ::close(fd);
        return false;
    }
    bool emptied = true;
    for (const std::string& inner : names) {
        emptied = RemoveEntryIn(fd, inner.c_str(), gamePath + "/" + inner, failure) && emptied;
    }
    ::close(fd);
    if (!emptied) return false;
    return ::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT || FailRemoval(failure, gamePath);
}

}  // namespace

bool RemoveGameEntry(const char* path, char* failedAt, size_t size)
{
    if (path == nullptr || *path == '\0') return true;
    RemovalFailure failure;
    errno = 0;
    if (RemoveEntryIn(AT_FDCWD, path, path, failure)) return true;
    if (failedAt != nullptr && size > 0) snprintf(failedAt, size, "%s", failure.at.c_str());
    errno = failure.error;
    return false;
}

GameFolderLock::~GameFolderLock()
{
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets go of the lock
}

FolderHold GameFolderLock::Take(const char* path)
{
    if (fd_ >= 0) return FOLDER_TAKEN;
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FOLDER_UNLOCKABLE;
    if (AskStepHook("lock", path, nullptr) <= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return FOLDER_TAKEN;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return error == EWOULDBLOCK ? FOLDER_HELD_ELSEWHERE : FOLDER_UNLOCKABLE;
}

void KitTest_SetFileOpenHook(void (*hook)(const char* path, const char* mode))
{
    g_openHook = hook;
}

void KitTest_SetFileStepHook(int (*hook)(const char* step, const char* path, const char* to))
{
    g_stepHook = hook;
}

namespace kit {

namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Finds an entry of dir whose name equals name up to ASCII case; empty when none.
std::string FindCaseless(const std::string& dir, const std::string& name)
{
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) {
        return {};
    }
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

std::string Cp932ToUtf8(const char* s)
{
    if (s == nullptr) {
        return {};
    }
    // One converter for the whole run: the game converts paths and texts every frame.
    static iconv_t cd = ::iconv_open("UTF-8", "CP932");
    std::string out;
    size_t inLeft = std::strlen(s);
    if (cd == iconv_t(-1)) {
        return std::string(s, inLeft);
    }
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(s);
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        size_t outLeft = sizeof buf;
        size_t r = ::iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buf, size_t(o - buf));
        if (r == size_t(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            if (errno == EINVAL) {
                break;  // a lone lead byte at the end
            }
            // A byte that is no character: skip it and go on.
            ++in;
            --inLeft;
        }
    }
    return out;
}

std::string ResolvePath(const char* gamePath)
{
    if (gamePath == nullptr || *gamePath == '\0') {
        return {};
    }
    std::string path = Cp932ToUtf8(gamePath);
    // Backslashes are separators too; after conversion no Shift-JIS trail byte can look like one.
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Only a regular file is a picture, sound or font; a folder of that name is no file.
    if (IsRegular(path.c_str())) {
        return path;
    }
    std::string resolved = path[0] == '/' ? "/" : "";
    size_t pos = 0;
    while (pos < path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string part = path.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        std::string candidate = resolved.empty() || resolved == "/" ? resolved + part : resolved + "/" + part;
        if (!Exists(candidate)) {
            std::string match = FindCaseless(resolved, part);
            if (match.empty()) {
                return {};
            }
            candidate = resolved.empty() || resolved == "/" ? resolved + match : resolved + "/" + match;
        }
        resolved = candidate;
    }
    return IsRegular(resolved.c_str()) ? resolved : std::string();
}

}  // namespace kit
