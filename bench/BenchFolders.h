// Where a benchmark program keeps what it makes: beside the program, whatever folder it is
// started from.
#pragma once
#include <filesystem>
#include <system_error>

// The folder the running program stands in (the working folder when it cannot be told).
inline std::filesystem::path ProgramDir()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}
