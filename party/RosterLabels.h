// Texts of the roster's label table.
#pragma once

// Label n: 0 the no-subclass text, 1..56 epithets, 100..122 subclass names, "" elsewhere.
const char* GetRosterLabelText(int n);
