#pragma once
// Copying the procedural node's user parameters onto the nodes it emits for
// shapes and lights, so that shaders find the holder's user data on them.

#include <ai.h>

// Copies every user parameter of source that has a type word (the holder's
// own control parameters excepted) onto target, declaring it there unless the
// target's type has that parameter; a name already declared on the target
// keeps its value. Either node may be null.
void CopyProceduralUserParams(const AtNode* source, AtNode* target);
