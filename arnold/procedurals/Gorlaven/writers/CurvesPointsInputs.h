#pragma once
// What the curves and points writers share: the radius inputs taken from the
// holder and the attribute overrides, the widths read per point, the node
// parameters that overrides set, velocity keys and the node-cache key.

#include "writers/MeshSchemas.h"
#include "walk/SampleTimes.h"
#include "walk/TagList.h"
#include "walk/CollectTags.h"
#include "caches/NodeCache.h"
#include "callbacks/ProcArgs.h"

#include <ai.h>

#include <Alembic/AbcGeom/All.h>

#include <string>
#include <vector>

class ProcArgs;

struct RadiusInputs
{
    // Multiplies every width; the radius of points and curves without widths.
    float factor = 1.0f;
    // The float geometry parameter read when the schema has no widths.
    std::string property = "pscale";
};

// The factor from the holder's user parameter factorParam ("radiusCurves" or
// "radiusPoint") times every "radius_multiplier" of the attribute keys that
// apply to nodeName, the property from their "radius_attribute" and, above
// all, the holder's "radiusProperty". A member of the wrong kind is skipped
// with a warning.
RadiusInputs ReadRadiusInputs(const std::string& nodeName, const TagList& tags, const ProcArgs& args,
                              const char* factorParam);

// Sets on node, when its type has them, the "mode", "min_pixel_width",
// "step_size" and "invert_normals" that the applying keys give, by the kind
// of each JSON value.
void ApplyNodeOverrides(const std::string& nodeName, const TagList& tags, const ProcArgs& args, AtNode* node);

// The compact JSON text, after "@", of those four members of the applying
// keys (a later key's member replacing an earlier one's).
std::string NodeOverrideText(const std::string& nodeName, const TagList& tags, const ProcArgs& args);

// The widths at selector: the schema's widths when valid, else the float
// geometry parameter named property. Empty when there are none.
std::vector<float> ReadWidths(const Alembic::AbcGeom::IFloatGeomParam& widths,
                              const Alembic::Abc::ICompoundProperty& arbGeomParams, const std::string& property,
                              const Alembic::Abc::ISampleSelector& selector);

// Appends the key of a point position with velocity motion: the point moved
// by scale * v * framesPast for the first key and by scale * v * (1 +
// framesPast) for the second. Points past the velocities stay where they are.
void VelocityKeys(const Alembic::Abc::P3fArraySample& positions, const Alembic::Abc::V3fArraySamplePtr& velocities,
                  const VelocityMotion& motion, std::vector<float>* firstKey, std::vector<float>* secondKey);

// The node-cache key of a curves or points object: per time the relative
// time and the positions' digest, "@" and the hash of the node overrides,
// then the kind and every other input that changes the written node.
std::string CurvesPointsKey(const char* kind, const Alembic::Abc::IArrayProperty& positions,
                            const std::vector<Alembic::Abc::IArrayProperty>& others,
                            const std::string& nodeName, const TagList& tags, const ProcArgs& args,
                            const SampleTimeSet& times, const RadiusInputs& radius, const VelocityMotion& motion,
                            const Alembic::Abc::ICompoundProperty& arbGeomParams,
                            const Alembic::Abc::ISampleSelector& floor, const std::string& extra);

// The "ginstance" of a curves or points source node: the shared instance
// steps, then the shader matched by fullName or tags, then the collector.
void PlaceCurvesPointsInstance(const std::string& nodeName, const std::string& fullName, AtNode* source,
                               const Alembic::Abc::ICompoundProperty& arbGeomParams,
                               const Alembic::Abc::ISampleSelector& floor, const MatrixSampleMap* xformSamples,
                               const TagList& tags, ProcArgs& args);

// The steps in which curves and points differ.
template <class OBJECT>
struct CurvesPointsSteps
{
    void (*sampleTimes)(const OBJECT& object, const ProcArgs& args, SampleTimeSet* out);
    VelocityMotion (*motion)(const OBJECT& object, const std::string& name, const TagList& tags,
                             const ProcArgs& args, const SampleTimeSet& times);
    std::string (*cacheKey)(const std::string& name, const OBJECT& object, const TagList& tags,
                            const ProcArgs& args, const SampleTimeSet& times, const RadiusInputs& radius,
                            const VelocityMotion& motion);
    AtNode* (*write)(const std::string& name, const std::string& fullName, const std::string& key,
                     const OBJECT& object, const TagList& tags, ProcArgs& args, const SampleTimeSet& times,
                     const RadiusInputs& radius, const VelocityMotion& motion);
    Alembic::Abc::ISampleSelector (*selector)(const SampleTimeSet& times);
    const char* radiusParam; // the holder's user parameter of the radius factor
};

// The road every curves and points object takes: names and tags, then the
// sample times, radius inputs and velocity motion read once for the key and
// the writer (so that a bad override is reported once), the node-cache key,
// the shared source node (written when the cache has none) and its instance.
template <class OBJECT>
void ProcessCurvesPointsObject(const OBJECT& object, ProcArgs& args, const MatrixSampleMap* xformSamples,
                               const CurvesPointsSteps<OBJECT>& steps)
{
    if (!object.valid() || !object.getSchema().valid())
        return;
    const std::string fullName = object.getFullName();
    const std::string name = args.nameprefix + fullName;
    TagList tags;
    CollectTags(object, &tags, args);
    SampleTimeSet times;
    steps.sampleTimes(object, args, &times);
    const RadiusInputs radius = ReadRadiusInputs(name, tags, args, steps.radiusParam);
    const VelocityMotion motion = steps.motion(object, name, tags, args, times);
    const std::string key = steps.cacheKey(name, object, tags, args, times, radius, motion);
    AtNode* source = args.nodeCache ? args.nodeCache->GetNode(key) : nullptr;
    if (!source)
        source = steps.write(name, fullName, key, object, tags, args, times, radius, motion);
    if (source)
        PlaceCurvesPointsInstance(name, fullName, source, object.getSchema().getArbGeomParams(),
                                  steps.selector(times), xformSamples, tags, args);
}
