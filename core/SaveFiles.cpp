#include "core/SaveFiles.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "GameFiles.h"

namespace fs = std::filesystem;

void SlotFolder(char* out, size_t size, int slot)
{
    snprintf(out, size, "save/save%d", slot);
}

void SlotPath(char* out, size_t size, int slot, const char* name)
{
    snprintf(out, size, "save/save%d/%s", slot, name);
}

void SlotSiblingFolder(char* out, size_t size, int slot, const char* suffix)
{
    snprintf(out, size, "save/save%d%s", slot, suffix);
}

FILE* OpenAtLeast(const char* path, long bytes)
{
    FILE* f = OpenGameFile(path, "rb");
    if (f == nullptr) return nullptr;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    if (size < bytes || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return nullptr;
    }
    return f;
}

void ResolveInterruptedSave(int slot)
{
    char folder[32];
    char fresh[32];
    char old[32];
    SlotFolder(folder, sizeof folder, slot);
    SlotSiblingFolder(fresh, sizeof fresh, slot, ".new");
    SlotSiblingFolder(old, sizeof old, slot, ".old");
    std::error_code ec;
    // Stopped between the two renames: the old slot is complete, the new one has no header yet.
    if (!fs::is_directory(folder, ec) && fs::is_directory(old, ec)) fs::rename(old, folder, ec);
    if (!fs::is_directory(folder, ec)) return;
    if (fs::is_directory(fresh, ec)) fs::remove_all(fresh, ec);
    if (fs::is_directory(old, ec)) fs::remove_all(old, ec);
}

void ResolveInterruptedSaves()
{
    for (int slot = 1; slot <= kSaveSlots; ++slot) ResolveInterruptedSave(slot);
}

SafeFile::SafeFile(const char* finalPath)
{
    snprintf(final_, sizeof final_, "%s", finalPath);
    snprintf(temp_, sizeof temp_, "%s.tmp", finalPath);
    file_ = OpenGameFile(temp_, "wb");
}

SafeFile::~SafeFile()
{
    if (file_ != nullptr) fclose(file_);
    if (!committed_) remove(temp_);
}

bool SafeFile::Close()
{
    if (file_ == nullptr) return false;
    bool ok = fflush(file_) == 0 && ferror(file_) == 0;
    ok = fclose(file_) == 0 && ok;
    file_ = nullptr;
    closedOk_ = ok;
    return ok;
}

bool SafeFile::Commit()
{
    if (!closedOk_ || committed_) return false;
    committed_ = rename(temp_, final_) == 0;
    return committed_;
}

namespace {

void EndLines(AutomapGrid& grid)
{
    for (auto& line : grid.lines) {
        line[kMapSize] = 13;
        line[kMapSize + 1] = 10;
    }
}

}  // namespace

void BlankAutomap(AutomapGrid& grid)
{
    memset(grid.lines, '.', sizeof grid.lines);
    EndLines(grid);
}

bool ReadAutomapFile(const char* path, AutomapGrid& grid)
{
    FILE* f = OpenGameFile(path, "rb");
    if (f == nullptr) {
        BlankAutomap(grid);
        return false;
    }
    // Cell (x, y) is the byte at y * 130 + x: the line end is skipped by count, not looked
    // for, so a line of another length shifts the rest.
    uint8_t* bytes = &grid.lines[0][0];
    const size_t got = fread(bytes, 1, sizeof grid.lines, f);
    fclose(f);
    memset(bytes + got, 0xFF, sizeof grid.lines - got);
    EndLines(grid);
    return true;
}

bool WriteAutomapLines(FILE* file, const AutomapGrid& grid)
{
    return fwrite(grid.lines, 1, sizeof grid.lines, file) == sizeof grid.lines;
}
