#include "VantrelTestSupport.h"

#include <TestFolder.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Alembic::AbcGeom;

namespace vantrel_test
{

std::string ScratchDir()
{
    return testfolder::TestFolder("vantrel");
}

std::string ScratchPath(const std::string& name)
{
    return testfolder::TestFile("vantrel", name);
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string SharedData(const std::string& relative)
{
    return std::string(PIPELINE_SHARED_DATA) + "/" + relative;
}

namespace
{

OPolyMesh WriteTriangle(OObject parent, const std::string& name)
{
    OPolyMesh mesh(parent, name);
    const V3f points[3] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
    return mesh;
}

OXform WriteStaticXform(OObject parent, const std::string& name, const V3d& translation = V3d(0, 0, 0))
{
    OXform xform(parent, name);
    XformSample sample;
    sample.setTranslation(translation);
    xform.getSchema().set(sample);
    return xform;
}

void SetTags(OCompoundProperty arbGeomParams, const std::string& text)
{
    OStringGeomParam param(arbGeomParams, "mtoa_constant_tags", false, kConstantScope, 1);
    const std::string values[1] = {text};
    param.set(OStringGeomParam::Sample(StringArraySample(values, 1), kConstantScope));
}

} // namespace

std::string WriteAnimatedArchive(const std::string& name)
{
    const std::string path = ScratchPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t sampling = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    OXform group(archive.getTop(), "group", sampling);
    for (int frame = 0; frame < 3; ++frame)
    {
        XformSample sample;
        sample.setTranslation(V3d(frame, 0, 0));
        group.getSchema().set(sample);
    }
    WriteTriangle(group, "mesh");
    return path;
}

std::string WriteConstantArchive(const std::string& name)
{
    const std::string path = ScratchPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform group = WriteStaticXform(archive.getTop(), "group", V3d(5, 0, 0));
    WriteTriangle(group, "mesh");
    return path;
}

std::string WriteEmptyArchive(const std::string& name)
{
    const std::string path = ScratchPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    WriteStaticXform(archive.getTop(), "empty");
    return path;
}

std::string WriteTaggedArchive(const std::string& name, const std::string& otherTags)
{
    const std::string path = ScratchPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform group1 = WriteStaticXform(archive.getTop(), "group1");
    SetTags(group1.getSchema().getArbGeomParams(), R"(["hero"])");
    OPolyMesh body = WriteTriangle(group1, "body");
    SetTags(body.getSchema().getArbGeomParams(), R"(["RENDER", "hero"])");
    {
        OCurves curves(group1, "curves");
        const V3f points[2] = {V3f(0, 0, 0), V3f(0, 1, 0)};
        const int32_t counts[1] = {2};
        curves.getSchema().set(OCurvesSchema::Sample(V3fArraySample(points, 2), Int32ArraySample(counts, 1)));
        SetTags(curves.getSchema().getArbGeomParams(), R"(["curveTag"])");
    }
    OXform render = WriteStaticXform(archive.getTop(), "render");
    SetTags(render.getSchema().getArbGeomParams(), R"(["RENDER"])");
    WriteTriangle(render, "mesh");
    OXform plain = WriteStaticXform(archive.getTop(), "plain");
    SetTags(plain.getSchema().getArbGeomParams(), "RENDER");
    WriteTriangle(plain, "mesh");
    OXform other = WriteStaticXform(archive.getTop(), "other");
    OPolyMesh otherMesh = WriteTriangle(other, "mesh");
    if (!otherTags.empty())
        SetTags(otherMesh.getSchema().getArbGeomParams(), otherTags);
    return path;
}

std::string WriteNamedMeshesArchive(const std::string& name, const std::vector<std::string>& transforms)
{
    const std::string path = ScratchPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    for (const std::string& transform : transforms)
    {
        OXform xform = WriteStaticXform(archive.getTop(), transform);
        WriteTriangle(xform, transform + "Shape");
    }
    return path;
}

} // namespace vantrel_test
