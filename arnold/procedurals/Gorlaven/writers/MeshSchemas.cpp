#include "writers/MeshSchemas.h"

#include "callbacks/ProcArgs.h"
#include "overrides/ShapeMatching.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <vector>

using namespace Alembic::AbcGeom;

bool IsMeshOverrideParameter(const std::string& name)
{
    static const char* const names[] = {"smoothing",         "subdiv_iterations",   "subdiv_type",
                                        "subdiv_adaptive_metric", "subdiv_uv_smoothing", "subdiv_pixel_error",
                                        "disp_height",       "disp_padding",        "disp_zero_value",
                                        "disp_autobump",     "sss_setname",         "invert_normals"};
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

VelocityMotion ChooseVelocityMotion(bool hasVelocities, const Alembic::Abc::TimeSamplingPtr& timeSampling,
                                    size_t numSamples, const std::string& nodeName, const TagList& tags,
                                    const ProcArgs& args, const SampleTimeSet& times)
{
    VelocityMotion motion;
    if (times.size() != 1 || args.shutterOpen == args.shutterClose || !hasVelocities)
        return motion;
    motion.used = true;
    motion.scale = static_cast<float>(1.0 / args.fps);
    if (args.hasAttributes)
    {
        for (const std::string& key : ShapeNameMatches(nodeName, args.attributeKeys, tags))
        {
            const Json::Value& entry = JsonMember(args.attributes, key);
            double multiplier = 0.0;
            if (JsonHasMember(entry, "velocity_multiplier") &&
                JsonToNumber(JsonMember(entry, "velocity_multiplier"), multiplier))
                motion.scale = static_cast<float>(motion.scale * multiplier);
        }
    }
    if (args.proceduralNode && AiNodeLookUpUserParameter(args.proceduralNode, "scaleVelocity"))
        motion.scale *= AiNodeGetFlt(args.proceduralNode, "scaleVelocity");
    const double t = *times.begin();
    double stored = t;
    if (timeSampling && numSamples)
        stored = timeSampling->getFloorIndex(t, static_cast<Alembic::Abc::index_t>(numSamples)).second;
    motion.framesPast = static_cast<float>((FrameTime(args) - stored) * args.fps);
    return motion;
}

IPolyMesh UvArchiveMesh(const std::string& fullName, const ProcArgs& args)
{
    if (!args.hasUvArchive || !args.uvArchiveTop.valid())
        return IPolyMesh();
    std::vector<std::string> tokens;
    TokenizePath(fullName, &tokens);
    Alembic::Abc::IObject current = args.uvArchiveTop;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        if (current.getChildHeader(tokens[i]))
            current = current.getChild(tokens[i]);
        else if (i + 1 == tokens.size() && current.getChildHeader(tokens[i] + "Deformed"))
            current = current.getChild(tokens[i] + "Deformed");
        else
            return IPolyMesh();
    }
    if (!current.valid() || !IPolyMesh::matches(current.getMetaData(), kStrictMatching))
        return IPolyMesh();
    IPolyMesh mesh(current, kWrapExisting);
    if (!mesh.valid() || !mesh.getSchema().valid())
        return IPolyMesh();
    return mesh;
}
