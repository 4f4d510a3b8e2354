// Floor 49: the post-game events of floor 49 (4900, 4911..4921).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"
