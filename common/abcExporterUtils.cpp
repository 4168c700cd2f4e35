#include "abcExporterUtils.h"

#include "LogIndent.h"
#include "PathUtil.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace Abc = Alembic::Abc;
namespace AbcA = Alembic::AbcCoreAbstract;
namespace Mat = Alembic::AbcMaterial;

namespace
{

const std::vector<std::string> kColourNames = {"r", "g", "b"};
const std::vector<std::string> kColourAlphaNames = {"r", "g", "b", "a"};
const std::vector<std::string> kVectorNames = {"x", "y", "z"};
const std::vector<std::string> kPoint2Names = {"x", "y"};
const std::vector<std::string> kNoNames;

// Bit mask over the type codes 0 to 15 of the scalar types that are mapped
// onto the interface when away from their default: BYTE, INT, UINT, BOOLEAN,
// FLOAT, RGB, STRING and ENUM.
const unsigned int kInterfaceTypes = 0x843F;

// For index 2 of "inputs" this gives "inputs[2]", the form in which Arnold addresses one element
// of an array as a link input.
std::string ElementName(const std::string& paramName, unsigned int index)
{
    return paramName + "[" + ToString(index) + "]";
}

bool IsNodeElementType(int type)
{
    return type == AI_TYPE_POINTER || type == AI_TYPE_NODE;
}

// The node's array of a parameter; a null array is replaced by the default
// the type declares, which may be null too.
AtArray* NodeArray(const AtNode* node, const char* paramName)
{
    AtArray* array = AiNodeGetArray(node, paramName);
    if (array)
        return array;
    const AtParamEntry* entry = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), paramName);
    if (!entry)
        return nullptr;
    const AtParamValue* def = AiParamGetDefault(entry);
    return def ? def->ARRAY : nullptr;
}

// Source of a link into `input`, with the output component it takes.
AtNode* LinkSource(const AtNode* node, const std::string& input, int* component = nullptr)
{
    // AiNodeGetLink gives null when the input is linked only in single components, which the
    // callers use to tell that case from a link of the whole input. A component of -1 means the
    // source's whole output.
    int comp = -1;
    AtNode* source = AiNodeGetLink(node, input.c_str(), &comp);
    if (component)
        *component = comp;
    return source;
}

// Creates the property and gives it its single sample. Alembic refuses a second property of the
// same name in one compound, so a parameter may be written only once per node.
template <class PropertyT, class ValueT>
void WriteScalar(Abc::OCompoundProperty params, const std::string& name, const ValueT& value,
                 const AbcA::MetaData& md = AbcA::MetaData())
{
    PropertyT property(params, name, md);
    property.set(value);
}

template <class PropertyT, class ValueT>
void WriteArray(Abc::OCompoundProperty params, const std::string& name, const std::vector<ValueT>& values,
                const AbcA::MetaData& md = AbcA::MetaData())
{
    PropertyT property(params, name, md);
    typedef typename PropertyT::sample_type Sample;
    // An empty list still gets a sample, one without elements, so the parameter does not vanish
    // from the archive.
    property.set(Sample(values.empty() ? nullptr : values.data(), values.size()));
}

// A byte is stored in a 32-bit unsigned property just like a UINT; this tag is what tells the two
// apart in the archive.
AbcA::MetaData ByteMetaData()
{
    AbcA::MetaData md;
    md.set("type", "byte");
    return md;
}

AbcA::MetaData FloatMetaData(const AtNode* node, const std::string& paramName)
{
    static const char* const keys[] = {"min", "max", "softmin", "softmax"};
    AbcA::MetaData md;
    const AtNodeEntry* entry = AiNodeGetNodeEntry(node);
    // AiMetaDataGetFlt returns false for a key the parameter does not declare; such a key is left
    // out rather than written as 0.
    for (const char* key : keys)
    {
        float value = 0.0f;
        if (AiMetaDataGetFlt(entry, paramName.c_str(), key, &value))
            md.set(key, FloatMetadataText(value));
    }
    return md;
}

} // namespace

std::string NetworkNodeName(const std::string& rootName, const std::string& nodeName)
{
    std::string joined = rootName + ":" + nodeName;
    // ".message" has to go before the single dots are replaced, or it would have become "_message"
    // and stay. With the root "mat", "file1.message" gives "mat:file1" and "ramp.out" gives
    // "mat:ramp_out". Dots in rootName are replaced as well.
    joined = ReplaceAll(joined, ".message", "");
    return ReplaceAll(joined, ".", "_");
}

std::string InterfaceParameterName(const std::string& nodeName, const std::string& paramName)
{
    return nodeName + ":" + paramName;
}

// The suffixes by which single components of an input are linked, as in "color.r". Types without
// components give an empty list, so loops over it do nothing.
const std::vector<std::string>& ComponentNames(int type)
{
    switch (type)
    {
    case AI_TYPE_RGB:
        return kColourNames;
    case AI_TYPE_RGBA:
        return kColourAlphaNames;
    case AI_TYPE_VECTOR:
    case AI_TYPE_POINT:
        return kVectorNames;
    case AI_TYPE_POINT2:
        return kPoint2Names;
    default:
        return kNoNames;
    }
}

// For an RGB output, component 1 gives "g". The -1 of a link that takes the whole output falls
// outside the range and gives the empty name, which stands for the whole output in a connection.
std::string OutputComponentName(int outputType, int component)
{
    static const char* const colour[] = {"r", "g", "b", "a"};
    static const char* const vector[] = {"x", "y", "z"};
    switch (outputType)
    {
    case AI_TYPE_RGB:
    case AI_TYPE_RGBA:
        return component >= 0 && component < 4 ? colour[component] : "";
    case AI_TYPE_VECTOR:
    case AI_TYPE_POINT:
    case AI_TYPE_POINT2:
        return component >= 0 && component < 3 ? vector[component] : "";
    default:
        return "";
    }
}

std::string ToString(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string ToString(unsigned int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string FloatMetadataText(float value)
{
    // nan and inf are spelled out here since the C library's text for them may differ between
    // platforms; signbit also sees the sign of a nan, which a comparison with 0 cannot.
    const char* sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return std::string(sign) + "nan";
    if (std::isinf(value))
        return std::string(sign) + "inf";
    char text[64];
    // Nine significant digits are enough to get the same 32-bit float back: 0.5 gives "0.5" and
    // 0.1f gives "0.100000001".
    std::snprintf(text, sizeof(text), "%.*g", 9, static_cast<double>(value));
    return text;
}

// start itself is walked but not added, unless the network leads back to it. Nodes already in the
// set are taken as walked, so one set can be passed along for several roots.
void CollectUpstreamNodes(AtNode* start, AtNodeSet& nodes)
{
    // Depth first with an explicit stack; a node is walked when it is first
    // inserted only, which keeps cyclic networks finite.
    std::vector<AtNode*> pending(1, start);
    while (!pending.empty())
    {
        AtNode* node = pending.back();
        pending.pop_back();
        std::vector<AtNode*> found;
        // insert tells whether the node is new; null sources and nodes met before are dropped
        // here, so the code below need not check.
        auto reach = [&](AtNode* source) {
            if (source && nodes.insert(source).second)
                found.push_back(source);
        };

        const AtNodeEntry* entry = AiNodeGetNodeEntry(node);
        AtParamIterator* it = AiNodeEntryGetParamIterator(entry);
        while (!AiParamIteratorFinished(it))
        {
            const AtParamEntry* param = AiParamIteratorGetNext(it);
            const std::string name = SafeString(AiParamGetName(param));
            const int type = AiParamGetType(param);
            if (type == AI_TYPE_ARRAY)
            {
                AtArray* array = NodeArray(node, name.c_str());
                if (!array)
                    continue;
                // Elements of a node array are held as pointers in the array, not as links, so
                // they are read from its values; other arrays are searched for linked elements.
                if (IsNodeElementType(array->type))
                {
                    for (unsigned int i = 0; i < array->nelements; ++i)
                        reach(static_cast<AtNode*>(AiArrayGetPtr(array, i)));
                }
                else if (AiNodeIsLinked(node, name.c_str()))
                {
                    for (unsigned int i = 0; i < array->nelements; ++i)
                    {
                        const std::string element = ElementName(name, i);
                        if (AiNodeIsLinked(node, element.c_str()))
                            reach(LinkSource(node, element));
                    }
                }
            }
            else if (AiNodeIsLinked(node, name.c_str()))
            {
                // A link of the whole input gives its source at once; a null source means that
                // only components are linked, and each is then asked for by name, such as
                // "color.r".
                AtNode* source = LinkSource(node, name);
                if (source)
                {
                    reach(source);
                }
                else
                {
                    for (const std::string& c : ComponentNames(type))
                    {
                        const std::string input = name + "." + c;
                        if (AiNodeIsLinked(node, input.c_str()))
                            reach(LinkSource(node, input));
                    }
                }
            }
        }
        AiParamIteratorDestroy(it);
        // Walk the sources in the order they were met.
        pending.insert(pending.end(), found.rbegin(), found.rend());
    }
}

// There are three cases. When the whole input is linked, only the connection is written; when some
// components are linked, the value and their connections are written; when nothing is linked, the
// value alone is written and may be mapped onto the interface.
void ExportParameter(AtNode* node, int paramType, Mat::OMaterial material, std::string nodeName,
                     std::string paramName, std::string rootName)
{
    LogIndent indent;
    if (AiNodeIsLinked(node, paramName.c_str()))
    {
        if (LinkSource(node, paramName))
        {
            ExportLink(node, material, nodeName, paramName, rootName);
        }
        else
        {
            // Linked in some components only: the value is kept so that the
            // unlinked components keep it when the network is rebuilt. It is
            // not part of the interface.
            ExportParameterValue(node, material, paramType, nodeName, paramName, false);
            for (const std::string& c : ComponentNames(paramType))
            {
                const std::string input = paramName + "." + c;
                if (AiNodeIsLinked(node, input.c_str()))
                    ExportLink(node, material, nodeName, input, rootName);
            }
        }
    }
    else
    {
        ExportParameterValue(node, material, paramType, nodeName, paramName);
    }
}

void ExportLink(AtNode* node, Mat::OMaterial material, std::string nodeName, std::string inputName,
                std::string rootName)
{
    LogIndent indent;
    AiMsgDebug("Checking link %s.%s", nodeName.c_str(), inputName.c_str());
    int component = -1;
    AtNode* source = LinkSource(node, inputName, &component);
    if (source)
    {
        // The component is an index into the source's output, so its name depends on the source's
        // output type, not on the type of the input. Component 0 of an RGB node "noise1" under the
        // root "mat" is written as "mat:noise1" with output "r".
        const int outputType = AiNodeEntryGetOutputType(AiNodeGetNodeEntry(source));
        const std::string connectedNode = NetworkNodeName(rootName, SafeString(AiNodeGetName(source)));
        material.getSchema().setNetworkNodeConnection(nodeName, inputName, connectedNode,
                                                      OutputComponentName(outputType, component));
    }
}

// Writes the value as a property matching paramType, then decides about the interface mapping
// unless withInterface is false. paramType must be the parameter's own type, since it selects the
// Arnold getter.
void ExportParameterValue(AtNode* node, Mat::OMaterial material, int paramType, std::string nodeName,
                          std::string paramName, bool withInterface)
{
    Mat::OMaterialSchema& schema = material.getSchema();
    const char* name = paramName.c_str();
    switch (paramType)
    {
    case AI_TYPE_BYTE:
    {
        Abc::OCompoundProperty params = schema.getNetworkNodeParameters(nodeName);
        WriteScalar<Abc::OUInt32Property>(params, paramName, static_cast<Alembic::Util::uint32_t>(AiNodeGetByte(node, name)),
                                          ByteMetaData());
        break;
    }
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
        // An enum is read and stored as its integer index, not as its text.
        WriteScalar<Abc::OInt32Property>(schema.getNetworkNodeParameters(nodeName), paramName,
                                         static_cast<Alembic::Util::int32_t>(AiNodeGetInt(node, name)));
        break;
    case AI_TYPE_UINT:
        WriteScalar<Abc::OUInt32Property>(schema.getNetworkNodeParameters(nodeName), paramName,
                                          static_cast<Alembic::Util::uint32_t>(AiNodeGetUInt(node, name)));
        break;
    case AI_TYPE_BOOLEAN:
        WriteScalar<Abc::OBoolProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                        Alembic::Util::bool_t(AiNodeGetBool(node, name)));
        break;
    case AI_TYPE_FLOAT:
    {
        // The metadata is gathered before the property is created.
        AbcA::MetaData md = FloatMetaData(node, paramName);
        WriteScalar<Abc::OFloatProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                         AiNodeGetFlt(node, name), md);
        break;
    }
    case AI_TYPE_RGB:
    {
        const AtRGB c = AiNodeGetRGB(node, name);
        WriteScalar<Abc::OC3fProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                       Imath::C3f(c.r, c.g, c.b));
        break;
    }
    case AI_TYPE_RGBA:
    {
        const AtRGBA c = AiNodeGetRGBA(node, name);
        WriteScalar<Abc::OC4fProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                       Imath::C4f(c.r, c.g, c.b, c.a));
        break;
    }
    case AI_TYPE_VECTOR:
    {
        const AtVector v = AiNodeGetVec(node, name);
        WriteScalar<Abc::OV3fProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                       Imath::V3f(v.x, v.y, v.z));
        break;
    }
    case AI_TYPE_POINT:
    {
        const AtPoint p = AiNodeGetPnt(node, name);
        WriteScalar<Abc::OP3fProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                       Imath::V3f(p.x, p.y, p.z));
        break;
    }
    case AI_TYPE_POINT2:
    {
        const AtPoint2 p = AiNodeGetPnt2(node, name);
        WriteScalar<Abc::OP2fProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                       Imath::V2f(p.x, p.y));
        break;
    }
    case AI_TYPE_STRING:
        WriteScalar<Abc::OStringProperty>(schema.getNetworkNodeParameters(nodeName), paramName,
                                          std::string(SafeString(AiNodeGetStr(node, name))));
        break;
    default:
        // Pointers, nodes and matrices have no property.
        break;
    }

    // "name" is written as a property but not offered on the interface.
    if (!withInterface || paramName == "name")
        return;
    // The range check comes first because a shift by a negative or too large amount is undefined.
    // Type 5 shifts 0x843F to 0x421, whose lowest bit is set, so it may be mapped; type 6 gives
    // 0x210 with that bit clear, so it is not.
    if (paramType < 0 || paramType > 15 || !((kInterfaceTypes >> paramType) & 1u))
        return;
    if (IsDefaultValue(node, paramName))
        return;
    // The interface name uses the Arnold node's own name, the mapping target the network name:
    // "noise1:scale" leads to the parameter "scale" of the node "mat:noise1".
    schema.setNetworkInterfaceParameterMapping(
        InterfaceParameterName(SafeString(AiNodeGetName(node)), paramName), nodeName, paramName);
}

// Compares the current value with the declared default, component by component. A parameter or
// default that cannot be found counts as differing, so this test does not hold it back from the
// interface.
bool IsDefaultValue(AtNode* node, const std::string& paramName)
{
    const AtParamEntry* entry = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), paramName.c_str());
    if (!entry)
        return false;
    const AtParamValue* def = AiParamGetDefault(entry);
    if (!def)
        return false;
    const char* name = paramName.c_str();
    switch (AiParamGetType(entry))
    {
    case AI_TYPE_BYTE:
        return AiNodeGetByte(node, name) == def->BYTE;
    case AI_TYPE_BOOLEAN:
        return AiNodeGetBool(node, name) == def->BOOL;
    case AI_TYPE_INT:
        return AiNodeGetInt(node, name) == def->INT;
    case AI_TYPE_UINT:
        return AiNodeGetUInt(node, name) == def->UINT;
    case AI_TYPE_FLOAT:
        // There is no tolerance: a value that differs in its last bit counts as changed, and a nan
        // equals no default.
        return AiNodeGetFlt(node, name) == def->FLT;
    case AI_TYPE_RGB:
    {
        const AtRGB v = AiNodeGetRGB(node, name);
        return v.r == def->RGB.r && v.g == def->RGB.g && v.b == def->RGB.b;
    }
    case AI_TYPE_RGBA:
    {
        const AtRGBA v = AiNodeGetRGBA(node, name);
        return v.r == def->RGBA.r && v.g == def->RGBA.g && v.b == def->RGBA.b && v.a == def->RGBA.a;
    }
    case AI_TYPE_VECTOR:
    {
        const AtVector v = AiNodeGetVec(node, name);
        return v.x == def->VEC.x && v.y == def->VEC.y && v.z == def->VEC.z;
    }
    case AI_TYPE_POINT:
    {
        const AtPoint v = AiNodeGetPnt(node, name);
        return v.x == def->PNT.x && v.y == def->PNT.y && v.z == def->PNT.z;
    }
    case AI_TYPE_POINT2:
    {
        const AtPoint2 v = AiNodeGetPnt2(node, name);
        return v.x == def->PNT2.x && v.y == def->PNT2.y;
    }
    case AI_TYPE_STRING:
        // The std::string on the left makes this a comparison of the characters instead of the
        // pointers.
        return std::string(SafeString(AiNodeGetStr(node, name))) == SafeString(def->STR);
    // Types without a case, ENUM among them, count as differing from their default.
    default:
        return false;
    }
}

void ExportArrayParameter(std::string paramName, AtArray* array, Mat::OMaterial material, std::string nodeName,
                          int elementType)
{
    // An existing array decides the type itself; elementType serves only for a null array, which
    // is written as an empty property of that type.
    const int type = array ? static_cast<int>(array->type) : elementType;
    const unsigned int count = array ? array->nelements : 0;
    Mat::OMaterialSchema& schema = material.getSchema();

    switch (type)
    {
    case AI_TYPE_BYTE:
    {
        std::vector<Alembic::Util::uint32_t> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = AiArrayGetByte(array, i);
        WriteArray<Abc::OUInt32ArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values,
                                              ByteMetaData());
        break;
    }
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
    {
        std::vector<Alembic::Util::int32_t> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = AiArrayGetInt(array, i);
        WriteArray<Abc::OInt32ArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_UINT:
    {
        std::vector<Alembic::Util::uint32_t> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = AiArrayGetUInt(array, i);
        WriteArray<Abc::OUInt32ArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_BOOLEAN:
    {
        // bool_t instead of bool matters here: std::vector<bool> packs its bits and has no data()
        // for WriteArray to pass on.
        std::vector<Alembic::Util::bool_t> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = Alembic::Util::bool_t(AiArrayGetBool(array, i));
        WriteArray<Abc::OBoolArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_FLOAT:
    {
        std::vector<float> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = AiArrayGetFlt(array, i);
        WriteArray<Abc::OFloatArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_RGB:
    {
        // Arnold and Imath colours are separate types, so every element is rebuilt component by
        // component; the vector and point cases below do the same.
        std::vector<Imath::C3f> values(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            const AtRGB c = AiArrayGetRGB(array, i);
            values[i] = Imath::C3f(c.r, c.g, c.b);
        }
        WriteArray<Abc::OC3fArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_RGBA:
    {
        std::vector<Imath::C4f> values(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            const AtRGBA c = AiArrayGetRGBA(array, i);
            values[i] = Imath::C4f(c.r, c.g, c.b, c.a);
        }
        WriteArray<Abc::OC4fArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_VECTOR:
    {
        std::vector<Imath::V3f> values(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            const AtVector v = AiArrayGetVec(array, i);
            values[i] = Imath::V3f(v.x, v.y, v.z);
        }
        WriteArray<Abc::OV3fArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_POINT:
    {
        std::vector<Imath::V3f> values(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            const AtPoint p = AiArrayGetPnt(array, i);
            values[i] = Imath::V3f(p.x, p.y, p.z);
        }
        WriteArray<Abc::OP3fArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_POINT2:
    {
        std::vector<Imath::V2f> values(count);
        for (unsigned int i = 0; i < count; ++i)
        {
            const AtPoint2 p = AiArrayGetPnt2(array, i);
            values[i] = Imath::V2f(p.x, p.y);
        }
        WriteArray<Abc::OP2fArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    case AI_TYPE_STRING:
    {
        std::vector<std::string> values(count);
        for (unsigned int i = 0; i < count; ++i)
            values[i] = SafeString(AiArrayGetStr(array, i));
        WriteArray<Abc::OStringArrayProperty>(schema.getNetworkNodeParameters(nodeName), paramName, values);
        break;
    }
    default:
        // Node, pointer and matrix arrays have no property.
        break;
    }
}

void ExportArrayElementLinks(AtNode* node, std::string paramName, AtArray* array, unsigned int index,
                             Mat::OMaterial material, std::string nodeName, std::string rootName)
{
    if (!array || index >= array->nelements)
        return;
    LogIndent indent;
    const std::string element = ElementName(paramName, index);
    if (IsNodeElementType(array->type))
    {
        AtNode* target = static_cast<AtNode*>(AiArrayGetPtr(array, index));
        // A null element is a gap and gets no connection. Element 2 of "inputs" holding "file1"
        // under the root "mat" becomes a connection of "inputs[2]" to "mat:file1", with the empty
        // output name for the whole node.
        if (target)
            material.getSchema().setNetworkNodeConnection(
                nodeName, element, NetworkNodeName(rootName, SafeString(AiNodeGetName(target))), "");
    }
    else if (LinkSource(node, element))
    {
        // LinkSource has just found a source for the whole element, so ExportParameter takes its
        // link branch and writes only a connection, not a value that would repeat the array's.
        ExportParameter(node, array->type, material, nodeName, element, rootName);
    }
}
