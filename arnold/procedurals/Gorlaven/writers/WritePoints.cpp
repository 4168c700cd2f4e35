#include "writers/ShapeWriters.h"

#include "writers/ArbGeomParams.h"
#include "walk/CollectTags.h"
#include "writers/CurvesPointsInputs.h"
#include "caches/NodeCache.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ShaderAssignment.h"
#include "overrides/ShapeMatching.h"
#include "writers/WriteInstance.h"
#include "writers/WriteTransform.h"

#include <algorithm>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

// The larger of the positions' and the identifiers' sample counts.
size_t PointsSampleCount(const IPointsSchema& schema)
{
    const IP3fArrayProperty positions = schema.getPositionsProperty();
    const IUInt64ArrayProperty ids = schema.getIdsProperty();
    return std::max(positions.valid() ? positions.getNumSamples() : 0, ids.valid() ? ids.getNumSamples() : 0);
}

void PointsSampleTimes(const IPoints& points, const ProcArgs& args, SampleTimeSet* out)
{
    const IPointsSchema& schema = points.getSchema();
    out->insert(FloorSampleTime(schema.getTimeSampling(), PointsSampleCount(schema), args));
}

ISampleSelector PointsSelector(const SampleTimeSet& times)
{
    return ISampleSelector(*times.begin(), ISampleSelector::kNearIndex);
}

VelocityMotion PointsMotion(const IPoints& points, const std::string& name, const TagList& tags,
                            const ProcArgs& args, const SampleTimeSet& times)
{
    const IPointsSchema& schema = points.getSchema();
    return ChooseVelocityMotion(schema.getVelocitiesProperty().valid(), schema.getTimeSampling(),
                                PointsSampleCount(schema), name, tags, args, times);
}

std::string PointsCacheKey(const std::string& name, const IPoints& points, const TagList& tags,
                           const ProcArgs& args, const SampleTimeSet& times, const RadiusInputs& radius,
                           const VelocityMotion& motion)
{
    const IPointsSchema& schema = points.getSchema();
    std::vector<Alembic::Abc::IArrayProperty> others;
    const IFloatGeomParam widths = schema.getWidthsParam();
    if (widths.valid())
    {
        others.push_back(widths.getValueProperty());
        others.push_back(widths.getIndexProperty());
    }
    if (motion.used)
        others.push_back(schema.getVelocitiesProperty());
    return CurvesPointsKey("points", schema.getPositionsProperty(), others, name, tags, args, times, radius, motion,
                           schema.getArbGeomParams(), PointsSelector(times), widths.valid() ? "w" : "-");
}

AtNode* WritePoints(const std::string& name, const std::string& fullName, const std::string& key,
                    const IPoints& points, const TagList& tags, ProcArgs& args, const SampleTimeSet& times,
                    const RadiusInputs& radius, const VelocityMotion& motion)
{
    const IPointsSchema& schema = points.getSchema();
    const ISampleSelector selector = PointsSelector(times);
    P3fArraySamplePtr positions;
    schema.getPositionsProperty().get(positions, selector);
    if (!positions)
        return nullptr;
    V3fArraySamplePtr velocities;
    const IV3fArrayProperty velocityProperty = schema.getVelocitiesProperty();
    if (velocityProperty.valid() && velocityProperty.getNumSamples() > 0)
        velocityProperty.get(velocities, selector);

    AtNode* node = AiNode("points");
    if (!node)
    {
        AiMsgError("Failed to make points node for %s", fullName.c_str());
        return nullptr;
    }
    const std::string sourceName = name + ":src";
    AiNodeSetStr(node, "name", sourceName.c_str());
    AiNodeSetByte(node, "visibility", 0);
    if (args.nodeCollector)
        args.nodeCollector->AddNode(node);

    ApplyNodeOverrides(name, tags, args, node);

    const size_t n = positions->size();
    const std::vector<float> widths =
        ReadWidths(schema.getWidthsParam(), schema.getArbGeomParams(), radius.property, selector);
    std::vector<float> radii(n, radius.factor);
    for (size_t i = 0; i < n && !widths.empty(); ++i)
    {
        if (widths.size() == 1)
            radii[i] = radius.factor * widths[0];
        else if (i < widths.size())
            radii[i] = radius.factor * widths[i];
    }

    std::vector<float> firstKey, secondKey;
    if (motion.used)
    {
        VelocityKeys(*positions, velocities, motion, &firstKey, &secondKey);
        firstKey.insert(firstKey.end(), secondKey.begin(), secondKey.end());
        AiNodeSetArray(node, "points", AiArrayConvert(static_cast<AtUInt32>(n), 2, AI_TYPE_POINT, firstKey.data()));
        AiNodeSetArray(node, "deform_time_samples", AiArray(2, 1, AI_TYPE_FLOAT, 0.0f, 1.0f));
    }
    else
    {
        for (size_t i = 0; i < n; ++i)
            firstKey.insert(firstKey.end(), {(*positions)[i].x, (*positions)[i].y, (*positions)[i].z});
        AiNodeSetArray(node, "points", AiArrayConvert(static_cast<AtUInt32>(n), 1, AI_TYPE_POINT, firstKey.data()));
    }
    AiNodeSetArray(node, "radius", AiArrayConvert(static_cast<AtUInt32>(n), 1, AI_TYPE_FLOAT, radii.data()));

    AddArbitraryGeomParams(schema.getArbGeomParams(), selector, node);
    if (args.nodeCache)
        args.nodeCache->AddNode(key, node);
    return node;
}

const CurvesPointsSteps<IPoints> kPointsSteps = {
    PointsSampleTimes, PointsMotion, PointsCacheKey, WritePoints, PointsSelector, "radiusPoint"};

} // namespace

void ProcessPoints(IPoints& points, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    ProcessCurvesPointsObject(points, args, xformSamples, kPointsSteps);
}
