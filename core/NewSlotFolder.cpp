#include "core/NewSlotFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "KitStatus.h"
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

// Files and folders kept open for the sync at once, at most: a slot's own files fit in one
// batch, and a folder the player filled with thousands cannot run out of descriptors.
constexpr size_t kUnsyncedBatch = 160;

}  // namespace

NewSlotFolder::NewSlotFolder(int slot) : slot_(slot)
{
    SlotSiblingFolder(path_, sizeof path_, slot, ".new");
}

NewSlotFolder::~NewSlotFolder()
{
    for (const Unsynced& entry : unsynced_) ::close(entry.fd);
    if (fd_ >= 0) ::close(fd_);
    if (!swapped_) RemoveLeftover(path_);
}

bool NewSlotFolder::Failed(const std::string& subject, const char* step, int error, bool keptEntry)
{
    if (!failure_.empty()) return false;
    failedAt_ = subject;
    keptEntryFailed_ = keptEntry;
    failure_ = step;
    if (error != 0) failure_ += std::string(" (") + strerror(error) + ")";
    return false;
}

void NewSlotFolder::TellFailure() const
{
    if (failure_.empty()) return;
    if (keptEntryFailed_) {
        const std::string why = "the slot cannot be saved: this entry, kept with every save, " + failure_;
        Kit_ReportUnwritableFile(failedAt_.c_str(), why.c_str());
        return;
    }
    char folder[32];
    SlotFolder(folder, sizeof folder, slot_);
    const std::string why = "the game cannot be saved: " + failedAt_ + " " + failure_;
    Kit_ReportUnwritableFile(folder, why.c_str());
}

bool NewSlotFolder::Make()
{
    if (fd_ >= 0) return false;  // one folder per object
    RemoveLeftover(path_);
    if (::mkdir(path_, 0777) != 0) return Failed(path_, "cannot be made", errno);
    fd_ = OpenGameFolder(AT_FDCWD, path_);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return Failed(path_, "cannot be opened", errno);
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

FILE* NewSlotFolder::CreateFile(const char* name)
{
    if (fd_ < 0) return nullptr;
    const std::string path = std::string(path_) + "/" + name;
    FILE* file = CreateGameFileIn(fd_, name, path.c_str());
    if (file == nullptr) Failed(path, "cannot be made", errno);
    return file;
}

bool NewSlotFolder::CloseFile(FILE* file, const char* name)
{
    return CloseForSync(file, std::string(path_) + "/" + name);
}

bool NewSlotFolder::CloseForSync(FILE* file, const std::string& path)
{
    bool ok = fflush(file) == 0 && ferror(file) == 0;
    if (!ok) Failed(path, "cannot be written", errno);
    const int kept = ok ? ::dup(::fileno(file)) : -1;
    if (ok && kept < 0) ok = Failed(path, "cannot be kept open for the sync", errno);
    if (fclose(file) != 0 && ok) ok = Failed(path, "cannot be written", errno);
    if (!ok) {
        if (kept >= 0) ::close(kept);
        return false;
    }
    return KeepForSync(kept, path);
}

bool NewSlotFolder::KeepForSync(int fd, const std::string& path)
{
    // The bytes set off for the disk now, while the rest is written; the sync only waits.
    StartWritingGameFile(fd);
    unsynced_.push_back({fd, path});
    return unsynced_.size() < kUnsyncedBatch || SyncKept();
}

bool NewSlotFolder::SyncKept()
{
    bool ok = true;
    for (const Unsynced& entry : unsynced_) {
        if (ok && !SyncGameFile(entry.fd, entry.path.c_str())) ok = Failed(entry.path, "cannot be put on disk", errno);
        ::close(entry.fd);
    }
    unsynced_.clear();
    return ok;
}

// The bytes of the file name in from into a new file of to.
bool NewSlotFolder::CopyFile(int from, int to, const char* name, const std::string& fromPath,
                             const std::string& path)
{
    // Not blocking: a file swapped for a pipe since it was looked at must not stall the save.
    const Descriptor source(::openat(from, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (source.get() < 0) return Failed(fromPath, "cannot be opened", errno, true);
    struct stat st {};
    if (::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return Failed(fromPath, "changed while the save ran", 0, true);
    }
    FILE* target = CreateGameFileIn(to, name, path.c_str());
    if (target == nullptr) return Failed(fromPath, "cannot be copied", errno, true);
    bool ok = true;
    char chunk[8192];
    for (ssize_t got = 0; ok && (got = ::read(source.get(), chunk, sizeof chunk)) != 0;) {
        if (got < 0) {
            ok = Failed(fromPath, "cannot be read", errno, true);
        } else if (fwrite(chunk, 1, size_t(got), target) != size_t(got)) {
            ok = Failed(fromPath, "cannot be copied", errno, true);
        }
    }
    if (ok && ::fchmod(::fileno(target), st.st_mode & 07777) != 0) {
        ok = Failed(path, "cannot take the permissions of the file it copies", errno);
    }
    if (ok) return CloseForSync(target, path);
    fclose(target);
    return false;
}

bool NewSlotFolder::CopyLink(int from, int to, const char* name, const std::string& fromPath,
                             const std::string& path, size_t size)
{
    std::vector<char> target(size + 2);
    const ssize_t got = ::readlinkat(from, name, target.data(), target.size());
    if (got < 0) return Failed(fromPath, "cannot be read", errno, true);
    // A link changed since it was looked at may have been cut short: the save fails.
    if (size_t(got) >= target.size() - 1) return Failed(fromPath, "changed while the save ran", 0, true);
    target[size_t(got)] = '\0';
    if (MakeGameLinkIn(to, name, target.data(), path.c_str())) return true;
    return Failed(fromPath, "cannot be copied", errno, true);
}

bool NewSlotFolder::CopyFolder(int from, int to, const char* name, const std::string& fromPath,
                               const std::string& path)
{
    const int source = OpenGameFolder(from, name);
    if (source < 0) return Failed(fromPath, "cannot be opened", errno, true);
    const Descriptor closeSource(source);
    const int target = MakeGameFolderIn(to, name, path.c_str());
    if (target < 0) return Failed(fromPath, "cannot be copied", errno, true);
    struct stat st {};
    bool ok = CopyEntries(source, target, fromPath, path, nullptr);
    // The permissions come last, so a folder the player keeps read-only can still be filled.
    if (ok && (::fstat(source, &st) != 0 || ::fchmod(target, st.st_mode & 07777) != 0)) {
        ok = Failed(path, "cannot take the permissions of the folder it copies", errno);
    }
    // The folder's entries reach the disk with it.
    if (ok) return KeepForSync(target, path);
    ::close(target);
    return false;
}

// Every entry of the folder from that kept() takes (all, without it) into the folder to; the
// paths name both from the game's folder.
bool NewSlotFolder::CopyEntries(int from, int to, const std::string& fromPath, const std::string& toPath,
                                bool (*kept)(const char*))
{
    // The names are read first: the listing holds no descriptor while the entries are copied.
    std::vector<std::string> names;
    if (!ListGameFolder(from, names)) return Failed(fromPath, "cannot be listed", errno, kept == nullptr);
    bool ok = true;
    for (const std::string& entry : names) {
        const char* name = entry.c_str();
        if (kept != nullptr && !kept(name)) continue;
        const std::string source = fromPath + "/" + name;
        struct stat st {};
        if (::fstatat(from, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = Failed(source, "cannot be looked at", errno, true);
            break;
        }
        const std::string path = toPath + "/" + name;
        if (S_ISLNK(st.st_mode)) {
            ok = CopyLink(from, to, name, source, path, size_t(st.st_size));
        } else if (S_ISREG(st.st_mode)) {
            ok = CopyFile(from, to, name, source, path);
        } else if (S_ISDIR(st.st_mode)) {
            ok = CopyFolder(from, to, name, source, path);
        }
        if (!ok) break;
    }
    return ok;
}

bool NewSlotFolder::CarryOver(const char* from, bool (*kept)(const char* name))
{
    if (fd_ < 0) return false;
    // The slot folder itself may be a link the player made; what is inside is never followed.
    const Descriptor source(::open(from, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0) return Failed(from, "cannot be opened", errno);
    if (!CopyEntries(source.get(), fd_, from, path_, kept)) return false;
    if (::fchmod(fd_, st.st_mode & 07777) != 0) {
        return Failed(path_, "cannot take the permissions of the slot folder", errno);
    }
    return true;
}

bool NewSlotFolder::Names(const char* path) const
{
    struct stat st {};
    return ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == device_ && st.st_ino == inode_;
}

void NewSlotFolder::PutOldSlotBack(const char* folder, const char* old) const
{
    if (RenameGameEntry(folder, path_, true)) RenameGameEntry(old, folder, true);
}

bool NewSlotFolder::SwapIn()
{
    if (fd_ < 0 || swapped_) return false;
    // Every file and folder of the new slot reaches the disk before the rename that makes it
    // the slot: a rename on disk ahead of them would leave empty or cut files under the slot's
    // name after a power cut, with the old slot gone.
    if (!SyncKept()) return false;
    if (!SyncGameFile(fd_, path_)) return Failed(path_, "cannot be put on disk", errno);
    char folder[32];
    char old[32];
    char saves[32];
    SlotFolder(folder, sizeof folder, slot_);
    SlotSiblingFolder(old, sizeof old, slot_, ".old");
    FolderOfPath(saves, sizeof saves, folder);
    // The files went into this folder whatever its name came to stand for; only this folder is
    // put in place.
    if (!Names(path_)) return Failed(path_, "was taken away while the save ran", 0);
    RemoveLeftover(old);
    if (!RenameGameEntry(folder, old, true)) return Failed(folder, "cannot be put aside", errno);
    // Neither rename back may put anything over what stands at a name: what took the slot's
    // name meanwhile (another game's start-up putting the old slot back) is no folder of this
    // save's to remove.
    if (!RenameGameEntry(path_, folder, true)) {
        const int error = errno;
        RenameGameEntry(old, folder, true);
        return Failed(path_, "cannot be put in place", error);
    }
    if (!Names(folder)) {
        // What took the new folder's name just before the rename is not this save: it goes back
        // to that name, and the old slot to its own.
        PutOldSlotBack(folder, old);
        return Failed(path_, "was taken away while the save ran", 0);
    }
    // The renames reach the disk before the game says the save is done and before the old slot
    // goes; a save that cannot be put there puts the old slot back, as the player is told.
    if (!SyncGameFolder(saves)) {
        const int error = errno;
        PutOldSlotBack(folder, old);
        return Failed(saves, "cannot be put on disk", error);
    }
    swapped_ = true;
    RemoveLeftover(old);  // a leftover is removed at the next start
    return true;
}
