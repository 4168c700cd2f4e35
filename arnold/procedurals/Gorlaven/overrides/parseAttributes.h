#pragma once
// Rebuilding a shader network stored as a material in an archive.

#include <Alembic/Abc/All.h>

#include <ai.h>

#include <string>

class ProcArgs;

// Creates one Arnold node per network node of target "arnold", sets their
// parameters, connects them, names the "surface" terminal name and returns it
// (null without such a terminal). Every node made is handed to the node's
// collector.
AtNode* parseAttributes(Alembic::Abc::IObject material, const std::string& name, ProcArgs* args);
