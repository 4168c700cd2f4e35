#include "MeshFixtures.h"

#include "walk/ArchiveRoads.h"
#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "overrides/PrepareProcArgs.h"

#include <Alembic/AbcCoreOgawa/All.h>

using namespace Alembic::AbcGeom;

namespace pelloran_test
{

// The UV and normal indices are rotated differently from the vertex indices, so a writer that
// mixes up the lists or forgets to reverse one gives a visibly different result. Corner 0, for
// example, takes UV 2 and normal 1.
MeshData Triangle()
{
    MeshData d;
    d.positions = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
    d.counts = {3};
    d.indices = {0, 1, 2};
    d.uvs = {V2f(0, 0), V2f(1, 0), V2f(0, 1)};
    d.uvIndices = {2, 0, 1};
    d.normals = {V3f(0, 0, 1), V3f(0, 0.6f, 0.8f), V3f(0.6f, 0, 0.8f)};
    d.normalIndices = {1, 2, 0};
    return d;
}

// The UV indices run against the vertex indices: once a writer reverses the face they read 0 1 2
// 3. Two opposite normals alternate over the four corners.
MeshData Quad()
{
    MeshData d;
    d.positions = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(1, 1, 0), V3f(0, 1, 0)};
    d.counts = {4};
    d.indices = {0, 1, 2, 3};
    d.uvs = {V2f(0, 0), V2f(1, 0), V2f(1, 1), V2f(0, 1)};
    d.uvIndices = {3, 2, 1, 0};
    d.normals = {V3f(0, 0, 1), V3f(0, 0, -1)};
    d.normalIndices = {0, 1, 0, 1};
    return d;
}

// The quad is face 0 and the triangle face 1: counts {4, 3} split the indices into 0 1 2 3 and 1 4
// 2, which share the edge between points 1 and 2. There are no normals, so callers that need them
// add their own.
MeshData TriangleAndQuad()
{
    MeshData d;
    d.positions = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(1, 1, 0), V3f(0, 1, 0), V3f(2, 0.5f, 0)};
    d.counts = {4, 3};
    d.indices = {0, 1, 2, 3, 1, 4, 2};
    d.uvs = {V2f(0, 0), V2f(1, 0), V2f(1, 1), V2f(0, 1), V2f(2, 0.5f)};
    d.uvIndices = {0, 1, 2, 3, 1, 4, 2};
    return d;
}

// Works on its own copy, so the caller's mesh keeps its positions. UVs, normals and topology stay
// as they were.
MeshData Moved(MeshData data, const V3f& offset)
{
    for (V3f& p : data.positions)
        p += offset;
    return data;
}

// Sample i lies at (i + 1) / 24 seconds, which is frame i + 1. The returned index belongs to this
// archive and is meant for the timeSampling argument of objects in it.
uint32_t FrameSampling(Alembic::Abc::OArchive& archive)
{
    return archive.addTimeSampling(Alembic::AbcCoreAbstract::TimeSampling(1.0 / 24.0, 1.0 / 24.0));
}

namespace
{

// Makes an indexed sample when there are indices and a plain one otherwise. The sample points into
// both vectors without copying, so they must outlive the set() call that stores it.
template <class PARAM_SAMPLE, class ARRAY, class VALUE>
PARAM_SAMPLE ParamSample(const std::vector<VALUE>& values, const std::vector<uint32_t>& indices, GeometryScope scope)
{
    if (indices.empty())
        return PARAM_SAMPLE(ARRAY(values.data(), values.size()), scope);
    return PARAM_SAMPLE(ARRAY(values.data(), values.size()), UInt32ArraySample(indices.data(), indices.size()),
                        scope);
}

// Fills what polygon meshes and subdivision surfaces have in common; normals are left to
// WriteMesh. The sample refers to the vectors in d. Velocities and UVs are set only when present,
// so a mesh without them has no such property.
template <class SAMPLE>
void FillSample(const MeshData& d, SAMPLE* sample)
{
    sample->setPositions(P3fArraySample(d.positions.data(), d.positions.size()));
    sample->setFaceCounts(Int32ArraySample(d.counts.data(), d.counts.size()));
    sample->setFaceIndices(Int32ArraySample(d.indices.data(), d.indices.size()));
    if (!d.velocities.empty())
        sample->setVelocities(V3fArraySample(d.velocities.data(), d.velocities.size()));
    if (!d.uvs.empty())
        sample->setUVs(ParamSample<OV2fGeomParam::Sample, V2fArraySample>(d.uvs, d.uvIndices, d.uvScope));
}

} // namespace

// Entry i of samples becomes sample i of the time sampling. Nothing is checked here, which lets
// tests write damaged topology and face sets that name faces the mesh lacks. The returned handle
// keeps the archive open for as long as it is held.
OPolyMesh WriteMesh(Alembic::Abc::OObject parent, const std::string& name, const std::vector<MeshData>& samples,
                    uint32_t timeSampling, const std::map<std::string, std::vector<int32_t>>& faceSets)
{
    OPolyMesh mesh(parent, name, timeSampling);
    for (const MeshData& d : samples)
    {
        OPolyMeshSchema::Sample sample;
        FillSample(d, &sample);
        // The schema wants N3f, so the normals are converted into a vector that must stay alive
        // until set() below has stored the sample.
        std::vector<N3f> normals(d.normals.begin(), d.normals.end());
        if (!normals.empty())
            sample.setNormals(
                ParamSample<ON3fGeomParam::Sample, N3fArraySample>(normals, d.normalIndices, d.normalScope));
        mesh.getSchema().set(sample);
    }
    // The map is walked in name order, so that is the order in which the face sets are created,
    // whatever order the test listed them in.
    for (const auto& faceSet : faceSets)
    {
        OFaceSet set = mesh.getSchema().createFaceSet(faceSet.first);
        set.getSchema().set(
            OFaceSetSchema::Sample(Int32ArraySample(faceSet.second.data(), faceSet.second.size())));
    }
    return mesh;
}

// Normals in data are dropped, and the single sample uses the archive's default time sampling.
OSubD WriteSubD(Alembic::Abc::OObject parent, const std::string& name, const MeshData& data)
{
    OSubD subd(parent, name);
    OSubDSchema::Sample sample;
    FillSample(data, &sample);
    subd.getSchema().set(sample);
    return subd;
}

OXform WriteXform(Alembic::Abc::OObject parent, const std::string& name, const std::vector<M44d>& matrices,
                  uint32_t timeSampling)
{
    OXform xform(parent, name, timeSampling);
    // Without matrices the transform still gets one sample, which holds no operations and
    // therefore stands for the identity.
    if (matrices.empty())
    {
        XformSample sample;
        xform.getSchema().set(sample);
    }
    for (const M44d& m : matrices)
    {
        XformSample sample;
        sample.setMatrix(m);
        xform.getSchema().set(sample);
    }
    return xform;
}

// A default M44d is the identity, and setTranslation fills its last row.
M44d Translation(double x, double y, double z)
{
    M44d m;
    m.setTranslation(V3d(x, y, z));
    return m;
}

void WalkTest::SetUp()
{
    UniverseTest::SetUp();
    holder = MakeProcedural("holder", "");
}

void WalkTest::TearDown()
{
    args.reset(); // and with it the collector it owns
    UniverseTest::TearDown();
}

void WalkTest::Walk(const std::string& archive, const std::string& data)
{
    const std::string text = "-filename " + archive + " " + data;
    AiNodeSetStr(holder, "data", text.c_str());
    args.reset(new ProcArgs(text.c_str()));
    PrepareProcArgs(holder, pluginData, args.get());
    Alembic::Abc::IArchive opened = OpenArchive(archive, 8);
    ASSERT_TRUE(opened.valid()) << archive;
    WalkArchive(opened, *args);
}

std::vector<AtNode*> WalkTest::Collected() const
{
    // Stays empty before the first Walk or when there is no collector, so callers need no check of
    // their own.
    std::vector<AtNode*> nodes;
    if (!args || !args->nodeCollector)
        return nodes;
    for (int i = 0; i < args->nodeCollector->GetNumNodes(); ++i)
        nodes.push_back(args->nodeCollector->GetNode(i));
    return nodes;
}

std::vector<std::string> WalkTest::CollectedNames() const
{
    std::vector<std::string> names;
    for (AtNode* node : Collected())
        names.push_back(AiNodeGetName(node));
    return names;
}

std::vector<AtNode*> WalkTest::CollectedOfType(const char* type) const
{
    std::vector<AtNode*> nodes;
    for (AtNode* node : Collected())
        if (AiNodeIs(node, type))
            nodes.push_back(node);
    return nodes;
}

// Reads byte and unsigned arrays alike, so a test need not know how a parameter is stored. A
// missing array gives an empty list.
std::vector<unsigned> UIntValues(const AtNode* node, const char* param)
{
    std::vector<unsigned> values;
    const AtArray* array = AiNodeGetArray(node, param);
    if (!array)
        return values;
    // Keys follow one another in the array: 3 elements with 2 keys give 6 values, the first 3 of
    // them from key 0.
    for (AtUInt32 i = 0; i < array->nelements * array->nkeys; ++i)
        values.push_back(array->type == AI_TYPE_BYTE ? AiArrayGetByte(array, i) : AiArrayGetUInt(array, i));
    return values;
}

std::vector<float> FloatValues(const AtNode* node, const char* param)
{
    std::vector<float> values;
    const AtArray* array = AiNodeGetArray(node, param);
    if (!array)
        return values;
    for (AtUInt32 i = 0; i < array->nelements * array->nkeys; ++i)
        values.push_back(AiArrayGetFlt(array, i));
    return values;
}

} // namespace pelloran_test
