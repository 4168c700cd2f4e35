#pragma once
// Writing the invisible "polymesh" source node of a polygon mesh or a
// subdivision surface: topology in reversed winding, deformation or velocity
// motion, UVs (from the UV archive when it has the object), normals,
// geometry-changing overrides, displacement, face sets and arbitrary
// parameters.

#include "walk/SampleTimes.h"
#include "writers/MeshInputs.h"

#include <ai.h>

#include <Alembic/AbcGeom/All.h>

#include <string>
#include <vector>

class ProcArgs;

// The most vertices a face may have, and the most face sets "shidxs" can tell apart.
const size_t kMaxFaceVertices = 255;
const size_t kMaxFaceSets = 256;

// The new source node of the object with its inputs (ReadMeshInputs),
// registered with the node collector and stored in the node cache under key;
// null (with a warning naming the object) when the topology does not fit the
// positions or has a face of more than kMaxFaceVertices vertices, or when
// Arnold refuses the node. Written in steps: topology, position keys, UVs,
// then the node and its arrays.
AtNode* WritePolyMesh(const Alembic::AbcGeom::IPolyMesh& mesh, const MeshInputs& inputs, const std::string& key,
                      ProcArgs& args);
AtNode* WriteSubD(const Alembic::AbcGeom::ISubD& subd, const MeshInputs& inputs, const std::string& key,
                  ProcArgs& args);

// Appends, per sample time, the values of param (vertex and varying scope:
// expanded; face-varying: as stored, with the indices of the first time, or
// 0, 1, 2, ... when it has none) and returns the number of values each time
// gave. Constant and uniform parameters give nothing.
template <class PARAM>
std::vector<size_t> ReadGeomParamSamples(const PARAM& param, const SampleTimeSet& times, std::vector<float>* values,
                                         std::vector<uint32_t>* indices, size_t floatsPerValue);
