#pragma once
// Deformation sample times and node-cache keys of polygon meshes and
// subdivision surfaces.

#include "walk/SampleTimes.h"

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

// One time, the floor sample, for heterogeneous topology; otherwise the times
// that cover the shutter window.
void PolyMeshSampleTimes(const Alembic::AbcGeom::IPolyMesh& mesh, const ProcArgs& args, SampleTimeSet* times);
void SubDSampleTimes(const Alembic::AbcGeom::ISubD& subd, const ProcArgs& args, SampleTimeSet* times);

// The key under which the object's source node is shared. It begins with,
// per deformation time, the relative time and the positions' digest, then the
// UV values' digest, then "@" and the hash of the geometry-changing overrides
// and displacement shader; after that come the kind of shape and the digests
// of the topology, UV and normal indices, normals, face sets, arbitrary
// parameters, and, when used, the UV archive's UVs and the velocity inputs.
std::string PolyMeshCacheKey(const std::string& nodeName, const std::string& fullName,
                             const Alembic::AbcGeom::IPolyMesh& mesh, const ProcArgs& args,
                             const SampleTimeSet& times);
std::string SubDCacheKey(const std::string& nodeName, const std::string& fullName, const Alembic::AbcGeom::ISubD& subd,
                         const ProcArgs& args, const SampleTimeSet& times);

// The override part of the key: "@" and the compact JSON text of the
// overrides that change the geometry (matched on the node name, as the writer
// matches them) and of the chosen displacement shader's name.
std::string MeshOverrideText(const std::string& nodeName, const std::string& fullName,
                             const Alembic::Abc::IObject& object, const ProcArgs& args);
