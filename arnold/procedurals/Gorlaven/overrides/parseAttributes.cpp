#include "overrides/parseAttributes.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <LinkGraph.h>
#include <NodeArrayInputs.h>
#include <tindralutils.h>

#include <Alembic/AbcMaterial/All.h>

#include <map>
#include <vector>

using Alembic::AbcMaterial::IMaterial;
using Alembic::AbcMaterial::IMaterialSchema;

namespace
{

typedef std::map<std::string, AtNode*> NodeTable;

std::string TargetOf(IMaterialSchema::NetworkNode& node)
{
    std::string target = "<undefined>";
    node.getTarget(target);
    return target;
}

AtNode* Built(const NodeTable& nodes, const std::string& name)
{
    const auto found = nodes.find(name);
    return found == nodes.end() ? nullptr : found->second;
}

void SetParameters(IMaterialSchema::NetworkNode& networkNode, AtNode* node, const ProcArgs& args)
{
    Alembic::Abc::ICompoundProperty parameters = networkNode.getParameters();
    if (!parameters.valid())
        return;
    for (size_t i = 0; i < parameters.getNumProperties(); ++i)
    {
        const Alembic::Abc::PropertyHeader& header = parameters.getPropertyHeader(i);
        if (header.getName() == "name")
            continue;
        if (header.isArray())
            SetArrayParameter(parameters, header, node, args.pathRemapping);
        else
            SetParameterValue(parameters, header, node, args.pathRemapping);
    }
}

void CreateNodes(IMaterialSchema& schema, const std::string& name, ProcArgs* args, NodeTable* nodes)
{
    for (size_t i = 0; i < schema.getNumNetworkNodes(); ++i)
    {
        IMaterialSchema::NetworkNode networkNode = schema.getNetworkNode(i);
        if (!networkNode.valid() || TargetOf(networkNode) != "arnold")
            continue;
        std::string type = "<undefined>";
        networkNode.getNodeType(type);
        const std::string nodeName = networkNode.getName();
        // The archive names the types to create: only shader types are built,
        // so a material can never make the renderer create a procedural (and
        // load the library it names) or any other kind of node.
        const AtNodeEntry* entry = AiNodeEntryLookUp(type.c_str());
        if (!entry)
        {
            AiMsgDebug("[ABC] Unknown node type %s for %s, node skipped", type.c_str(), nodeName.c_str());
            continue;
        }
        if (AiNodeEntryGetType(entry) != AI_NODE_SHADER)
        {
            AiMsgWarning("[ABC] Node type %s of %s is not a shader type, node skipped", type.c_str(),
                         nodeName.c_str());
            continue;
        }
        AiMsgDebug("Creating %s node named %s", type.c_str(), nodeName.c_str());
        AtNode* node = AiNode(type.c_str());
        if (!node)
        {
            AiMsgWarning("[ABC] Cannot create a node of type %s for %s", type.c_str(), nodeName.c_str());
            continue;
        }
        AiNodeSetStr(node, "name", (name + "_" + nodeName).c_str());
        (*nodes)[nodeName] = node;
        if (args->nodeCollector)
            args->nodeCollector->AddNode(node);
        SetParameters(networkNode, node, *args);
    }
}

// An input "param[i]" into a NODE array parameter of node: the connected node
// goes to element i of that array.
bool TakeArrayInput(AtNode* node, const std::string& input, AtNode* source, NodeArrayInputs* inputs)
{
    std::string parameter;
    unsigned long index = 0;
    switch (ParseNodeArrayElement(node, input, &parameter, &index))
    {
    case NodeArrayElement::None:
        return false;
    case NodeArrayElement::OutOfRange:
        AiMsgWarning("[ABC] Ignoring the input %s of %s: index too large", input.c_str(), AiNodeGetName(node));
        return true;
    case NodeArrayElement::Element:
        break;
    }
    AddNodeArrayInput(inputs, parameter, index, source);
    return true;
}

void ConnectNode(IMaterialSchema::NetworkNode& networkNode, AtNode* node, const NodeTable& nodes,
                 const std::string& shaderName, LinkGraph* graph)
{
    const size_t count = networkNode.getNumConnections();
    if (count == 0)
        return;
    AiMsgDebug("linking nodes");
    const std::string nodeName = networkNode.getName();
    NodeArrayInputs arrayInputs;
    for (size_t c = 0; c < count; ++c)
    {
        std::string input, connectedNode, connectedOutput;
        if (!networkNode.getConnection(c, input, connectedNode, connectedOutput))
            continue;
        AtNode* source = Built(nodes, connectedNode);
        if (source && graph->ClosesCycle(source, node))
        {
            AiMsgWarning("[ABC] %s: linking %s into %s.%s would close a cycle, connection skipped",
                         shaderName.c_str(), connectedNode.c_str(), nodeName.c_str(), input.c_str());
            continue;
        }
        if (TakeArrayInput(node, input, source, &arrayInputs))
        {
            if (source)
                graph->Add(source, node);
            continue;
        }
        if (!source)
        {
            AiMsgDebug("[ABC] Not linking %s.%s: %s was not built", nodeName.c_str(), input.c_str(),
                       connectedNode.c_str());
            continue;
        }
        if (!connectedOutput.empty())
        {
            AiMsgDebug("Linking %s.%s to %s.%s", connectedNode.c_str(), connectedOutput.c_str(),
                       nodeName.c_str(), input.c_str());
            AiNodeLinkOutput(source, connectedOutput.c_str(), node, input.c_str());
        }
        else
        {
            AiMsgDebug("Linking %s to %s.%s", connectedNode.c_str(), nodeName.c_str(), input.c_str());
            AiNodeLink(source, input.c_str(), node);
        }
        graph->Add(source, node);
    }
    SetNodeArrayInputs(node, arrayInputs);
}

} // namespace

AtNode* parseAttributes(Alembic::Abc::IObject material, const std::string& name, ProcArgs* args)
{
    IMaterial typed(material, Alembic::Abc::kWrapExisting);
    IMaterialSchema& schema = typed.getSchema();

    NodeTable nodes;
    CreateNodes(schema, name, args, &nodes);

    LinkGraph graph;
    for (size_t i = 0; i < schema.getNumNetworkNodes(); ++i)
    {
        IMaterialSchema::NetworkNode networkNode = schema.getNetworkNode(i);
        if (!networkNode.valid() || TargetOf(networkNode) != "arnold")
            continue;
        if (AtNode* node = Built(nodes, networkNode.getName()))
            ConnectNode(networkNode, node, nodes, name, &graph);
    }

    std::string terminal = "<undefined>", output = "<undefined>";
    if (!schema.getNetworkTerminal("arnold", "surface", terminal, output))
        return nullptr;
    AtNode* shader = Built(nodes, terminal);
    if (shader)
        AiNodeSetStr(shader, "name", name.c_str());
    return shader;
}
