// Stand-ins for the town's list builders until their own tables land; whoever lands second
// deletes the one that has a real definition.
#include "town/CTown.h"

// Stand-in: no subclass lists its skills yet.
void CTown::BuildSubclassItemList(int /*code*/)
{
    for (int& id : SubclassSkillList) id = 0;
    SubclassSkillLast = -1;
}
