#include "MaterialWriter.h"

#include <LogIndent.h>

#include <exception>
#include <map>

namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

namespace
{

// The root is inserted separately, so a shader without links still gives a network of one node.
AtNodeSet RootNetwork(AtNode* root)
{
    AtNodeSet network;
    network.insert(root);
    CollectUpstreamNodes(root, network);
    return network;
}

// Gives -1 when the parameter has no default array, so the caller can pass the result on without a
// null check.
int DefaultElementType(const AtParamEntry* param)
{
    const AtParamValue* def = AiParamGetDefault(param);
    return def && def->ARRAY ? static_cast<int>(def->ARRAY->type) : -1;
}

void WriteNodeParameters(AtNode* node, Mat::OMaterial material, const std::string& nodeName,
                         const std::string& rootName)
{
    AtParamIterator* it = AiNodeEntryGetParamIterator(AiNodeGetNodeEntry(node));
    try
    {
        while (!AiParamIteratorFinished(it))
        {
            const AtParamEntry* param = AiParamIteratorGetNext(it);
            const std::string paramName = SafeString(AiParamGetName(param));
            const int type = AiParamGetType(param);
            if (type == AI_TYPE_ARRAY)
            {
                AtArray* array = AiNodeGetArray(node, paramName.c_str());
                ExportArrayParameter(paramName, array, material, nodeName, DefaultElementType(param));
                // A null array counts as empty, which skips the link loop.
                const unsigned int count = array ? array->nelements : 0;
                for (unsigned int i = 0; i < count; ++i)
                    ExportArrayElementLinks(node, paramName, array, i, material, nodeName, rootName);
            }
            else
            {
                ExportParameter(node, type, material, nodeName, paramName, rootName);
            }
        }
    }
    catch (...)
    {
        // No destructor frees the iterator, so it must be destroyed here too before the exception
        // travels on to WriteRootMaterial.
        AiParamIteratorDestroy(it);
        throw;
    }
    AiParamIteratorDestroy(it);
}

// The first parameter of the node's type whose name cannot name a property
// (empty, or holding a "/"); empty when there is none.
std::string UnstorableParameter(AtNode* node)
{
    std::string bad;
    AtParamIterator* it = AiNodeEntryGetParamIterator(AiNodeGetNodeEntry(node));
    while (bad.empty() && !AiParamIteratorFinished(it))
    {
        const std::string name = SafeString(AiParamGetName(AiParamIteratorGetNext(it)));
        // An empty name is reported as "(no name)", because an empty result means that no bad
        // parameter was found.
        if (name.empty() || name.find('/') != std::string::npos)
            bad = name.empty() ? std::string("(no name)") : name;
    }
    AiParamIteratorDestroy(it);
    return bad;
}

} // namespace

std::string NetworkNameProblem(AtNode* root, const AtNodeSet& network)
{
    const std::string rootName = SafeString(AiNodeGetName(root));
    if (rootName.empty())
        return "a root shader without a name cannot name a material";
    // Alembic uses "/" to separate the levels of an object path, so it cannot be part of a name.
    if (rootName.find('/') != std::string::npos)
        return "the material name \"" + rootName + "\" holds a \"/\"";

    std::map<std::string, std::string> owners; // network node name -> Arnold node name
    for (AtNode* node : network)
    {
        const std::string name = SafeString(AiNodeGetName(node));
        const std::string networkName = NetworkNodeName(rootName, name);
        if (networkName.find('/') != std::string::npos)
            return "the network node name \"" + networkName + "\" of node \"" + name + "\" holds a \"/\"";
        // emplace changes nothing when the name is taken, and inserted.first then leads to the
        // earlier node for the message. Nodes n.x and n_x below the root clash, for example, would
        // both become clash:n_x.
        auto inserted = owners.emplace(networkName, name);
        if (!inserted.second)
            return "nodes \"" + inserted.first->second + "\" and \"" + name + "\" share the network node name \"" +
                   networkName + "\"";
        const std::string badParameter = UnstorableParameter(node);
        if (!badParameter.empty())
            return "node \"" + name + "\" has the parameter \"" + badParameter +
                   "\", which cannot name a property";
    }
    return std::string();
}

bool WriteRootMaterial(AtNode* root, Abc::OObject materials)
{
    const std::string rootName = SafeString(AiNodeGetName(root));
    AiMsgInfo("[EXPORT] Creating container : %s", rootName.c_str());

    const AtNodeSet network = RootNetwork(root);
    const std::string problem = NetworkNameProblem(root, network);
    if (!problem.empty())
    {
        AiMsgError("[EXPORT] Cannot export the shader network of %s: %s", rootName.c_str(), problem.c_str());
        return false;
    }

    const LogIndent indent;
    bool ok = true;
    try
    {
        Mat::OMaterial material(materials, rootName);
        for (AtNode* node : network)
        {
            const std::string nodeName = NetworkNodeName(rootName, SafeString(AiNodeGetName(node)));
            AiMsgInfo("[EXPORTING %s] Added node : %s", rootName.c_str(), nodeName.c_str());
            material.getSchema().addNetworkNode(nodeName, "arnold",
                                                SafeString(AiNodeEntryGetName(AiNodeGetNodeEntry(node))));
            if (node == root)
            {
                AiMsgInfo("[EXPORTING %s] Root node is : %s", rootName.c_str(), nodeName.c_str());
                material.getSchema().setNetworkTerminal("arnold", "surface", nodeName, "out");
            }
            WriteNodeParameters(node, material, nodeName, rootName);
        }
    }
    catch (const std::exception& e)
    {
        AiMsgError("[EXPORT] Cannot export the shader network of %s: %s", rootName.c_str(), e.what());
        ok = false;
    }
    catch (...)
    {
        AiMsgError("[EXPORT] Cannot export the shader network of %s: unknown error", rootName.c_str());
        ok = false;
    }
    return ok;
}
