#include "BuildNetwork.h"

#include "LinkGraph.h"
#include "NodeStrings.h"
#include "TindralNodeData.h"
#include "tindralutils.h"

#include <NodeArrayInputs.h>

#include <Alembic/AbcCoreFactory/All.h>
#include <ai.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

namespace
{

// Used both to filter the network nodes and to look up the terminal, so the two cannot drift
// apart.
const char* const kTarget = "arnold";

bool TargetsArnold(Mat::IMaterialSchema::NetworkNode& networkNode)
{
    // The placeholder stays when the node states no target, so such a node does not count as an
    // Arnold node.
    std::string target = "<undefined>";
    networkNode.getTarget(target);
    return target == kTarget;
}

// The node that a re-initialisation finds under the name it is about to give:
// reused when it has the same type, so that no second node of that name is
// made. A node of another type under that name is left alone.
AtNode* ReuseNamedNode(const std::string& nodeName, const AtNodeEntry* entry, bool& clash)
{
    // Null is returned both when the name is free and when it is taken by another type. The flag
    // tells the caller which, as only the first case allows a new node.
    clash = false;
    AtNode* existing = AiNodeLookUpByName(nodeName.c_str());
    if (!existing)
        return nullptr;
    if (AiNodeGetNodeEntry(existing) != entry)
    {
        clash = true;
        return nullptr;
    }
    // Puts the parameters back to their defaults, so that values from the previous build do not
    // survive where the archive no longer sets them. The name is set again afterwards because
    // later lookups depend on it.
    AiNodeReset(existing);
    AiNodeSetStr(existing, "name", nodeName.c_str());
    return existing;
}

// Creates the Arnold node of one network node, or reuses the one a previous
// initialisation made; only shader node types are created.
AtNode* CreateNetworkNode(AtNode* tindral, const std::string& networkName, const std::string& type)
{
    const AtNodeEntry* entry = AiNodeEntryLookUp(type.c_str());
    if (!entry)
    {
        AiMsgDebug("[Tindral] Unknown node type %s for %s, node skipped", type.c_str(), networkName.c_str());
        return nullptr;
    }
    if (AiNodeEntryGetType(entry) != AI_NODE_SHADER)
    {
        AiMsgWarning("[Tindral] %s: node type %s of %s is not a shader type, node skipped",
                     NodeName(tindral).c_str(), type.c_str(), networkName.c_str());
        return nullptr;
    }
    if (entry == AiNodeGetNodeEntry(tindral))
    {
        // A rebuilt network that holds a node of this very type would have it
        // rebuild a network in turn, without end when the library names
        // itself: such nodes are left out.
        AiMsgWarning("[Tindral] %s: %s is a %s node itself, node skipped", NodeName(tindral).c_str(),
                     networkName.c_str(), type.c_str());
        return nullptr;
    }
    // The name of the requesting node goes in front, so two of them can build the same material
    // side by side: "a" and "b" with a network node "noise" give "a_noise" and "b_noise".
    const std::string nodeName = NodeName(tindral) + "_" + networkName;
    bool clash = false;
    AtNode* created = ReuseNamedNode(nodeName, entry, clash);
    // Has to come before the test for null below, which would otherwise make a second node under a
    // name already in use.
    if (clash)
    {
        AiMsgWarning("[Tindral] A node named %s of another type than %s exists, node skipped",
                     nodeName.c_str(), type.c_str());
        return nullptr;
    }
    if (!created)
    {
        created = AiNode(type.c_str());
        if (!created)
            return nullptr;
        AiNodeSetStr(created, "name", nodeName.c_str());
    }
    return created;
}

// Copies the stored parameters onto the node, choosing the array or the single value setter by the
// property header. A network node without parameters keeps the defaults.
void SetNetworkParameters(Mat::IMaterialSchema::NetworkNode& networkNode, AtNode* created)
{
    Abc::ICompoundProperty parameters = networkNode.getParameters();
    if (!parameters.valid())
        return;
    for (size_t i = 0; i < parameters.getNumProperties(); ++i)
    {
        const Alembic::AbcCoreAbstract::PropertyHeader& header = parameters.getPropertyHeader(i);
        // A stored "name" would replace the one given at creation, and the next build would no
        // longer find the node to reuse.
        if (header.getName() == "name")
            continue;
        if (header.isArray())
            SetArrayParameter(parameters, header, created, EmptyStringMap);
        else
            SetParameterValue(parameters, header, created, EmptyStringMap);
    }
}

// Gives null for a name that was not built, which callers treat as a reason to skip the link.
AtNode* Lookup(const std::map<std::string, AtNode*>& nodes, const std::string& name)
{
    std::map<std::string, AtNode*>::const_iterator it = nodes.find(name);
    return it == nodes.end() ? nullptr : it->second;
}

// Makes the connections that lead into one network node; the connected nodes are the sources. Each
// connection is judged alone, so one that is skipped does not affect the next.
void LinkNetworkNode(AtNode* tindral, Mat::IMaterialSchema::NetworkNode& networkNode,
                     const std::map<std::string, AtNode*>& nodes, LinkGraph& graph)
{
    const size_t count = networkNode.getNumConnections();
    if (count == 0)
        return;
    AiMsgDebug("linking nodes");
    const std::string networkName = networkNode.getName();
    // Null when the first pass skipped this node. Each of its connections is then skipped in the
    // loop, and the debug line names this node as the one not built if the source exists.
    AtNode* target = Lookup(nodes, networkName);
    NodeArrayInputs arrayInputs;
    for (size_t j = 0; j < count; ++j)
    {
        std::string input, connectedNode, connectedOutput;
        if (!networkNode.getConnection(j, input, connectedNode, connectedOutput))
            continue;
        AiMsgDebug("Linking %s.%s to %s.%s", connectedNode.c_str(), connectedOutput.c_str(),
                   networkName.c_str(), input.c_str());
        AtNode* source = Lookup(nodes, connectedNode);
        if (!source || !target)
        {
            AiMsgDebug("[Tindral] %s.%s: %s was not built, connection skipped", networkName.c_str(),
                       input.c_str(), source ? networkName.c_str() : connectedNode.c_str());
            continue;
        }
        // Asked before the link is made, against the links recorded so far. If a feeds b already,
        // a connection from b into a is refused. The outcome therefore depends on the order of
        // connections: the one that comes first stays.
        if (graph.ClosesCycle(source, target))
        {
            AiMsgWarning("[Tindral] %s: linking %s into %s.%s would close a cycle, connection skipped",
                         NodeName(tindral).c_str(), connectedNode.c_str(), networkName.c_str(), input.c_str());
            continue;
        }
        std::string base;
        unsigned long index = 0;
        const NodeArrayElement element = ParseNodeArrayElement(target, input, &base, &index);
        if (element == NodeArrayElement::OutOfRange)
        {
            AiMsgWarning("[Tindral] %s: element index of %s.%s is beyond %lu, connection skipped",
                         NodeName(tindral).c_str(), networkName.c_str(), input.c_str(), kMaxNodeArrayElement);
            continue;
        }
        // Array elements are only gathered here and set together after the loop. The graph learns
        // of them at once, so that later cycle checks take them into account.
        if (element == NodeArrayElement::Element)
        {
            AddNodeArrayInput(&arrayInputs, base, index, source);
            graph.Add(source, target);
            continue;
        }
        // Without a named output the whole output of the source is linked; otherwise just the
        // named one.
        if (connectedOutput.empty())
            AiNodeLink(source, input.c_str(), target);
        else
            AiNodeLinkOutput(source, connectedOutput.c_str(), target, input.c_str());
        graph.Add(source, target);
    }
    SetNodeArrayInputs(target, arrayInputs);
}

// Does nothing if the material declares no surface terminal for Arnold. If the terminal node was
// skipped in the first pass, "shaderIn" is left as it is.
void LinkTerminal(AtNode* tindral, Mat::IMaterialSchema& schema, const std::map<std::string, AtNode*>& nodes)
{
    std::string terminalNode = "<undefined>";
    std::string terminalOutput = "<undefined>";
    if (!schema.getNetworkTerminal(kTarget, "surface", terminalNode, terminalOutput))
        return;
    AiMsgDebug("Linking %s.%s to root", terminalNode.c_str(), terminalOutput.c_str());
    AtNode* terminal = Lookup(nodes, terminalNode);
    if (!terminal)
    {
        AiMsgDebug("[Tindral] %s: terminal node %s was not built, nothing linked", NodeName(tindral).c_str(),
                   terminalNode.c_str());
        return;
    }
    AiNodeLink(terminal, "shaderIn", tindral);
}

} // namespace

void BuildNetwork(AtNode* node, TindralNodeData& data)
{
    const std::string file = StringParameter(node, "file");
    Alembic::AbcCoreFactory::IFactory factory;
    Abc::IArchive archive = factory.getArchive(file);
    if (!archive.valid())
    {
        AiMsgError("[Tindral] Cannot read file %s", file.c_str());
        return;
    }

    Abc::IObject top = archive.getTop();
    Abc::IObject library;
    if (top.valid() && top.getChildHeader("materials"))
        library = Abc::IObject(top, "materials");
    if (!library.valid())
    {
        AiMsgError("[Tindral] No material library found");
        return;
    }

    // A node that names no material, or one the archive does not hold as a
    // material, would shade its default red without a word: say why.
    const std::string shader = StringParameter(node, "shader");
    if (shader.empty())
    {
        AiMsgError("[Tindral] %s: no material name given", NodeName(node).c_str());
        return;
    }
    const Alembic::AbcCoreAbstract::ObjectHeader* materialHeader = library.getChildHeader(shader);
    if (!materialHeader)
    {
        AiMsgError("[Tindral] %s: no material %s in %s", NodeName(node).c_str(), shader.c_str(), file.c_str());
        return;
    }
    if (!Mat::IMaterial::matches(materialHeader->getMetaData(), Abc::kStrictMatching))
    {
        AiMsgError("[Tindral] %s: %s in %s is not a material", NodeName(node).c_str(), shader.c_str(), file.c_str());
        return;
    }

    data.material = Mat::IMaterial(library, shader);
    Mat::IMaterialSchema& schema = data.material.getSchema();

    const size_t count = schema.getNumNetworkNodes();
    for (size_t i = 0; i < count; ++i)
    {
        Mat::IMaterialSchema::NetworkNode networkNode = schema.getNetworkNode(i);
        if (!networkNode.valid() || !TargetsArnold(networkNode))
            continue;
        std::string type = "<undefined>";
        networkNode.getNodeType(type);
        const std::string networkName = networkNode.getName();
        AiMsgDebug("Creating %s node named %s", type.c_str(), networkName.c_str());
        AtNode* created = CreateNetworkNode(node, networkName, type);
        if (!created)
            continue;
        data.nodes[networkName] = created;
        SetNetworkParameters(networkNode, created);
    }

    LinkGraph graph;
    for (size_t i = 0; i < count; ++i)
    {
        Mat::IMaterialSchema::NetworkNode networkNode = schema.getNetworkNode(i);
        if (!networkNode.valid() || !TargetsArnold(networkNode))
            continue;
        LinkNetworkNode(node, networkNode, data.nodes, graph);
    }

    LinkTerminal(node, schema, data.nodes);
}
