#ifndef ALEMBIC_ABCMATERIAL_OMATERIAL_H
#define ALEMBIC_ABCMATERIAL_OMATERIAL_H

// Writer of the material schema: shaders per target and shader type, a
// network of nodes (in the order they are added) with parameters and
// connections, terminals, and interface parameters mapped onto node
// parameters. Targets, shader types and node names may hold neither "."
// nor "/" (an invalid name throws). The string tables (".shaderNames",
// ".terminals", ".connections", ".interface") are written when the last
// handle on the schema goes.

#include <Alembic/Abc/All.h>
#include <Alembic/AbcMaterial/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

class OMaterialSchema : public Abc::OSchema<MaterialSchemaInfo>
{
public:
    typedef OMaterialSchema this_type;

    OMaterialSchema() {}

    OMaterialSchema(Alembic::AbcCoreAbstract::CompoundPropertyWriterPtr iParent, const std::string &iName,
                    const Abc::Argument &iArg0 = Abc::Argument(), const Abc::Argument &iArg1 = Abc::Argument(),
                    const Abc::Argument &iArg2 = Abc::Argument(), const Abc::Argument &iArg3 = Abc::Argument());

    // A material held by another object (its ".material" compound by default).
    explicit OMaterialSchema(Abc::OCompoundProperty iParent, const Abc::Argument &iArg0 = Abc::Argument(),
                             const Abc::Argument &iArg1 = Abc::Argument(),
                             const Abc::Argument &iArg2 = Abc::Argument());

    void setShader(const std::string &iTarget, const std::string &iShaderType, const std::string &iShaderName);
    Abc::OCompoundProperty getShaderParameters(const std::string &iTarget, const std::string &iShaderType);

    void addNetworkNode(const std::string &iNodeName, const std::string &iTarget, const std::string &iNodeType);
    void setNetworkNodeConnection(const std::string &iNodeName, const std::string &iInputName,
                                  const std::string &iConnectedNodeName, const std::string &iConnectedOutputName);
    Abc::OCompoundProperty getNetworkNodeParameters(const std::string &iNodeName);

    void setNetworkTerminal(const std::string &iTarget, const std::string &iShaderType,
                            const std::string &iNodeName, const std::string &iOutputName = "");

    void setNetworkInterfaceParameterMapping(const std::string &iInterfaceParamName,
                                             const std::string &iMapToNodeName, const std::string &iMapToParamName);
    Abc::OCompoundProperty getNetworkInterfaceParameters();

    void reset();
    bool valid() const { return Abc::OSchema<MaterialSchemaInfo>::valid() && m_data.get() != nullptr; }

private:
    void init();

    class Data;
    Util::shared_ptr<Data> m_data;
};

typedef Abc::OSchemaObject<OMaterialSchema> OMaterial;
typedef Util::shared_ptr<OMaterial> OMaterialPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic

#endif
