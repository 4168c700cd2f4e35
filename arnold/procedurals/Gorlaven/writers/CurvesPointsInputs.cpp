#include "writers/CurvesPointsInputs.h"

#include "caches/NodeCollector.h"
#include "caches/PropertyDigests.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ReadOverrides.h"
#include "overrides/ShaderAssignment.h"
#include "overrides/JsonToParameter.h"
#include "overrides/ShapeMatching.h"
#include "writers/NodeParameters.h"
#include "writers/WriteInstance.h"
#include "writers/WriteTransform.h"

#include <HashString.h>
#include <JsonUtils.h>

#include <sstream>

using namespace Alembic::AbcGeom;

namespace
{

const char* const kNodeOverrides[] = {"mode", "min_pixel_width", "step_size", "invert_normals"};

std::vector<std::string> ApplyingKeys(const std::string& nodeName, const TagList& tags, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return std::vector<std::string>();
    return ShapeNameMatches(nodeName, args.attributeKeys, tags);
}

} // namespace

RadiusInputs ReadRadiusInputs(const std::string& nodeName, const TagList& tags, const ProcArgs& args,
                              const char* factorParam)
{
    RadiusInputs inputs;
    const AtNode* holder = args.proceduralNode;
    if (holder)
    {
        const AtUserParamEntry* entry = AiNodeLookUpUserParameter(holder, factorParam);
        if (entry && AiUserParamGetType(entry) == AI_TYPE_FLOAT)
            inputs.factor = AiNodeGetFlt(holder, factorParam);
    }
    for (const std::string& key : ApplyingKeys(nodeName, tags, args))
    {
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "radius_attribute"))
        {
            std::string property;
            if (JsonToText(JsonMember(entry, "radius_attribute"), property))
                inputs.property = property;
            else
                AiMsgWarning("[ABC] %s: \"radius_attribute\" of \"%s\" is no text; it is ignored", nodeName.c_str(),
                             key.c_str());
        }
        if (JsonHasMember(entry, "radius_multiplier"))
        {
            double multiplier = 0.0;
            if (JsonToNumber(JsonMember(entry, "radius_multiplier"), multiplier))
                inputs.factor = static_cast<float>(inputs.factor * multiplier);
            else
                AiMsgWarning("[ABC] %s: \"radius_multiplier\" of \"%s\" is no number; it is ignored",
                             nodeName.c_str(), key.c_str());
        }
    }
    for (const std::string& key : ApplyingKeys(nodeName, tags, args))
    {
        // Read where velocity motion is chosen; only its kind is checked here.
        double multiplier = 0.0;
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "velocity_multiplier") &&
            !JsonToNumber(JsonMember(entry, "velocity_multiplier"), multiplier))
            AiMsgWarning("[ABC] %s: \"velocity_multiplier\" of \"%s\" is no number; it is ignored",
                         nodeName.c_str(), key.c_str());
    }
    std::string property;
    if (GetUserString(holder, "radiusProperty", &property))
        inputs.property = property;
    return inputs;
}

void ApplyNodeOverrides(const std::string& nodeName, const TagList& tags, const ProcArgs& args, AtNode* node)
{
    const AtNodeEntry* nodeEntry = AiNodeGetNodeEntry(node);
    for (const std::string& key : ApplyingKeys(nodeName, tags, args))
    {
        const Json::Value& entry = JsonMember(args.attributes, key);
        for (const char* name : kNodeOverrides)
        {
            if (!JsonHasMember(entry, name))
                continue;
            const AtParamEntry* param = AiNodeEntryLookUpParameter(nodeEntry, name);
            if (!param)
                continue;
            SetParameterFromJson(node, name, param, JsonMember(entry, name), nodeName);
        }
    }
}

std::string NodeOverrideText(const std::string& nodeName, const TagList& tags, const ProcArgs& args)
{
    Json::Value overrides;
    for (const std::string& key : ApplyingKeys(nodeName, tags, args))
    {
        const Json::Value& entry = JsonMember(args.attributes, key);
        for (const char* name : kNodeOverrides)
            if (JsonHasMember(entry, name))
                overrides[name] = JsonMember(entry, name);
    }
    return "@" + JsonFastText(overrides);
}

std::vector<float> ReadWidths(const IFloatGeomParam& widths, const ICompoundProperty& arbGeomParams,
                              const std::string& property, const ISampleSelector& selector)
{
    IFloatGeomParam source;
    if (widths.valid())
        source = widths;
    else if (arbGeomParams.valid() && !property.empty())
    {
        const Alembic::AbcCoreAbstract::PropertyHeader* header = arbGeomParams.getPropertyHeader(property);
        if (header && IFloatGeomParam::matches(*header, kStrictMatching))
            source = IFloatGeomParam(arbGeomParams, property);
    }
    std::vector<float> values;
    if (!source.valid() || source.getNumSamples() == 0)
        return values;
    const IFloatGeomParam::sample_type sample = source.getExpandedValue(selector);
    if (sample.valid())
        values.assign(sample.getVals()->get(), sample.getVals()->get() + sample.getVals()->size());
    return values;
}

void VelocityKeys(const Alembic::Abc::P3fArraySample& positions, const Alembic::Abc::V3fArraySamplePtr& velocities,
                  const VelocityMotion& motion, std::vector<float>* firstKey, std::vector<float>* secondKey)
{
    const size_t withVelocity = velocities ? std::min(velocities->size(), positions.size()) : 0;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        const V3f& p = positions[i];
        V3f step(0.0f, 0.0f, 0.0f);
        if (i < withVelocity)
            step = (*velocities)[i] * motion.scale;
        const V3f first = p + step * motion.framesPast;
        const V3f second = p + step * (1.0f + motion.framesPast);
        firstKey->insert(firstKey->end(), {first.x, first.y, first.z});
        secondKey->insert(secondKey->end(), {second.x, second.y, second.z});
    }
}

std::string CurvesPointsKey(const char* kind, const Alembic::Abc::IArrayProperty& positions,
                            const std::vector<Alembic::Abc::IArrayProperty>& others, const std::string& nodeName,
                            const TagList& tags, const ProcArgs& args, const SampleTimeSet& times,
                            const RadiusInputs& radius, const VelocityMotion& motion,
                            const ICompoundProperty& arbGeomParams, const ISampleSelector& floor,
                            const std::string& extra)
{
    std::string key;
    for (double t : times)
    {
        std::ostringstream time;
        time << RelativeSampleTime(args, t);
        key += time.str() + ":";
        AppendDigest(positions, ISampleSelector(t, ISampleSelector::kNearIndex), &key);
        key += ":";
    }
    key += "@" + HashStringHex(NodeOverrideText(nodeName, tags, args));

    std::ostringstream inputs;
    inputs.precision(9);
    inputs << "|" << kind << "|r:" << radius.factor << "," << radius.property.size() << ":" << radius.property
           << "|" << extra;
    if (motion.used)
        inputs << "|v:" << motion.scale << "," << motion.framesPast;
    key += inputs.str() + "|d:";
    for (const Alembic::Abc::IArrayProperty& other : others)
    {
        AppendDigest(other, floor, &key);
        key += ",";
    }
    key += "|arb:";
    if (arbGeomParams.valid())
    {
        for (size_t i = 0; i < arbGeomParams.getNumProperties(); ++i)
            AppendParamDigests(arbGeomParams, arbGeomParams.getPropertyHeader(i), floor, &key);
    }
    return key;
}

void PlaceCurvesPointsInstance(const std::string& nodeName, const std::string& fullName, AtNode* source,
                               const Alembic::Abc::ICompoundProperty& arbGeomParams,
                               const Alembic::Abc::ISampleSelector& floor, const MatrixSampleMap* xformSamples,
                               const TagList& tags, ProcArgs& args)
{
    AtNode* instance = CreateShapeInstance(nodeName, fullName, source, arbGeomParams, floor, xformSamples, tags, args);
    if (!instance)
        return;
    if (HasParameter(instance, "shader"))
        AssignShader(fullName, instance, tags, args);
    if (args.nodeCollector)
        args.nodeCollector->AddNode(instance);
}
