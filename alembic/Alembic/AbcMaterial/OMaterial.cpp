#include <Alembic/AbcMaterial/OMaterial.h>
#include <Alembic/AbcMaterial/MaterialNames.h>

#include <iostream>
#include <map>
#include <utility>

// Brackets one call on the schema: under the throw policy an error (an
// invalid name, say) reaches the caller and leaves the schema usable;
// under the other policies the schema's error handler records it.
#define ALEMBIC_ABCMATERIAL_CALL_BEGIN(CONTEXT)       \
    do {                                              \
        const char *abcMaterialCallContext_ = CONTEXT; \
        try {

// Closes the blocks opened by the BEGIN macro, so the two must stand in the same member function.
// The bare throw passes on the original exception with its type intact.
#define ALEMBIC_ABCMATERIAL_CALL_END()                                                              \
        }                                                                                          \
        catch (std::exception & abcMaterialCallExc_)                                               \
        {                                                                                          \
            if (this->getErrorHandlerPolicy() == Abc::ErrorHandler::kThrowPolicy) { throw; }       \
            this->getErrorHandler()(abcMaterialCallExc_, abcMaterialCallContext_);                 \
        }                                                                                          \
    } while (0)

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Writes flat [key, value, key, value, ...] pairs as a one-sample string array.
void writePairs(Abc::OCompoundProperty &iParent, const std::string &iName,
                const std::vector<std::pair<std::string, std::string> > &iPairs)
{
    // An empty table leaves no property behind; the reader takes the missing property as an empty
    // table.
    if (iPairs.empty()) { return; }
    std::vector<std::string> flat;
    // Two strings per pair: 3 pairs make 6 strings, with keys at even positions and values at odd
    // ones.
    flat.reserve(iPairs.size() * 2);
    for (const auto &p : iPairs) {
        flat.push_back(p.first);
        flat.push_back(p.second);
    }
    Abc::OStringArrayProperty prop(iParent, iName);
    prop.set(Abc::StringArraySample(flat));
}

// Map iteration puts the pairs in key order, so the stored order does not depend on the order of
// the calls.
std::vector<std::pair<std::string, std::string> > sortedPairs(const std::map<std::string, std::string> &iMap)
{
    return std::vector<std::pair<std::string, std::string> >(iMap.begin(), iMap.end());
}

// Leaves out the dot when there is no output, so "n" with "" is stored as "n" and
// SplitNodeAndOutput() returns the empty output again.
std::string withOutput(const std::string &iNode, const std::string &iOutput)
{
    return iOutput.empty() ? iNode : iNode + "." + iOutput;
}

} // namespace

// The material's state, shared by every copy of the schema handle.
class OMaterialSchema::Data
{
public:
    // Holds its own handle on the schema compound, so the tables can still be written after the
    // schema handles have been reset.
    explicit Data(const Abc::OCompoundProperty &iSchema) : m_schema(iSchema) {}

    // The tables are written here and nowhere else. The members are still alive while the body
    // runs, so the compounds remain open for writing. An exception must not leave a destructor, as
    // it would end the program, so failures go to std::cerr instead of the error handler.
    ~Data()
    {
        try {
            writeTables();
        } catch (const std::exception &exc) {
            std::cerr << "OMaterialSchema: cannot write the material tables: " << exc.what() << std::endl;
        } catch (...) {
            std::cerr << "OMaterialSchema: cannot write the material tables" << std::endl;
        }
    }

    // Both names are checked before the map changes. Setting the same pair again replaces the
    // shader name; the shader name itself may hold dots, as it is a value and not part of a key.
    void setShader(const std::string &iTarget, const std::string &iShaderType, const std::string &iShaderName)
    {
        ValidateName(iTarget, "target");
        ValidateName(iShaderType, "shaderType");
        m_shaderNames[iTarget + "." + iShaderType] = iShaderName;
    }

    // Creates the compound "target.shaderType.params" on the first request and returns the same
    // handle afterwards. The cache is needed because Alembic refuses a second property of the same
    // name in one compound.
    Abc::OCompoundProperty getShaderParameters(const std::string &iTarget, const std::string &iShaderType)
    {
        ValidateName(iTarget, "target");
        ValidateName(iShaderType, "shaderType");
        const std::string name = iTarget + "." + iShaderType + ".params";
        auto it = m_shaderParams.find(name);
        if (it == m_shaderParams.end()) {
            it = m_shaderParams.emplace(name, Abc::OCompoundProperty(m_schema, name)).first;
        }
        return it->second;
    }

    // The target and type are written to the archive at once, so they cannot be replaced later: a
    // second call for the same node keeps the first values. The header tests also cover a node
    // that setConnection() or getNodeParameters() created earlier, which has neither string yet.
    void addNetworkNode(const std::string &iNodeName, const std::string &iTarget, const std::string &iNodeType)
    {
        ValidateName(iTarget, "target");
        Node &node = getNode(iNodeName);
        if (!node.compound.getPropertyHeader("target")) {
            Abc::OStringProperty target(node.compound, "target");
            target.set(iTarget);
        }
        if (!node.compound.getPropertyHeader("type")) {
            Abc::OStringProperty type(node.compound, "type");
            type.set(iNodeType);
        }
    }

    // Creates iNodeName if it is new, but does not create or look up the connected node, so nodes
    // may be connected in any order. An input has one source: connecting it again replaces the
    // earlier entry.
    void setConnection(const std::string &iNodeName, const std::string &iInputName,
                       const std::string &iConnectedNodeName, const std::string &iConnectedOutputName)
    {
        ValidateName(iConnectedNodeName, "connectedNodeName");
        Node &node = getNode(iNodeName);
        node.connections[iInputName] = withOutput(iConnectedNodeName, iConnectedOutputName);
    }

    // Creates "params" on first use, so a node whose parameters are never requested has no such
    // compound.
    Abc::OCompoundProperty getNodeParameters(const std::string &iNodeName)
    {
        Node &node = getNode(iNodeName);
        if (!node.params) { node.params = Abc::OCompoundProperty(node.compound, "params"); }
        return node.params;
    }

    // The node is recorded by name only and need not exist yet. Each target and shader type pair
    // has one terminal, and the last call wins.
    void setTerminal(const std::string &iTarget, const std::string &iShaderType, const std::string &iNodeName,
                     const std::string &iOutputName)
    {
        ValidateName(iTarget, "target");
        ValidateName(iShaderType, "shaderType");
        ValidateName(iNodeName, "nodeName");
        m_terminals[iTarget + "." + iShaderType] = withOutput(iNodeName, iOutputName);
    }

    // Mapping a name again changes its value but keeps its position. After gain to "a.x", tint to
    // "b.y" and then gain to "c.z", the list is gain "c.z", tint "b.y".
    void setInterfaceMapping(const std::string &iInterfaceParamName, const std::string &iMapToNodeName,
                             const std::string &iMapToParamName)
    {
        ValidateName(iMapToNodeName, "mapToNodeName");
        const std::string value = iMapToNodeName + "." + iMapToParamName;
        for (auto &entry : m_interface) {
            if (entry.first == iInterfaceParamName) {
                entry.second = value;
                return;
            }
        }
        m_interface.emplace_back(iInterfaceParamName, value);
    }

    // The compound appears in the archive only once it has been requested; later calls return the
    // same handle.
    Abc::OCompoundProperty getInterfaceParameters()
    {
        if (!m_interfaceParams) { m_interfaceParams = Abc::OCompoundProperty(m_schema, ".interfaceParams"); }
        return m_interfaceParams;
    }

private:
    struct Node
    {
        Abc::OCompoundProperty compound;
        // Stays invalid until getNodeParameters() asks for it.
        Abc::OCompoundProperty params;
        // Input name to "node.output" or "node", held back until writeTables().
        std::map<std::string, std::string> connections;
    };

    // Finds a node or creates its compound, whichever setter comes first. The returned reference
    // stays good when more nodes are added, because std::map does not move its elements.
    Node &getNode(const std::string &iNodeName)
    {
        ValidateName(iNodeName, "nodeName");
        auto it = m_nodeTable.find(iNodeName);
        if (it != m_nodeTable.end()) { return it->second; }
        // Made along with the first node, so a material without a network has no ".nodes"
        // property.
        if (!m_nodes) { m_nodes = Abc::OCompoundProperty(m_schema, ".nodes"); }
        Node node;
        // Opened before the table entry is made, so an exception here leaves no entry without a
        // compound.
        node.compound = Abc::OCompoundProperty(m_nodes, iNodeName);
        return m_nodeTable.emplace(iNodeName, node).first->second;
    }

    // Runs once, from the destructor. The property names and the flat pair layout must match what
    // IMaterialSchema::init() and NetworkNode::readConnections() look up.
    void writeTables()
    {
        if (!m_schema.valid()) { return; }
        writePairs(m_schema, ".shaderNames", sortedPairs(m_shaderNames));
        writePairs(m_schema, ".terminals", sortedPairs(m_terminals));
        for (auto &entry : m_nodeTable) {
            writePairs(entry.second.compound, ".connections", sortedPairs(entry.second.connections));
        }
        // Passed without sorting, so the reader's indices follow the order in which the names were
        // first mapped.
        writePairs(m_schema, ".interface", m_interface);
    }

    // Declared first and therefore destroyed last, after the handles on the compounds beneath it.
    Abc::OCompoundProperty m_schema;
    Abc::OCompoundProperty m_nodes;
    std::map<std::string, Node> m_nodeTable;
    // Keyed by the full property name, including the ".params" ending.
    std::map<std::string, Abc::OCompoundProperty> m_shaderParams;
    Abc::OCompoundProperty m_interfaceParams;
    std::map<std::string, std::string> m_shaderNames;
    std::map<std::string, std::string> m_terminals;
    std::vector<std::pair<std::string, std::string> > m_interface;
};

// Opens the compound through the base class and then attaches fresh state. If the base comes out
// invalid, the schema has no state and its setters report an error.
OMaterialSchema::OMaterialSchema(Alembic::AbcCoreAbstract::CompoundPropertyWriterPtr iParent,
                                 const std::string &iName, const Abc::Argument &iArg0,
                                 const Abc::Argument &iArg1, const Abc::Argument &iArg2,
                                 const Abc::Argument &iArg3)
    : Abc::OSchema<MaterialSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3)
{
    init();
}

// Uses the schema's default name instead of a name from the caller.
OMaterialSchema::OMaterialSchema(Abc::OCompoundProperty iParent, const Abc::Argument &iArg0,
                                 const Abc::Argument &iArg1, const Abc::Argument &iArg2)
    : Abc::OSchema<MaterialSchemaInfo>(iParent.getPtr(), MaterialSchemaInfo::defaultName(), iArg0, iArg1, iArg2)
{
    init();
}

void OMaterialSchema::init()
{
    if (!Abc::OSchema<MaterialSchemaInfo>::valid()) { return; }
    // Data receives a plain compound handle made from this schema, not a copy of the schema. A
    // copy would hold m_data as well, and the state would then keep itself alive and never write
    // its tables.
    m_data.reset(new Data(Abc::OCompoundProperty(*this)));
}

void OMaterialSchema::setShader(const std::string &iTarget, const std::string &iShaderType,
                                const std::string &iShaderName)
{
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::setShader()");
    // Throws when init() attached no state or reset() dropped it. It stands inside the macros, so
    // the error policy decides whether the caller sees the exception.
    ABCA_ASSERT(m_data, "OMaterialSchema::setShader() on an invalid schema");
    m_data->setShader(iTarget, iShaderType, iShaderName);
    ALEMBIC_ABCMATERIAL_CALL_END();
}

Abc::OCompoundProperty OMaterialSchema::getShaderParameters(const std::string &iTarget,
                                                            const std::string &iShaderType)
{
    // Declared outside the try block so that there is something to return when the policy does not
    // rethrow: the caller then gets an invalid compound.
    Abc::OCompoundProperty result;
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::getShaderParameters()");
    ABCA_ASSERT(m_data, "OMaterialSchema::getShaderParameters() on an invalid schema");
    result = m_data->getShaderParameters(iTarget, iShaderType);
    ALEMBIC_ABCMATERIAL_CALL_END();
    return result;
}

void OMaterialSchema::addNetworkNode(const std::string &iNodeName, const std::string &iTarget,
                                     const std::string &iNodeType)
{
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::addNetworkNode()");
    ABCA_ASSERT(m_data, "OMaterialSchema::addNetworkNode() on an invalid schema");
    m_data->addNetworkNode(iNodeName, iTarget, iNodeType);
    ALEMBIC_ABCMATERIAL_CALL_END();
}

// Validation happens in Data; under a policy other than throw, a bad name is passed to the error
// handler and the connection is not recorded.
void OMaterialSchema::setNetworkNodeConnection(const std::string &iNodeName, const std::string &iInputName,
                                               const std::string &iConnectedNodeName,
                                               const std::string &iConnectedOutputName)
{
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::setNetworkNodeConnection()");
    ABCA_ASSERT(m_data, "OMaterialSchema::setNetworkNodeConnection() on an invalid schema");
    m_data->setConnection(iNodeName, iInputName, iConnectedNodeName, iConnectedOutputName);
    ALEMBIC_ABCMATERIAL_CALL_END();
}

Abc::OCompoundProperty OMaterialSchema::getNetworkNodeParameters(const std::string &iNodeName)
{
    Abc::OCompoundProperty result;
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::getNetworkNodeParameters()");
    ABCA_ASSERT(m_data, "OMaterialSchema::getNetworkNodeParameters() on an invalid schema");
    result = m_data->getNodeParameters(iNodeName);
    ALEMBIC_ABCMATERIAL_CALL_END();
    return result;
}

void OMaterialSchema::setNetworkTerminal(const std::string &iTarget, const std::string &iShaderType,
                                         const std::string &iNodeName, const std::string &iOutputName)
{
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::setNetworkTerminal()");
    ABCA_ASSERT(m_data, "OMaterialSchema::setNetworkTerminal() on an invalid schema");
    m_data->setTerminal(iTarget, iShaderType, iNodeName, iOutputName);
    ALEMBIC_ABCMATERIAL_CALL_END();
}

void OMaterialSchema::setNetworkInterfaceParameterMapping(const std::string &iInterfaceParamName,
                                                          const std::string &iMapToNodeName,
                                                          const std::string &iMapToParamName)
{
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::setNetworkInterfaceParameterMapping()");
    ABCA_ASSERT(m_data, "OMaterialSchema::setNetworkInterfaceParameterMapping() on an invalid schema");
    m_data->setInterfaceMapping(iInterfaceParamName, iMapToNodeName, iMapToParamName);
    ALEMBIC_ABCMATERIAL_CALL_END();
}

Abc::OCompoundProperty OMaterialSchema::getNetworkInterfaceParameters()
{
    // Remains invalid if the call fails without rethrowing, as in the other getters here.
    Abc::OCompoundProperty result;
    ALEMBIC_ABCMATERIAL_CALL_BEGIN("OMaterialSchema::getNetworkInterfaceParameters()");
    ABCA_ASSERT(m_data, "OMaterialSchema::getNetworkInterfaceParameters() on an invalid schema");
    result = m_data->getInterfaceParameters();
    ALEMBIC_ABCMATERIAL_CALL_END();
    return result;
}

// Gives up this handle's share of the state. If it was the last one, the tables are written during
// this call; otherwise they wait for the remaining copies. Afterwards the setters on this handle
// fail their assertion.
void OMaterialSchema::reset()
{
    m_data.reset();
    Abc::OSchema<MaterialSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic
