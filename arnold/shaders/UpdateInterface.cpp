/*
 * Walks the interface mappings stored with the node's material and carries matching user
 * parameters over to the network nodes that the build recorded. The type of the user parameter
 * picks the path: a NODE value becomes a link through LinkUserNode, which refuses cycles, while
 * other types go to CopyUserParameter together with the stored property's header, which selects
 * the conversion. A mapping whose network node, property or user parameter cannot be found is
 * passed over without a message.
 */
#include "UpdateInterface.h"

#include "CopyUserParameter.h"
#include "NodeStrings.h"
#include "TindralNodeData.h"
#include "UpstreamSearch.h"
#include "tindralutils.h"

#include <ai.h>

#include <string>
#include <vector>

namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

namespace
{

void LinkUserNode(AtNode* node, const std::string& interfaceName, AtNode* networkNode, const std::string& parameter)
{
    AtNode* source = static_cast<AtNode*>(AiNodeGetPtr(node, interfaceName.c_str()));
    if (!source)
    {
        AiMsgDebug("shader is not linked %s", parameter.c_str());
        return;
    }
    AtNode* current = AiNodeGetLink(networkNode, parameter.c_str());
    if (current == source)
        return;
    // The new link would make networkNode read source, so it closes a cycle exactly when source
    // already reads networkNode or is the same node. The old link is still in place at this point
    // and survives a refusal.
    if (IsUpstream(networkNode, source))
    {
        AiMsgWarning("[Tindral] %s: linking %s into %s.%s would close a cycle, user parameter %s skipped",
                     NodeName(node).c_str(), NodeName(source).c_str(), NodeName(networkNode).c_str(), parameter.c_str(),
                     interfaceName.c_str());
        return;
    }
    if (current)
        AiNodeUnlink(networkNode, parameter.c_str());
    AiNodeLink(source, parameter.c_str(), networkNode);
}

} // namespace

void UpdateInterface(AtNode* node, TindralNodeData& data)
{
    if (!data.material.valid())
        return;
    Mat::IMaterialSchema& schema = data.material.getSchema();
    std::vector<std::string> names;
    schema.getNetworkInterfaceParameterMappingNames(names);

    for (const std::string& interfaceName : names)
    {
        std::string networkName, parameter;
        if (!schema.getNetworkInterfaceParameterMapping(interfaceName, networkName, parameter))
            continue;

        Mat::IMaterialSchema::NetworkNode networkNode = schema.getNetworkNode(networkName);
        if (!networkNode.valid())
            continue;
        // The lookup uses the node's name inside the archive, which is the key of the map, not the
        // name of the Arnold node.
        std::map<std::string, AtNode*>::const_iterator built = data.nodes.find(networkName);
        if (built == data.nodes.end())
            continue;
        Abc::ICompoundProperty parameters = networkNode.getParameters();
        if (!parameters.valid() || parameters.getNumProperties() == 0)
            continue;
        const Alembic::AbcCoreAbstract::PropertyHeader* header = parameters.getPropertyHeader(parameter);
        if (!header)
            continue;

        const AtUserParamEntry* user = AiNodeLookUpUserParameter(node, interfaceName.c_str());
        if (!user)
            continue;
        if (AiUserParamGetType(user) == AI_TYPE_NODE)
            LinkUserNode(node, interfaceName, built->second, parameter);
        else
            CopyUserParameter(node, interfaceName, *header, built->second, EmptyStringMap);
    }
}
