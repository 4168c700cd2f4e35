#include "walk/ArchiveRoads.h"

#include "walk/ObjectVisibility.h"
#include "callbacks/ProcArgs.h"
#include "walk/SampleTimes.h"
#include "writers/ShapeWriters.h"

#include <ArchiveWalkDepth.h>
#include <PathUtil.h>

#include <Alembic/AbcGeom/All.h>

#include <memory>
#include <string>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

typedef std::vector<std::string>::const_iterator PathToken;

// The transform samples of xform combined with those of the transforms above
// it, or null when the transform has no operations.
std::unique_ptr<MatrixSampleMap> TransformSamples(const IXformSchema& schema, const ProcArgs& args,
                                                  const MatrixSampleMap* parentSamples)
{
    if (schema.getNumOps() == 0)
        return nullptr;
    SampleTimeSet times;
    RelevantSampleTimes(args, schema.getTimeSampling(), schema.getNumSamples(), &times, parentSamples);
    std::unique_ptr<MatrixSampleMap> samples(new MatrixSampleMap);
    MatrixSampleMap local;
    MatrixSampleMap& target = parentSamples ? local : *samples;
    for (double t : times)
    {
        XformSample sample;
        schema.get(sample, ISampleSelector(t, ISampleSelector::kNearIndex));
        target[t] = sample.getMatrix();
    }
    if (parentSamples)
        ConcatXformSamples(args, *parentSamples, local, samples.get());
    return samples;
}

// Walks the child of parent named name and, as far as it is visible and on
// the object path, everything below it. Writers run before the children of
// their object are walked. depth counts the objects above the child.
void WalkObject(const IObject& parent, const std::string& name, ProcArgs& args, PathToken pathBegin,
                PathToken pathEnd, const MatrixSampleMap* xformSamples, int depth)
{
    // An instance presents the object it resolves to, under its own name.
    IObject child = parent.getChild(name);
    if (!child.valid())
        return;
    const Alembic::AbcCoreAbstract::MetaData& metaData = child.getMetaData();

    IObject next;
    std::unique_ptr<MatrixSampleMap> ownSamples;
    const MatrixSampleMap* samples = xformSamples;

    if (metaData.get("schema").empty())
    {
        // An object without a schema only groups its children: no matrix, no
        // visibility of its own.
        next = child;
    }
    else if (IXform::matches(metaData, kStrictMatching))
    {
        IXform xform(child, kWrapExisting);
        if (!IsXformVisible(child, xform.getSchema(), args))
            return;
        if (!args.excludexform)
        {
            ownSamples = TransformSamples(xform.getSchema(), args, xformSamples);
            if (ownSamples)
                samples = ownSamples.get();
        }
        next = child;
    }
    else if (ISubD::matches(metaData, kStrictMatching))
    {
        // Unlike the other shapes, subdivision surfaces take no visibility
        // override: the renderer's subdivision settings, not the override
        // document, decide over them.
        ISubD subd(child, kWrapExisting);
        ProcessSubD(subd, args, samples);
        next = child;
    }
    else if (IPolyMesh::matches(metaData, kStrictMatching))
    {
        // Visibility overrides name the transform, so the parent is asked.
        if (IsObjectVisible(parent, args))
        {
            IPolyMesh mesh(child, kWrapExisting);
            ProcessPolyMesh(mesh, args, samples);
        }
        next = child;
    }
    else if (INuPatch::matches(metaData, kStrictMatching))
        next = child; // not rendered, but what lies below it is
    else if (IPoints::matches(metaData, kStrictMatching))
    {
        if (IsObjectVisible(parent, args))
        {
            IPoints points(child, kWrapExisting);
            ProcessPoints(points, args, samples);
        }
        next = child;
    }
    else if (ICurves::matches(metaData, kStrictMatching))
    {
        if (IsObjectVisible(parent, args))
        {
            ICurves curves(child, kWrapExisting);
            ProcessCurves(curves, args, samples);
        }
        next = child;
    }
    else if (ICamera::matches(metaData, kStrictMatching))
        next = child; // the render camera is the scene's, not the archive's
    else if (ILight::matches(metaData, kStrictMatching))
    {
        if (IsObjectVisible(parent, args))
        {
            ILight light(child, kWrapExisting);
            ProcessLight(light, args, samples);
        }
        next = child;
    }
    else if (IFaceSet::matches(metaData, kStrictMatching))
        return; // read by its mesh's writer
    else
    {
        AiMsgError("could not determine type of %s", child.getName().c_str());
        AiMsgError("%s has MetaData: %s", child.getName().c_str(), metaData.serialize().c_str());
        return;
    }

    if (next.getNumChildren() == 0)
        return;
    if (depth + 1 >= kMaxArchiveWalkDepth)
    {
        AiMsgWarning("[ABC] %s lies %i levels deep; what is below it is left out", next.getFullName().c_str(),
                     depth + 1);
        return;
    }
    if (pathBegin != pathEnd)
    {
        if (next.getChildHeader(*pathBegin))
            WalkObject(next, *pathBegin, args, pathBegin + 1, pathEnd, samples, depth + 1);
        return;
    }
    for (size_t i = 0; i < next.getNumChildren(); ++i)
        WalkObject(next, next.getChildHeader(i).getName(), args, pathBegin, pathEnd, samples, depth + 1);
}

} // namespace

void WalkArchive(Alembic::Abc::IArchive& archive, ProcArgs& args)
{
    AiMsgDebug("reading file %s", args.filename.c_str());
    IObject top = archive.getTop();
    std::vector<std::string> tokens;
    TokenizePath(args.objectpath, &tokens);
    if (tokens.empty())
    {
        for (size_t i = 0; i < top.getNumChildren(); ++i)
            WalkObject(top, top.getChildHeader(i).getName(), args, tokens.end(), tokens.end(), nullptr, 0);
        return;
    }
    if (top.getChildHeader(tokens.front()))
        WalkObject(top, tokens.front(), args, tokens.begin() + 1, tokens.end(), nullptr, 0);
}
