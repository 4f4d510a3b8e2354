// The roster, the skill catalogue and the item database built and wired as at start-up.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTest.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CSkillCatalogue.h"

struct GameTables {
    CPartyRoster roster;
    CSkillCatalogue catalogue;
    CItemDatabase items;

    GameTables()
    {
        roster.catalogue = &catalogue;
        roster.items = &items;
        catalogue.owner = &roster;
        items.owner = &roster;
    }

    CRosterRecord& Record(int n) { return *roster.records[n]; }
};

// Runs a test inside a fresh temporary folder, so pictures it writes under CharaGraph/ are its
// own even while other tests run in parallel.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    // Writes a small valid PNG at a path relative to the folder (making its folder).
    void WritePicture(const std::string& path);

private:
    std::string oldDir_;
    std::string dir_;
};

// Lines of the kit log that start with a given call name, e.g. "LoadGraph(".
std::vector<std::string> LogLinesOf(const std::vector<std::string>& log, const std::string& call);
