#pragma once
// Files an installed game has before its first start, which the game itself never creates.
#include <string>

// Folders save/, save/save1..5/ and data/; save/sys.ngd with the default settings and no clear
// marker; each slot's SHD01.ngd marking the slot empty. Existing files are kept: regenerating
// the content must not wipe a player's settings or saves.
bool WriteFirstRunFiles(const std::string& outDir, std::string& error);
