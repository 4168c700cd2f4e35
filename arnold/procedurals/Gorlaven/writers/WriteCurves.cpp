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

#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

size_t PositionSampleCount(const ICurvesSchema& schema)
{
    const IP3fArrayProperty positions = schema.getPositionsProperty();
    return positions.valid() ? positions.getNumSamples() : 0;
}

// The Arnold "basis" of an Alembic basis: bezier, b-spline and catmull-rom
// keep theirs, everything else is linear.
int ArnoldBasis(BasisType basis)
{
    switch (basis)
    {
    case kBezierBasis: return 0;
    case kBsplineBasis: return 1;
    case kCatmullromBasis: return 2;
    default: return 3;
    }
}

// Everything one sample of the curves says, checked.
struct CurvesData
{
    P3fArraySamplePtr positions;
    Int32ArraySamplePtr counts;
    V3fArraySamplePtr velocities;
    int basis = 3;
};

bool ReadCurves(const ICurvesSchema& schema, double t, const std::string& fullName, CurvesData* data)
{
    ICurvesSchema::Sample sample;
    schema.get(sample, ISampleSelector(t, ISampleSelector::kNearIndex));
    if (!sample.getPositions() || !sample.getCurvesNumVertices())
    {
        AiMsgError("[ABC] %s: curves without positions or vertex counts are left out", fullName.c_str());
        return false;
    }
    size_t total = 0;
    for (size_t k = 0; k < sample.getCurvesNumVertices()->size(); ++k)
    {
        const int32_t count = (*sample.getCurvesNumVertices())[k];
        if (count < 0)
        {
            total = ~size_t(0);
            break;
        }
        total += static_cast<size_t>(count);
    }
    if (total != sample.getPositions()->size())
    {
        AiMsgError("[ABC] %s: the curves' vertex counts do not add up to their %zu points; they are left out",
                   fullName.c_str(), sample.getPositions()->size());
        return false;
    }
    data->positions = sample.getPositions();
    data->counts = sample.getCurvesNumVertices();
    data->velocities = sample.getVelocities();
    data->basis = ArnoldBasis(sample.getBasis());
    return true;
}

// factor * width for every point: the width of the point, the one width for
// all, or the width of its curve; the factor alone past the widths.
std::vector<float> PointRadii(const std::vector<float>& widths, const Int32ArraySample& counts, size_t points,
                              float factor)
{
    std::vector<float> radii(points, factor);
    if (widths.empty())
        return radii;
    if (widths.size() == 1 && points > 1)
    {
        for (float& r : radii)
            r = static_cast<float>(static_cast<double>(factor) * widths[0]);
        return radii;
    }
    if (widths.size() < points && widths.size() == counts.size())
    {
        size_t i = 0;
        for (size_t k = 0; k < counts.size(); ++k)
            for (int32_t v = 0; v < counts[k]; ++v, ++i)
                radii[i] = factor * widths[k];
        return radii;
    }
    for (size_t i = 0; i < points && i < widths.size(); ++i)
        radii[i] = factor * widths[i];
    return radii;
}

// Radii kept for the basis: b-spline and catmull-rom drop the second and the
// second-to-last of each curve, bezier keeps every third from the first,
// linear keeps all.
std::vector<float> ThinRadii(const std::vector<float>& radii, const Int32ArraySample& counts, int basis)
{
    if (basis == 3)
        return radii;
    std::vector<float> kept;
    size_t start = 0;
    for (size_t k = 0; k < counts.size(); ++k)
    {
        const size_t n = static_cast<size_t>(counts[k]);
        for (size_t j = 0; j < n; ++j)
        {
            const bool keep = basis == 0 ? j % 3 == 0 : (j != 1 && j + 2 != n);
            if (keep)
                kept.push_back(radii[start + j]);
        }
        start += n;
    }
    return kept.empty() ? radii : kept;
}

void CurvesSampleTimes(const ICurves& curves, const ProcArgs& args, SampleTimeSet* out)
{
    const ICurvesSchema& schema = curves.getSchema();
    out->insert(FloorSampleTime(schema.getPositionsProperty().getTimeSampling(), PositionSampleCount(schema), args));
}

ISampleSelector CurvesSelector(const SampleTimeSet& times)
{
    return ISampleSelector(*times.begin(), ISampleSelector::kNearIndex);
}

VelocityMotion CurvesMotion(const ICurves& curves, const std::string& name, const TagList& tags,
                            const ProcArgs& args, const SampleTimeSet& times)
{
    const ICurvesSchema& schema = curves.getSchema();
    return ChooseVelocityMotion(schema.getVelocitiesProperty().valid(), schema.getPositionsProperty().getTimeSampling(),
                                PositionSampleCount(schema), name, tags, args, times);
}

std::string CurvesCacheKey(const std::string& name, const ICurves& curves, const TagList& tags,
                           const ProcArgs& args, const SampleTimeSet& times, const RadiusInputs& radius,
                           const VelocityMotion& motion)
{
    const ICurvesSchema& schema = curves.getSchema();
    const ISampleSelector selector = CurvesSelector(times);
    std::vector<Alembic::Abc::IArrayProperty> others = {schema.getNumVerticesProperty()};
    const IFloatGeomParam widths = schema.getWidthsParam();
    if (widths.valid())
    {
        others.push_back(widths.getValueProperty());
        others.push_back(widths.getIndexProperty());
    }
    if (motion.used)
        others.push_back(schema.getVelocitiesProperty());
    ICurvesSchema::Sample sample;
    schema.get(sample, selector);
    const std::string basis = "b:" + std::to_string(ArnoldBasis(sample.getBasis())) + (widths.valid() ? ",w" : ",-");
    return CurvesPointsKey("curves", schema.getPositionsProperty(), others, name, tags, args, times, radius, motion,
                           schema.getArbGeomParams(), selector, basis);
}

AtNode* WriteCurves(const std::string& name, const std::string& fullName, const std::string& key,
                    const ICurves& curves, const TagList& tags, ProcArgs& args, const SampleTimeSet& times,
                    const RadiusInputs& radius, const VelocityMotion& motion)
{
    const ICurvesSchema& schema = curves.getSchema();
    CurvesData data;
    if (!ReadCurves(schema, *times.begin(), fullName, &data))
        return nullptr;

    AtNode* node = AiNode("curves");
    if (!node)
    {
        AiMsgError("Failed to make curves node for %s", fullName.c_str());
        return nullptr;
    }
    const std::string sourceName = name + ":src";
    AiNodeSetStr(node, "name", sourceName.c_str());
    AiNodeSetByte(node, "visibility", 0);
    if (args.nodeCollector)
        args.nodeCollector->AddNode(node);

    ApplyNodeOverrides(name, tags, args, node);

    const ISampleSelector selector = CurvesSelector(times);
    const size_t n = data.positions->size();
    const std::vector<float> widths =
        ReadWidths(schema.getWidthsParam(), schema.getArbGeomParams(), radius.property, selector);

    std::vector<float> firstKey, secondKey;
    if (motion.used)
        VelocityKeys(*data.positions, data.velocities, motion, &firstKey, &secondKey);
    else
        for (size_t i = 0; i < n; ++i)
            firstKey.insert(firstKey.end(), {(*data.positions)[i].x, (*data.positions)[i].y, (*data.positions)[i].z});

    std::vector<unsigned> numPoints;
    for (size_t k = 0; k < data.counts->size(); ++k)
        numPoints.push_back(static_cast<unsigned>((*data.counts)[k]));

    std::vector<float> radii;
    if (widths.empty())
        radii.push_back(radius.factor);
    else
        radii = ThinRadii(PointRadii(widths, *data.counts, n, radius.factor), *data.counts, data.basis);
    AiNodeSetArray(node, "radius", AiArrayConvert(static_cast<AtUInt32>(radii.size()), 1, AI_TYPE_FLOAT, radii.data()));

    if (motion.used)
    {
        firstKey.insert(firstKey.end(), secondKey.begin(), secondKey.end());
        AiNodeSetArray(node, "points", AiArrayConvert(static_cast<AtUInt32>(n), 2, AI_TYPE_POINT, firstKey.data()));
        AiNodeSetArray(node, "deform_time_samples", AiArray(2, 1, AI_TYPE_FLOAT, 0.0f, 1.0f));
    }
    else
        AiNodeSetArray(node, "points", AiArrayConvert(static_cast<AtUInt32>(n), 1, AI_TYPE_POINT, firstKey.data()));
    AiNodeSetInt(node, "basis", data.basis);
    AiNodeSetArray(node, "num_points",
                   AiArrayConvert(static_cast<AtUInt32>(numPoints.size()), 1, AI_TYPE_UINT, numPoints.data()));

    AddArbitraryGeomParams(schema.getArbGeomParams(), selector, node);
    if (args.nodeCache)
        args.nodeCache->AddNode(key, node);
    return node;
}

const CurvesPointsSteps<ICurves> kCurvesSteps = {
    CurvesSampleTimes, CurvesMotion, CurvesCacheKey, WriteCurves, CurvesSelector, "radiusCurves"};

} // namespace

void ProcessCurves(ICurves& curves, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    ProcessCurvesPointsObject(curves, args, xformSamples, kCurvesSteps);
}
