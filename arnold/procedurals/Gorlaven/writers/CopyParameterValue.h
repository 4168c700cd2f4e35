#pragma once
// The one copy of a parameter value from one node to another, shared by the
// holder's user parameters copied onto emitted nodes and the lights copied
// when cached nodes are re-instanced.

#include <ai.h>

// Sets name on to from the value of name on from, through the getter and
// setter of type: every scalar type, MATRIX, POINTER and NODE (the pointer
// itself), ARRAY (a copy of the array; a null array sets nothing). Other
// types copy nothing. Which parameters to copy is the caller's choice.
void CopyParameterValue(const AtNode* from, AtNode* to, const char* name, int type);
