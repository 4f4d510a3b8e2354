#include "core/NewSlotFolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "core/SaveFiles.h"

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool CopyEntries(int from, int to, const std::string& toPath, bool (*kept)(const char*));

// The bytes of the file name in from into a new file of to.
bool CopyFile(int from, int to, const char* name, const std::string& path)
{
    // Not blocking: a file swapped for a pipe since it was looked at must not stall the save.
    const Descriptor source(::openat(from, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* target = CreateGameFileIn(to, name, path.c_str());
    if (target == nullptr) return false;
    bool ok = true;
    char chunk[8192];
    for (;;) {
        const ssize_t got = ::read(source.get(), chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0 || fwrite(chunk, 1, size_t(got), target) != size_t(got)) {
            ok = false;
            break;
        }
    }
    ok = fflush(target) == 0 && ferror(target) == 0 && ok;
    ok = ::fchmod(::fileno(target), st.st_mode & 07777) == 0 && ok;
    return fclose(target) == 0 && ok;
}

bool CopyLink(int from, int to, const char* name, const std::string& path, size_t size)
{
    std::vector<char> target(size + 2);
    const ssize_t got = ::readlinkat(from, name, target.data(), target.size());
    // A link changed since it was looked at may have been cut short: the save fails.
    if (got < 0 || size_t(got) >= target.size() - 1) return false;
    target[size_t(got)] = '\0';
    return MakeGameLinkIn(to, name, target.data(), path.c_str());
}

bool CopyFolder(int from, int to, const char* name, const std::string& path)
{
    const Descriptor source(OpenGameFolder(from, name));
    if (source.get() < 0) return false;
    const Descriptor target(MakeGameFolderIn(to, name, path.c_str()));
    return target.get() >= 0 && CopyEntries(source.get(), target.get(), path, nullptr);
}

// Every entry of the folder from that kept() takes (all, without it) into the folder to, whose
// path from the game's folder is toPath.
bool CopyEntries(int from, int to, const std::string& toPath, bool (*kept)(const char*))
{
    const int own = ::dup(from);  // the listing closes its own descriptor
    DIR* listing = own >= 0 ? ::fdopendir(own) : nullptr;
    if (listing == nullptr) {
        if (own >= 0) ::close(own);
        return false;
    }
    bool ok = true;
    while (ok) {
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) break;
        const char* name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        if (kept != nullptr && !kept(name)) continue;
        struct stat st {};
        if (::fstatat(from, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            break;
        }
        const std::string path = toPath + "/" + name;
        if (S_ISLNK(st.st_mode)) {
            ok = CopyLink(from, to, name, path, size_t(st.st_size));
        } else if (S_ISREG(st.st_mode)) {
            ok = CopyFile(from, to, name, path);
        } else if (S_ISDIR(st.st_mode)) {
            ok = CopyFolder(from, to, name, path);
        }
    }
    ::closedir(listing);
    return ok;
}

}  // namespace

NewSlotFolder::NewSlotFolder(int slot) : slot_(slot)
{
    SlotSiblingFolder(path_, sizeof path_, slot, ".new");
}

NewSlotFolder::~NewSlotFolder()
{
    if (fd_ >= 0) ::close(fd_);
    if (!swapped_) RemoveLeftover(path_);
}

bool NewSlotFolder::Make()
{
    if (fd_ >= 0) return false;  // one folder per object
    RemoveLeftover(path_);
    if (::mkdir(path_, 0777) != 0) return false;
    fd_ = OpenGameFolder(AT_FDCWD, path_);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return false;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

FILE* NewSlotFolder::CreateFile(const char* name)
{
    if (fd_ < 0) return nullptr;
    const std::string path = std::string(path_) + "/" + name;
    return CreateGameFileIn(fd_, name, path.c_str());
}

bool NewSlotFolder::CarryOver(const char* from, bool (*kept)(const char* name))
{
    if (fd_ < 0) return false;
    // The slot folder itself may be a link the player made; what is inside is never followed.
    const Descriptor source(::open(from, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0) return false;
    return CopyEntries(source.get(), fd_, path_, kept) && ::fchmod(fd_, st.st_mode & 07777) == 0;
}

bool NewSlotFolder::Names(const char* path) const
{
    struct stat st {};
    return ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == device_ && st.st_ino == inode_;
}

bool NewSlotFolder::SwapIn()
{
    if (fd_ < 0 || swapped_) return false;
    char folder[32];
    char old[32];
    SlotFolder(folder, sizeof folder, slot_);
    SlotSiblingFolder(old, sizeof old, slot_, ".old");
    // The files went into this folder whatever its name came to stand for; only this folder is
    // put in place.
    if (!Names(path_)) return false;
    RemoveLeftover(old);
    if (::rename(folder, old) != 0) return false;
    if (::rename(path_, folder) != 0 || !Names(folder)) {
        // Something else took the new folder's name between the look and the rename: it goes,
        // and the old slot comes back.
        if (!Names(folder)) RemoveLeftover(folder);
        ::rename(old, folder);
        return false;
    }
    swapped_ = true;
    RemoveLeftover(old);  // a leftover is removed at the next start
    return true;
}
