#pragma once

#include <Alembic/AbcMaterial/All.h>

#include <map>
#include <string>

struct AtNode;

// Local data of one Tindral node. The map owns no Arnold node: every node it
// points to belongs to the Arnold universe and outlives this record. Holding
// the material keeps its archive open for the node's lifetime, since the
// interface update reads the material's mappings again.
struct TindralNodeData
{
    std::map<std::string, AtNode*> nodes;
    Alembic::AbcMaterial::IMaterial material;
};
