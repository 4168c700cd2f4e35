#ifndef ALEMBIC_ABCMATERIAL_IMATERIAL_H
#define ALEMBIC_ABCMATERIAL_IMATERIAL_H

// Reader of the material schema: shaders per target and shader type, the
// network nodes (in stored order) with their targets, types, parameters
// and connections, terminals, and interface parameter mappings.

#include <Alembic/Abc/All.h>
#include <Alembic/AbcMaterial/SchemaInfoDeclarations.h>

#include <map>
#include <utility>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

// Copying the handle copies its tables too, so reset() on one copy leaves the tables of another in
// place.
class IMaterialSchema : public Abc::ISchema<MaterialSchemaInfo>
{
public:
    typedef IMaterialSchema this_type;

    // One node of the network: a compound under ".nodes".
    class NetworkNode
    {
    public:
        // An invalid node without connections, which is also what a failed lookup returns.
        NetworkNode() {}
        explicit NetworkNode(Abc::ICompoundProperty iCompound);
        NetworkNode(Abc::ICompoundProperty iParent, const std::string &iNodeName);

        bool valid() const { return m_compound.valid(); }
        explicit operator bool() const { return valid(); }

        // An empty string stands for an invalid node, so an invalid compound is never asked for
        // its name.
        std::string getName() const { return m_compound.valid() ? m_compound.getName() : std::string(); }

        // False (and oResult untouched) when the node has no such string.
        bool getTarget(std::string &oResult) const;
        bool getNodeType(std::string &oResult) const;

        // Invalid when the node has no parameters.
        Abc::ICompoundProperty getParameters() const;

        size_t getNumConnections() const;
        // Indices follow the stored order; an index past the end gives false and leaves the
        // outputs untouched.
        bool getConnection(size_t iIndex, std::string &oInputName, std::string &oConnectedNodeName,
                           std::string &oConnectedOutputName) const;
        bool getConnection(const std::string &iInputName, std::string &oConnectedNodeName,
                           std::string &oConnectedOutputName) const;

    private:
        bool readString(const char *iName, std::string &oResult) const;
        void readConnections();

        // The node is valid exactly when this compound is.
        Abc::ICompoundProperty m_compound;
        // Pairs of input name and "node.output" (or "node"), read once during construction.
        std::vector<std::pair<std::string, std::string> > m_connections;
    };

    IMaterialSchema() {}

    IMaterialSchema(const Abc::ICompoundProperty &iParent, const std::string &iName,
                    const Abc::Argument &iArg0 = Abc::Argument(), const Abc::Argument &iArg1 = Abc::Argument())
        : Abc::ISchema<MaterialSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        // Runs in the body because it reads from the compound that the base constructor has just
        // opened.
        init();
    }

    // Takes no name: the compound is looked up under the schema's default name.
    explicit IMaterialSchema(const Abc::ICompoundProperty &iParent, const Abc::Argument &iArg0 = Abc::Argument(),
                             const Abc::Argument &iArg1 = Abc::Argument())
        : Abc::ISchema<MaterialSchemaInfo>(iParent, iArg0, iArg1)
    {
        init();
    }

    void getTargetNames(std::vector<std::string> &oTargetNames) const;
    void getShaderTypesForTarget(const std::string &iTargetName, std::vector<std::string> &oShaderTypeNames) const;
    bool getShader(const std::string &iTarget, const std::string &iShaderType, std::string &oResult) const;
    Abc::ICompoundProperty getShaderParameters(const std::string &iTarget, const std::string &iShaderType) const;

    size_t getNumNetworkNodes() const;
    void getNetworkNodeNames(std::vector<std::string> &oNames) const;
    // The index counts compounds only and matches the order of getNetworkNodeNames().
    NetworkNode getNetworkNode(size_t iIndex) const;
    NetworkNode getNetworkNode(const std::string &iNodeName) const;

    void getNetworkTerminalTargetNames(std::vector<std::string> &oTargetNames) const;
    void getNetworkTerminalShaderTypesForTarget(const std::string &iTargetName,
                                                std::vector<std::string> &oShaderTypeNames) const;
    bool getNetworkTerminal(const std::string &iTarget, const std::string &iShaderType, std::string &oNodeName,
                            std::string &oOutputName) const;

    size_t getNumNetworkInterfaceParameterMappings() const { return m_interface.size(); }
    bool getNetworkInterfaceParameterMapping(size_t iIndex, std::string &oInterfaceParamName,
                                             std::string &oMapToNodeName, std::string &oMapToParamName) const;
    void getNetworkInterfaceParameterMappingNames(std::vector<std::string> &oNames) const;
    bool getNetworkInterfaceParameterMapping(const std::string &iInterfaceParamName, std::string &oMapToNodeName,
                                             std::string &oMapToParamName) const;
    Abc::ICompoundProperty getNetworkInterfaceParameters() const;

    void reset();
    bool valid() const { return Abc::ISchema<MaterialSchemaInfo>::valid(); }

private:
    void init();

    // "target.shaderType" to shader name.
    std::map<std::string, std::string> m_shaderNames;
    // "target.shaderType" to "node.output", or to "node" when no output is named.
    std::map<std::string, std::string> m_terminals;
    // Interface parameter name and "node.param", in stored order so that indices keep their
    // meaning.
    std::vector<std::pair<std::string, std::string> > m_interface;
    // Invalid when the material has no network; the node queries test it before use.
    Abc::ICompoundProperty m_nodes;
};

typedef Abc::ISchemaObject<IMaterialSchema> IMaterial;
typedef Util::shared_ptr<IMaterial> IMaterialPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic

#endif
