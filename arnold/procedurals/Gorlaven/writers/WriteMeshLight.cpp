#include "writers/ShapeWriters.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ShapeMatching.h"
#include "overrides/WriteOverrides.h"
#include "writers/ArbGeomParams.h"
#include "writers/ProceduralUserParams.h"

#include <JsonUtils.h>

using namespace Alembic::AbcGeom;

bool IsMeshLight(const MeshInputs& inputs, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return false;
    for (const std::string& key : ObjectKeyMatches(inputs.fullName, args.attributeKeys, inputs.tags))
    {
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "convert_to_mesh_light"))
            return JsonTruth(JsonMember(entry, "convert_to_mesh_light"));
    }
    return false;
}

void CreateMeshLight(const IPolyMesh& mesh, const MeshInputs& inputs, ProcArgs& args, AtNode* instance)
{
    if (!instance)
    {
        AiMsgWarning("[ABC] %s has no mesh instance; its mesh light is not emitted", inputs.fullName.c_str());
        return;
    }
    AtNode* light = AiNode("mesh_light");
    if (!light)
        return;
    const std::string name = inputs.nodeName + ":Meshlight";
    AiNodeSetStr(light, "name", name.c_str());
    AiNodeSetPtr(light, "mesh", instance);
    if (args.hasAttributes)
        ApplyOverrides(inputs.fullName, light, inputs.tags, args);
    AddArbitraryGeomParams(mesh.getSchema().getArbGeomParams(), inputs.floor, light);
    CopyProceduralUserParams(args.proceduralNode, light);
    if (args.nodeCollector)
        args.nodeCollector->AddNode(light);
}
