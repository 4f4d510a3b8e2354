#include "core/SaveFiles.h"

#include <cstring>

void SlotPath(char* out, size_t size, int slot, const char* name)
{
    snprintf(out, size, "save/save%d/%s", slot, name);
}

long FileSize(const char* path)
{
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return -1;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    fclose(f);
    return size;
}

SafeFile::SafeFile(const char* finalPath)
{
    snprintf(final_, sizeof final_, "%s", finalPath);
    snprintf(temp_, sizeof temp_, "%s.tmp", finalPath);
    file_ = fopen(temp_, "wb");
}

SafeFile::~SafeFile()
{
    if (file_ != nullptr) fclose(file_);
    if (!committed_) remove(temp_);
}

bool SafeFile::Close()
{
    if (file_ == nullptr) return false;
    bool ok = ferror(file_) == 0;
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

void BlankAutomap(AutomapText& grid)
{
    for (auto& row : grid.cell) {
        for (int16_t& c : row) c = '.';
    }
}

bool ReadAutomapFile(const char* path, AutomapText& grid)
{
    FILE* f = fopen(path, "rb");
    if (f == nullptr) {
        BlankAutomap(grid);
        return false;
    }
    for (auto& row : grid.cell) {
        for (int16_t& c : row) c = static_cast<int16_t>(fgetc(f));
        // The line end is skipped by count, not looked for.
        fseek(f, 2, SEEK_CUR);
    }
    fclose(f);
    return true;
}

void WriteAutomapLines(FILE* file, const AutomapText& grid)
{
    for (const auto& row : grid.cell) {
        for (int16_t c : row) fputc(c & 0xFF, file);
        fputc(13, file);
        fputc(10, file);
    }
}
