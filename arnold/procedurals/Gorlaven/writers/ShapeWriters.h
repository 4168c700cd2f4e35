#pragma once
// The writers that the archive walk hands each shape and light to, with the
// transform samples of the enclosing transforms (null when there are none).

#include "walk/SampleTimes.h"
#include "writers/MeshInputs.h"

#include <ai.h>

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

void ProcessPolyMesh(Alembic::AbcGeom::IPolyMesh& mesh, ProcArgs& args, const MatrixSampleMap* xformSamples);
void ProcessSubD(Alembic::AbcGeom::ISubD& subd, ProcArgs& args, const MatrixSampleMap* xformSamples);
void ProcessCurves(Alembic::AbcGeom::ICurves& curves, ProcArgs& args, const MatrixSampleMap* xformSamples);
void ProcessPoints(Alembic::AbcGeom::IPoints& points, ProcArgs& args, const MatrixSampleMap* xformSamples);
void ProcessLight(Alembic::AbcGeom::ILight& light, ProcArgs& args, const MatrixSampleMap* xformSamples);

// Whether the first attribute key that applies to the mesh by its full name
// and has "convert_to_mesh_light" asks for a mesh light.
bool IsMeshLight(const MeshInputs& inputs, const ProcArgs& args);

// A "mesh_light" named the node name followed by ":Meshlight" over the
// mesh's instance, with the mesh's overrides, arbitrary and user parameters.
// Without an instance nothing is emitted (a warning names the object).
void CreateMeshLight(const Alembic::AbcGeom::IPolyMesh& mesh, const MeshInputs& inputs, ProcArgs& args,
                     AtNode* instance);
