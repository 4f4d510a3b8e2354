// Floor 20: the story events placed on it.
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"
