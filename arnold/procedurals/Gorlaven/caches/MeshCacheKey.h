#pragma once
// Node-cache keys of polygon meshes and subdivision surfaces.

#include "walk/SampleTimes.h"
#include "writers/MeshInputs.h"

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

// The key under which the object's source node is shared. It begins with,
// per deformation time, the relative time and the positions' digest, then the
// UV values' digest, then "@" and the hash of the geometry-changing overrides
// and displacement shader; after that come the kind of shape and the digests
// of the topology, UV and normal indices, normals, face sets, arbitrary
// parameters, and, when used, the UV archive's UVs and the velocity inputs.
// The inputs are the object's own (ReadMeshInputs).
std::string PolyMeshCacheKey(const Alembic::AbcGeom::IPolyMesh& mesh, const MeshInputs& inputs,
                             const ProcArgs& args);
std::string SubDCacheKey(const Alembic::AbcGeom::ISubD& subd, const MeshInputs& inputs, const ProcArgs& args);

// The override part of the key: "@" and the compact JSON text of the
// overrides that change the geometry (matched on the node name, as the writer
// matches them) and of the chosen displacement shader's name.
std::string MeshOverrideText(const MeshInputs& inputs, const ProcArgs& args);
