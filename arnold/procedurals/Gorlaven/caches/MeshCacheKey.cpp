#include "caches/MeshCacheKey.h"

#include "caches/PropertyDigests.h"
#include "writers/MeshSchemas.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ShapeMatching.h"

#include <HashString.h>
#include <JsonUtils.h>

#include <cstdio>
#include <sstream>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

template <class PARAM>
void AppendGeomParamDigests(const PARAM& param, const ISampleSelector& selector, std::string* key)
{
    if (!param.valid())
    {
        *key += "-";
        return;
    }
    AppendDigest(param.getValueProperty(), selector, key);
    *key += ",";
    if (param.isIndexed())
        AppendDigest(param.getIndexProperty(), selector, key);
}

template <class SCHEMA>
void AppendFaceSetDigests(const SCHEMA& schema, const ISampleSelector& selector, std::string* key)
{
    std::vector<std::string> names;
    schema.getFaceSetNames(names);
    for (const std::string& name : names)
    {
        *key += name + "=";
        if (schema.hasFaceSet(name))
            AppendDigest(schema.getFaceSet(name).getSchema().getFacesProperty(), selector, key);
        *key += ";";
    }
}

void AppendNormalDigests(const IPolyMeshSchema& schema, const SampleTimeSet& times, std::string* key)
{
    const IN3fGeomParam normals = schema.getNormalsParam();
    *key += "|n:";
    for (double t : times)
    {
        AppendGeomParamDigests(normals, ISampleSelector(t, ISampleSelector::kNearIndex), key);
        *key += ";";
    }
}

void AppendNormalDigests(const ISubDSchema&, const SampleTimeSet&, std::string*)
{
}

// As a stream prints it (six significant digits), without making a stream.
std::string RelativeTimeText(const ProcArgs& args, double t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", RelativeSampleTime(args, t));
    return text;
}

template <class SCHEMA_OBJECT>
std::string MeshCacheKey(const char* kind, const SCHEMA_OBJECT& object, const MeshInputs& inputs,
                         const ProcArgs& args)
{
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    const SampleTimeSet& times = inputs.times;
    const ISampleSelector& floor = inputs.floor;

    std::string key;
    key.reserve(256); // the digests of a plain mesh, without growing
    for (double t : times)
    {
        key += RelativeTimeText(args, t) + ":";
        AppendDigest(schema.getPositionsProperty(), ISampleSelector(t, ISampleSelector::kNearIndex), &key);
        key += ":";
    }
    const IV2fGeomParam uvs = schema.getUVsParam();
    if (uvs.valid())
    {
        AppendDigest(uvs.getValueProperty(), floor, &key);
        key += ":";
    }
    key += "@" + HashStringHex(MeshOverrideText(inputs, args));

    // What else makes two objects' geometry differ.
    const ISampleSelector first(times.empty() ? 0.0 : *times.begin(), ISampleSelector::kNearIndex);
    key += std::string("|") + kind + "|t:";
    AppendDigest(schema.getFaceCountsProperty(), first, &key);
    key += ",";
    AppendDigest(schema.getFaceIndicesProperty(), first, &key);
    key += "|uvi:";
    if (uvs.valid() && uvs.isIndexed())
        AppendDigest(uvs.getIndexProperty(), floor, &key);
    key += uvs.valid() ? "," + std::to_string(static_cast<int>(uvs.getScope())) : std::string();
    AppendNormalDigests(schema, times, &key);
    key += "|fs:";
    AppendFaceSetDigests(schema, floor, &key);
    key += "|arb:";
    const ICompoundProperty arb = schema.getArbGeomParams();
    if (arb.valid())
    {
        for (size_t i = 0; i < arb.getNumProperties(); ++i)
            AppendParamDigests(arb, arb.getPropertyHeader(i), floor, &key);
    }
    if (args.hasUvArchive)
    {
        key += "|uva:" + args.uvArchiveName + ":";
        const IPolyMesh& uvMesh = inputs.uvMesh;
        if (uvMesh.valid())
        {
            const IPolyMeshSchema& uvSchema = uvMesh.getSchema();
            AppendGeomParamDigests(uvSchema.getUVsParam(),
                                   FloorSelector(uvSchema.getTimeSampling(), MeshSampleCount(uvSchema), args), &key);
        }
    }
    const VelocityMotion& motion = inputs.motion;
    if (motion.used)
    {
        std::ostringstream velocity;
        velocity.precision(9);
        velocity << "|v:" << motion.scale << "," << motion.framesPast << ",";
        key += velocity.str();
        AppendDigest(schema.getVelocitiesProperty(), first, &key);
    }
    return key;
}

} // namespace

std::string MeshOverrideText(const MeshInputs& inputs, const ProcArgs& args)
{
    Json::Value overrides;
    if (args.hasAttributes)
    {
        for (const std::string& key : ShapeNameMatches(inputs.nodeName, args.attributeKeys, inputs.tags))
        {
            const Json::Value& entry = JsonMember(args.attributes, key);
            for (const std::string& member : JsonMemberNames(entry))
                if (IsMeshOverrideParameter(member))
                    overrides[member] = entry[member];
        }
    }
    if (AtNode* displacement = FindDisplacement(inputs.fullName, inputs.tags, args))
        overrides["disp_shader"] = AiNodeGetName(displacement);
    return "@" + JsonFastText(overrides);
}

std::string PolyMeshCacheKey(const IPolyMesh& mesh, const MeshInputs& inputs, const ProcArgs& args)
{
    return MeshCacheKey("mesh", mesh, inputs, args);
}

std::string SubDCacheKey(const ISubD& subd, const MeshInputs& inputs, const ProcArgs& args)
{
    return MeshCacheKey("subd", subd, inputs, args);
}
