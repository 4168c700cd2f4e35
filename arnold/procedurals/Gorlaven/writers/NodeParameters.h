#pragma once
// Node parameters as the writers and Init read, test and copy them.

#include <ai.h>

#include <string>

// Whether the node's type declares the parameter (user parameters aside).
// False for a null node.
bool HasParameter(const AtNode* node, const char* name);

// The text of the node's user parameter when it is a STRING one; false for
// another type, none, or a null node.
bool GetUserString(const AtNode* node, const char* name, std::string* value);

// Whether the node has the user parameter; *truth is its value for a BOOLEAN,
// whether it is not 0 for a BYTE, INT or UINT, and false for another type.
bool GetUserTruth(const AtNode* node, const char* name, bool* truth);

// Sets name on to from the value of name on from, through the getter and
// setter of type: every scalar type, MATRIX, POINTER and NODE (the pointer
// itself), ARRAY (a copy of the array; a null array sets nothing). Other
// types copy nothing. Which parameters to copy is the caller's choice; the
// one copy of a value for the holder's user parameters on emitted nodes and
// for the lights copied when cached nodes are re-instanced.
void CopyParameterValue(const AtNode* from, AtNode* to, const char* name, int type);
