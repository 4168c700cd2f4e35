#include "writers/WriteInstance.h"

#include "writers/ArbGeomParams.h"
#include "writers/MeshSchemas.h"
#include "writers/NodeParameters.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/ProceduralUserParams.h"
#include "overrides/ShaderAssignment.h"
#include "overrides/ShapeMatching.h"
#include "overrides/WriteOverrides.h"
#include "writers/WriteTransform.h"

#include <vector>

using namespace Alembic::AbcGeom;

AtNode* CreateShapeInstance(const std::string& nodeName, const std::string& fullName, AtNode* source,
                            const ICompoundProperty& arbGeomParams, const ISampleSelector& floor,
                            const MatrixSampleMap* xformSamples, const TagList& tags, const ProcArgs& args)
{
    AtNode* instance = AiNode("ginstance");
    if (!instance)
        return nullptr;
    AiNodeSetStr(instance, "name", nodeName.c_str());
    AiNodeSetPtr(instance, "node", source);
    AiNodeSetBool(instance, "inherit_xform", false);
    AiNodeSetByte(instance, "visibility",
                  args.proceduralNode ? AiNodeGetByte(args.proceduralNode, "visibility") : AtByte(255));
    SetNodeTransform(instance, xformSamples, args);
    AddArbitraryGeomParams(arbGeomParams, floor, instance);
    CopyProceduralUserParams(args.proceduralNode, instance);
    if (args.hasAttributes)
        ApplyOverrides(fullName, instance, tags, args);
    return instance;
}

namespace
{

// One shader per face set name, matched by the face set's own path; a face
// set that nothing is assigned to gets a new "utility" node of that name.
template <class SCHEMA>
void AssignFaceSetShaders(const SCHEMA& schema, const std::vector<std::string>& names, const std::string& fullName,
                          AtNode* instance, const TagList& tags, ProcArgs& args)
{
    AtArray* shaders = AiArrayAllocate(static_cast<AtUInt32>(names.size()), 1, AI_TYPE_NODE);
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (!schema.hasFaceSet(names[i]))
            continue;
        AiMsgDebug("Faceset %s on %s", names[i].c_str(), fullName.c_str());
        const std::string path = fullName + "/" + names[i];
        AtNode* shader = FindShader(path, tags, args);
        if (!shader)
        {
            shader = AiNode("utility");
            if (shader)
            {
                AiNodeSetStr(shader, "name", path.c_str());
                if (args.nodeCollector)
                    args.nodeCollector->AddNode(shader);
            }
        }
        AiArraySetPtr(shaders, static_cast<AtUInt32>(i), shader);
    }
    AiNodeSetArray(instance, "shader", shaders);
}

template <class SCHEMA_OBJECT>
AtNode* InstanceMesh(const SCHEMA_OBJECT& object, const MeshInputs& inputs, ProcArgs& args,
                     const MatrixSampleMap* xformSamples, AtNode* source)
{
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    const std::string& fullName = inputs.fullName;
    const TagList& tags = inputs.tags;
    AtNode* instance = CreateShapeInstance(inputs.nodeName, fullName, source, schema.getArbGeomParams(), inputs.floor,
                                           xformSamples, tags, args);
    if (!instance)
        return nullptr;
    if (HasParameter(instance, "shader"))
    {
        std::vector<std::string> names;
        schema.getFaceSetNames(names);
        if (names.empty())
            AssignShader(fullName, instance, tags, args);
        else
            AssignFaceSetShaders(schema, names, fullName, instance, tags, args);
    }
    if (args.nodeCollector)
        args.nodeCollector->AddNode(instance);
    return instance;
}

} // namespace

AtNode* InstancePolyMesh(const IPolyMesh& mesh, const MeshInputs& inputs, ProcArgs& args,
                         const MatrixSampleMap* xformSamples, AtNode* source)
{
    return InstanceMesh(mesh, inputs, args, xformSamples, source);
}

AtNode* InstanceSubD(const ISubD& subd, const MeshInputs& inputs, ProcArgs& args, const MatrixSampleMap* xformSamples,
                     AtNode* source)
{
    return InstanceMesh(subd, inputs, args, xformSamples, source);
}
