#include "writers/ShapeWriters.h"
#include "writers/WriteLights.h"

#include "writers/ArbGeomParams.h"
#include "writers/BlackbodyColor.h"
#include "walk/CollectTags.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/ProceduralUserParams.h"
#include "overrides/ShapeMatching.h"
#include "overrides/WriteOverrides.h"
#include "writers/WriteTransform.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <cmath>

using namespace Alembic::AbcGeom;

namespace
{

// The first value of a constant (or unknown-scope) typed parameter of the
// light's arbitrary parameters, read at the first sample. False when it is
// missing, of another kind or scope, or its sample is empty.
template <class GEOM_PARAM>
bool FirstConstantValue(const ICompoundProperty& arbGeomParams, const std::string& name,
                        typename GEOM_PARAM::value_type* value)
{
    if (!arbGeomParams.valid())
        return false;
    const Alembic::AbcCoreAbstract::PropertyHeader* header = arbGeomParams.getPropertyHeader(name);
    if (!header || !GEOM_PARAM::matches(*header, kStrictMatching))
        return false;
    GEOM_PARAM param(arbGeomParams, name);
    if (!param.valid() || param.getNumSamples() == 0)
        return false;
    const GeometryScope scope = param.getScope();
    if (scope != kConstantScope && scope != kUnknownScope)
        return false;
    const typename GEOM_PARAM::sample_type sample =
        param.getExpandedValue(ISampleSelector(static_cast<Alembic::Abc::index_t>(0)));
    if (!sample.valid() || sample.getVals()->size() == 0)
        return false;
    *value = (*sample.getVals())[0];
    return true;
}

// The floor sample at the frame; the first sample when the schema has no
// time sampling or no samples.
ISampleSelector LightSelector(const ILightSchema& schema, const ProcArgs& args)
{
    const Alembic::Abc::TimeSamplingPtr timeSampling = schema.getTimeSampling();
    const size_t numSamples = schema.getNumSamples();
    if (!timeSampling || numSamples == 0)
        return ISampleSelector(static_cast<Alembic::Abc::index_t>(0));
    return FloorSelector(timeSampling, numSamples, args);
}

// An override "intensity" written as a real number of 0 or less, on a key
// that applies to the light's node name.
bool SuppressedByOverrides(const std::string& nodeName, const TagList& tags, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return false;
    for (const std::string& key : ShapeNameMatches(nodeName, args.attributeKeys, tags))
    {
        const Json::Value& intensity = JsonMember(JsonMember(args.attributes, key), "intensity");
        if (GetJsonKind(intensity) == JsonKind::Real && intensity.asDouble() <= 0.0)
            return true;
    }
    return false;
}

void SetQuadVertices(AtNode* light)
{
    const AtPoint vertices[4] = {{1.0f, -1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    AiNodeSetArray(light, "vertices", AiArrayConvert(4, 1, AI_TYPE_POINT, vertices));
}

} // namespace

const char* LightNodeType(int lightType)
{
    static const char* const types[] = {"distant_light",     "point_light", "spot_light",    "quad_light",
                                        "photometric_light", "disk_light",  "cylinder_light"};
    if (lightType < 0 || lightType > 6)
        return nullptr;
    return types[lightType];
}

void ColorTemperatureOverride(const std::string& objectPath, const TagList& tags, const ProcArgs& args,
                              bool* useColorTemperature, float* colorTemperature)
{
    bool matched = false;
    size_t longest = 0;
    for (const std::string& key : args.attributeKeys)
    {
        bool taken = false;
        if (key.find('/') != std::string::npos)
        {
            if (PathContainsPath(objectPath, key))
            {
                matched = true;
                taken = key.size() > longest;
            }
        }
        else if (MatchPattern(objectPath, key))
        {
            matched = true;
            taken = key.size() > longest;
        }
        else if (!matched)
        {
            for (const std::string& tag : tags)
                if (tag == key)
                    taken = key.size() > longest;
        }
        if (!taken)
            continue;
        longest = key.size();
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "use_color_temperature"))
            *useColorTemperature = JsonTruth(JsonMember(entry, "use_color_temperature"));
        if (JsonHasMember(entry, "color_temperature"))
        {
            double temperature = 0.0;
            if (JsonToNumber(JsonMember(entry, "color_temperature"), temperature))
                *colorTemperature = static_cast<float>(temperature);
            else
                AiMsgWarning("[ABC] %s: \"color_temperature\" of \"%s\" is no number; it is ignored",
                             objectPath.c_str(), key.c_str());
        }
    }
}

float ExposureFromMatrix(float exposure, const ProcArgs& args)
{
    if (!args.proceduralNode)
        return exposure;
    AtMatrix matrix;
    AiNodeGetMatrix(args.proceduralNode, "matrix", matrix);
    const AtVector axis = {1.0f, 0.0f, 0.0f};
    AtVector scaled;
    AiM4VectorByMatrixMult(&scaled, matrix, &axis);
    const float length = std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y + scaled.z * scaled.z);
    if (!std::isfinite(length) || !(length > 0.0f))
        return exposure;
    return static_cast<float>(std::log(length * length) / std::log(2.0) + exposure);
}

void ProcessLight(ILight& light, ProcArgs& args, const MatrixSampleMap* xformSamples)
{
    if (!light.valid() || !light.getSchema().valid())
        return;
    const ILightSchema& schema = light.getSchema();
    const std::string objectPath = light.getFullName();
    const std::string name = args.nameprefix + objectPath;
    const ISampleSelector selector = LightSelector(schema, args);
    TagList tags;
    CollectTags(light, &tags, args);
    const ICompoundProperty arbGeomParams = schema.getArbGeomParams();

    float intensity = 0.0f;
    if (FirstConstantValue<IFloatGeomParam>(arbGeomParams, "intensity", &intensity) && intensity <= 0.0f)
        return;
    if (SuppressedByOverrides(name, tags, args))
        return;
    int32_t lightType = -1;
    if (!FirstConstantValue<IInt32GeomParam>(arbGeomParams, "light_type", &lightType))
        return;
    const char* type = LightNodeType(lightType);
    if (!type)
        return;
    AtNode* node = AiNode(type);
    if (!node)
    {
        AiMsgError("Failed to make %s node for %s", type, objectPath.c_str());
        return;
    }
    if (lightType == 3)
        SetQuadVertices(node);
    AiNodeSetStr(node, "name", name.c_str());

    AddArbitraryGeomParams(arbGeomParams, selector, node);
    CopyProceduralUserParams(args.proceduralNode, node);

    bool useColorTemperature = false;
    Alembic::Util::bool_t storedUse = false;
    if (FirstConstantValue<IBoolGeomParam>(arbGeomParams, "use_color_temperature", &storedUse))
        useColorTemperature = storedUse;
    float colorTemperature = 6500.0f;
    FirstConstantValue<IFloatGeomParam>(arbGeomParams, "color_temperature", &colorTemperature);
    ColorTemperatureOverride(objectPath, tags, args, &useColorTemperature, &colorTemperature);
    if (useColorTemperature)
    {
        AtRGB color;
        if (BlackbodyColor(colorTemperature, &color))
            AiNodeSetRGB(node, "color", color.r, color.g, color.b);
        else
            AiMsgWarning("[ABC] %s: colour temperature %g has no blackbody colour; \"color\" is left as it is",
                         objectPath.c_str(), colorTemperature);
    }

    if (args.hasAttributes)
        ApplyOverrides(objectPath, node, tags, args);
    SetNodeTransform(node, xformSamples, args);
    AiNodeSetFlt(node, "exposure", ExposureFromMatrix(AiNodeGetFlt(node, "exposure"), args));
    if (args.nodeCollector)
        args.nodeCollector->AddNode(node);
}
