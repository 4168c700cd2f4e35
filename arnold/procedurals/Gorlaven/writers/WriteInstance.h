#pragma once
// Placing an object in the scene as a "ginstance" of its shared source node:
// its name, transform, visibility, arbitrary and user parameters, attribute
// overrides and shaders (one per face set for meshes with face sets).

#include "walk/SampleTimes.h"
#include "walk/TagList.h"
#include "writers/MeshInputs.h"

#include <ai.h>

#include <Alembic/AbcGeom/All.h>

#include <string>

class ProcArgs;

// The steps every shape kind shares: a "ginstance" named nodeName pointing at
// source, not inheriting the transform, with the holder's visibility (255
// without a holder), the transform samples, the arbitrary parameters read at
// floor, the holder's user parameters and, when there are any, the attribute
// overrides that match fullName or tags. The instance is not yet collected.
AtNode* CreateShapeInstance(const std::string& nodeName, const std::string& fullName, AtNode* source,
                            const Alembic::Abc::ICompoundProperty& arbGeomParams,
                            const Alembic::Abc::ISampleSelector& floor, const MatrixSampleMap* xformSamples,
                            const TagList& tags, const ProcArgs& args);

// The instance of a mesh's source node, with its shaders, registered with
// the node collector; null when no instance could be made. The inputs are
// the object's own (ReadMeshInputs).
AtNode* InstancePolyMesh(const Alembic::AbcGeom::IPolyMesh& mesh, const MeshInputs& inputs, ProcArgs& args,
                         const MatrixSampleMap* xformSamples, AtNode* source);
AtNode* InstanceSubD(const Alembic::AbcGeom::ISubD& subd, const MeshInputs& inputs, ProcArgs& args,
                     const MatrixSampleMap* xformSamples, AtNode* source);
