#pragma once
// Archives of meshes, subdivision surfaces and transforms written with the
// project's own writer, and a fixture that walks them the way Init does.

#include "PelloranTestSupport.h"

#include "callbacks/ProcArgs.h"

#include <Alembic/AbcGeom/All.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pelloran_test
{

// One sample of a mesh. UVs and normals are face-varying and indexed when
// their index lists are given, face-varying without indices otherwise (or of
// the scope given).
struct MeshData
{
    std::vector<Imath::V3f> positions;
    std::vector<int32_t> counts;
    std::vector<int32_t> indices;
    std::vector<Imath::V2f> uvs;
    std::vector<uint32_t> uvIndices;
    Alembic::AbcGeom::GeometryScope uvScope = Alembic::AbcGeom::kFacevaryingScope;
    std::vector<Imath::V3f> normals;
    std::vector<uint32_t> normalIndices;
    Alembic::AbcGeom::GeometryScope normalScope = Alembic::AbcGeom::kFacevaryingScope;
    std::vector<Imath::V3f> velocities;
};

// A triangle 0 1 2 with three indexed UVs and normals.
MeshData Triangle();
// A quad 0 1 2 3 with four indexed UVs and normals.
MeshData Quad();
// A triangle and a quad sharing an edge (5 points).
MeshData TriangleAndQuad();
// data with every position moved by offset.
MeshData Moved(MeshData data, const Imath::V3f& offset);

// Time sampling of one sample per frame at 24 fps, the first at frame 1.
uint32_t FrameSampling(Alembic::Abc::OArchive& archive);

// A mesh with one sample per entry of samples, and face sets by name.
Alembic::AbcGeom::OPolyMesh WriteMesh(Alembic::Abc::OObject parent, const std::string& name,
                                      const std::vector<MeshData>& samples, uint32_t timeSampling = 0,
                                      const std::map<std::string, std::vector<int32_t>>& faceSets = {});
Alembic::AbcGeom::OSubD WriteSubD(Alembic::Abc::OObject parent, const std::string& name, const MeshData& data);
// A transform with one matrix sample per entry (none: one sample without operations).
Alembic::AbcGeom::OXform WriteXform(Alembic::Abc::OObject parent, const std::string& name,
                                    const std::vector<Imath::M44d>& matrices = {}, uint32_t timeSampling = 0);
Imath::M44d Translation(double x, double y, double z);

// Walks an archive for a procedural node built like the renderer's.
class WalkTest : public UniverseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The holder node; give it user parameters before Walk.
    AtNode* holder = nullptr;
    std::unique_ptr<ProcArgs> args;

    // Builds the node's ProcArgs from "-filename archive " + data, prepares
    // them as Init does and walks the archive.
    void Walk(const std::string& archive, const std::string& data = "-frame 1");
    // The nodes collected, and their names, in emission order.
    std::vector<AtNode*> Collected() const;
    std::vector<std::string> CollectedNames() const;
    // The collected nodes of a type.
    std::vector<AtNode*> CollectedOfType(const char* type) const;
};

// Element values of a node's array parameter (all keys).
std::vector<unsigned> UIntValues(const AtNode* node, const char* param);
std::vector<float> FloatValues(const AtNode* node, const char* param);

} // namespace pelloran_test
