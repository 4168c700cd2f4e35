/*
 * Opens an Ogawa archive, finds the object named "materials" at its top and copies what lies below
 * it into plain strings and maps. MaterialNames stops at the child names, while ReadMaterial walks
 * one material's network: nodes with parameters and connections, then terminals, then interface
 * mappings. Parameter values pass through ReadProperty, which describes the type, and
 * AppendValues, which turns the sample into text. Both public functions open the archive anew, so
 * no state is kept between calls. The maps are keyed by name, so the archive's order of nodes or
 * parameters does not show in them.
 */
#include "MaterialReadBack.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcMaterial/All.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Abc = Alembic::Abc;
namespace AbcA = Alembic::AbcCoreAbstract;
namespace Mat = Alembic::AbcMaterial;
namespace Util = Alembic::Util;

namespace
{

// The valid() check makes an absent object an exception here, so callers can ask the result for
// children without testing it.
Abc::IObject MaterialsObject(Abc::IArchive& archive)
{
    Abc::IObject top = archive.getTop();
    Abc::IObject materials = top.getChild("materials");
    if (!materials.valid())
        throw std::runtime_error("no \"materials\" object");
    return materials;
}

std::string FloatText(double value)
{
    // Nine significant digits tell any two different 32-bit floats apart: 0.5 gives "0.5" and the
    // float 0.1 gives "0.100000001". Doubles that differ only further down give the same text.
    char text[64];
    std::snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

// Appends the values of `count` elements of `extent` PODs at `data`.
void AppendValues(const AbcA::DataType& type, const void* data, size_t count, PropertyContent& out)
{
    // Elements are flattened: two elements of extent 3 give six values in a row with no mark
    // between them. The text replaces what out held while strings are added to, so out should come
    // in fresh, as from ReadProperty.
    std::ostringstream text;
    const size_t n = count * type.getExtent();
    for (size_t i = 0; i < n; ++i)
    {
        if (i)
            text << " ";
        switch (type.getPod())
        {
        case Util::kBooleanPOD:
            text << (static_cast<const Util::bool_t*>(data)[i] ? 1 : 0);
            break;
        case Util::kUint8POD:
            // Without the cast to unsigned the stream would print the byte as a character.
            text << static_cast<unsigned>(static_cast<const Util::uint8_t*>(data)[i]);
            break;
        case Util::kInt32POD:
            text << static_cast<const Util::int32_t*>(data)[i];
            break;
        case Util::kUint32POD:
            text << static_cast<const Util::uint32_t*>(data)[i];
            break;
        case Util::kFloat32POD:
            text << FloatText(static_cast<const float*>(data)[i]);
            break;
        case Util::kFloat64POD:
            text << FloatText(static_cast<const double*>(data)[i]);
            break;
        case Util::kStringPOD:
        {
            const std::string& s = static_cast<const std::string*>(data)[i];
            text << s;
            out.strings.push_back(s);
            break;
        }
        default:
            // A POD without a case above still takes its place, as one "?" per value.
            text << "?";
            break;
        }
    }
    out.text = text.str();
}

PropertyContent ReadProperty(Abc::ICompoundProperty params, const AbcA::PropertyHeader& header)
{
    PropertyContent out;
    const AbcA::DataType type = header.getDataType();
    out.kind = Util::PODName(type.getPod());
    if (type.getExtent() > 1)
        out.kind += "[" + std::to_string(type.getExtent()) + "]";
    const AbcA::MetaData& md = header.getMetaData();
    const std::string interpretation = md.get("interpretation");
    if (!interpretation.empty())
        out.kind += ":" + interpretation;
    for (auto it = md.begin(); it != md.end(); ++it)
        if (it->first != "interpretation")
            out.metadata[it->first] = it->second;

    if (header.isArray())
    {
        out.isArray = true;
        Abc::IArrayProperty property(params, header.getName());
        AbcA::ArraySamplePtr sample;
        // Without a selector, get reads the first sample, so later samples of an animated property
        // do not show up.
        property.get(sample);
        out.count = sample ? sample->size() : 0;
        if (sample)
            AppendValues(type, sample->getData(), sample->size(), out);
    }
    else if (header.isScalar())
    {
        Abc::IScalarProperty property(params, header.getName());
        if (type.getPod() == Util::kStringPOD)
        {
            // String scalars need constructed std::string objects to be assigned to, one per unit
            // of extent, so the raw byte buffer below would not do.
            std::vector<std::string> values(type.getExtent());
            property.get(values.data());
            AppendValues(type, values.data(), 1, out);
        }
        else
        {
            std::vector<char> buffer(type.getNumBytes() + 16);
            property.get(buffer.data());
            AppendValues(type, buffer.data(), 1, out);
        }
        // A scalar is one element whatever its extent: a float32_t[3] has count 1 and three values
        // in text.
        out.count = 1;
    }
    // A compound property takes neither branch and returns with count 0 and no text.
    return out;
}

} // namespace

std::vector<std::string> MaterialNames(const std::string& archivePath)
{
    Abc::IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), archivePath);
    Abc::IObject materials = MaterialsObject(archive);
    std::vector<std::string> names;
    for (size_t i = 0; i < materials.getNumChildren(); ++i)
        names.push_back(materials.getChildHeader(i).getName());
    return names;
}

MaterialContent ReadMaterial(const std::string& archivePath, const std::string& materialName)
{
    Abc::IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), archivePath);
    Abc::IObject materials = MaterialsObject(archive);
    if (!materials.getChildHeader(materialName))
        throw std::runtime_error("no material " + materialName);
    Mat::IMaterial material(materials, materialName);
    Mat::IMaterialSchema& schema = material.getSchema();

    MaterialContent content;
    for (size_t i = 0; i < schema.getNumNetworkNodes(); ++i)
    {
        Mat::IMaterialSchema::NetworkNode node = schema.getNetworkNode(i);
        // The entry is made before its fields are read, so a node without parameters or
        // connections still shows up, with empty maps.
        NetworkNodeContent& out = content.nodes[node.getName()];
        node.getTarget(out.target);
        node.getNodeType(out.type);
        Abc::ICompoundProperty params = node.getParameters();
        if (params.valid())
        {
            for (size_t p = 0; p < params.getNumProperties(); ++p)
            {
                const AbcA::PropertyHeader& header = params.getPropertyHeader(p);
                out.params[header.getName()] = ReadProperty(params, header);
            }
        }
        for (size_t c = 0; c < node.getNumConnections(); ++c)
        {
            std::string input, connectedNode, connectedOutput;
            if (node.getConnection(c, input, connectedNode, connectedOutput))
                out.connections[input] = NodeAndPort(connectedNode, connectedOutput);
        }
    }

    std::vector<std::string> targets;
    schema.getNetworkTerminalTargetNames(targets);
    for (const std::string& target : targets)
    {
        std::vector<std::string> shaderTypes;
        schema.getNetworkTerminalShaderTypesForTarget(target, shaderTypes);
        for (const std::string& shaderType : shaderTypes)
        {
            // Target "arnold" with shader type "surface" would be stored under "arnold/surface".
            std::string nodeName, outputName;
            if (schema.getNetworkTerminal(target, shaderType, nodeName, outputName))
                content.terminals[target + "/" + shaderType] = NodeAndPort(nodeName, outputName);
        }
    }

    std::vector<std::string> mappings;
    schema.getNetworkInterfaceParameterMappingNames(mappings);
    for (const std::string& name : mappings)
    {
        std::string nodeName, paramName;
        if (schema.getNetworkInterfaceParameterMapping(name, nodeName, paramName))
            content.interface[name] = NodeAndPort(nodeName, paramName);
    }
    return content;
}
