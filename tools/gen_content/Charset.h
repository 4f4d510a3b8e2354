#pragma once
// The game's strings are Shift-JIS; the manifest and the file system are UTF-8.
#include <string>

// Converts between the two; false when the text has no form in the other (out is then empty).
bool Cp932ToUtf8(const std::string& in, std::string& out);
bool Utf8ToCp932(const std::string& in, std::string& out);
