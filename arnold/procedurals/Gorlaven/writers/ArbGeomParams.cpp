#include "writers/ArbGeomParams.h"

#include "writers/NodeParameters.h"

#include <Alembic/AbcGeom/All.h>

#include <exception>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

const char* TypeWord(int type)
{
    switch (type)
    {
    case AI_TYPE_INT: return "INT";
    case AI_TYPE_BOOLEAN: return "BOOL";
    case AI_TYPE_FLOAT:
    case kArbTypeDouble: return "FLOAT";
    case AI_TYPE_RGB: return "RGB";
    case AI_TYPE_RGBA: return "RGBA";
    case AI_TYPE_VECTOR: return "VECTOR";
    case AI_TYPE_POINT: return "POINT";
    case AI_TYPE_POINT2: return "POINT2";
    case AI_TYPE_STRING: return "STRING";
    case AI_TYPE_MATRIX: return "MATRIX";
    default: return nullptr;
    }
}

bool HasAnyParameter(const AtNode* node, const std::string& name)
{
    return HasParameter(node, name.c_str()) || AiNodeLookUpUserParameter(node, name.c_str()) != nullptr;
}

// Names an archive must never set: the node's own name, and the node an
// instance points to.
bool IsReservedName(const std::string& name, const AtNode* node)
{
    return name == "name" || (name == "node" && AiNodeIs(node, "ginstance"));
}

// The node type's own parameter, or a user parameter declared now. False when
// the declaration fails (the name is taken already).
bool DeclareUnlessOwn(AtNode* node, const std::string& name, const std::string& declaration)
{
    if (HasParameter(node, name.c_str()))
        return true;
    return AiNodeDeclare(node, name.c_str(), declaration.c_str());
}

const float* Floats(const void* values, size_t index, size_t width)
{
    return static_cast<const float*>(values) + index * width;
}

// Sets the single value of a constant parameter from element 0 of values.
void SetSingleValue(AtNode* node, const char* name, int type, const void* values)
{
    switch (type)
    {
    case AI_TYPE_INT: AiNodeSetInt(node, name, static_cast<const int32_t*>(values)[0]); break;
    case AI_TYPE_BOOLEAN: AiNodeSetBool(node, name, static_cast<const uint8_t*>(values)[0] != 0); break;
    case AI_TYPE_FLOAT: AiNodeSetFlt(node, name, static_cast<const float*>(values)[0]); break;
    case kArbTypeDouble: AiNodeSetFlt(node, name, static_cast<float>(static_cast<const double*>(values)[0])); break;
    case AI_TYPE_RGB:
    {
        const float* f = Floats(values, 0, 3);
        AiNodeSetRGB(node, name, f[0], f[1], f[2]);
        break;
    }
    case AI_TYPE_RGBA:
    {
        const float* f = Floats(values, 0, 4);
        AiNodeSetRGBA(node, name, f[0], f[1], f[2], f[3]);
        break;
    }
    case AI_TYPE_VECTOR:
    {
        const float* f = Floats(values, 0, 3);
        AiNodeSetVec(node, name, f[0], f[1], f[2]);
        break;
    }
    case AI_TYPE_POINT:
    {
        const float* f = Floats(values, 0, 3);
        AiNodeSetPnt(node, name, f[0], f[1], f[2]);
        break;
    }
    case AI_TYPE_POINT2:
    {
        const float* f = Floats(values, 0, 2);
        AiNodeSetPnt2(node, name, f[0], f[1]);
        break;
    }
    case AI_TYPE_STRING: AiNodeSetStr(node, name, static_cast<const std::string*>(values)[0].c_str()); break;
    case AI_TYPE_MATRIX:
    {
        AtMatrix m;
        const float* f = Floats(values, 0, 16);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = f[r * 4 + c];
        AiNodeSetMatrix(node, name, m);
        break;
    }
    default: break;
    }
}

AtArray* MakeArray(int type, const void* values, size_t count)
{
    AtArray* array = AiArrayAllocate(static_cast<AtUInt32>(count), 1, static_cast<AtByte>(ArnoldArrayType(type)));
    for (size_t i = 0; i < count; ++i)
        SetArrayElementByType(array, static_cast<unsigned>(i), type, values, i);
    return array;
}

// The face-varying indices in the node's winding: each polygon's corners
// listed in reverse, along the node's "nsides". False when the node has no
// polygon counts or the indices do not fit them or the values.
bool ReversedFaceIndices(const AtNode* node, const Alembic::Abc::UInt32ArraySample& indices, size_t valueCount,
                         std::vector<uint32_t>* out)
{
    if (!HasParameter(node, "nsides"))
        return false;
    const AtArray* nsides = AiNodeGetArray(node, "nsides");
    if (!nsides || nsides->nkeys == 0)
        return false;
    const size_t polygons = nsides->nelements;
    out->reserve(indices.size());
    size_t start = 0;
    for (size_t p = 0; p < polygons; ++p)
    {
        const size_t n = AiArrayGetUInt(nsides, static_cast<AtUInt32>(p));
        if (start + n > indices.size())
            return false;
        for (size_t k = n; k > 0; --k)
        {
            const uint32_t index = indices[start + k - 1];
            if (index >= valueCount)
                return false;
            out->push_back(index);
        }
        start += n;
    }
    return start == indices.size();
}

// Face-varying values of a "curves" node thinned per curve the way the curves
// writer thins its radii; never more elements than "radius" holds.
AtArray* ResampledCurveValues(const AtNode* node, int type, const void* values, size_t count)
{
    const int basis = AiNodeGetInt(node, "basis");
    const AtArray* numPoints = AiNodeGetArray(node, "num_points");
    const AtArray* radius = AiNodeGetArray(node, "radius");
    const AtUInt32 capacity = radius ? radius->nelements : 0;
    AtArray* array = AiArrayAllocate(capacity, 1, static_cast<AtByte>(ArnoldArrayType(type)));
    AtUInt32 out = 0;
    size_t start = 0;
    const AtUInt32 curves = numPoints ? numPoints->nelements : 0;
    for (AtUInt32 c = 0; c < curves; ++c)
    {
        const size_t n = AiArrayGetUInt(numPoints, c);
        for (size_t i = 0; i < n; ++i)
        {
            bool take = false;
            if (basis == 1 || basis == 2)
                take = n == 1 || (i != 1 && i != n - 2);
            else if (basis == 0)
                take = i % 3 == 0;
            if (take && out < capacity && start + i < count)
                SetArrayElementByType(array, out++, type, values, start + i);
        }
        start += n;
    }
    return array;
}

template <class PARAM>
void ProcessArbGeomParam(const ICompoundProperty& parent, const Alembic::Abc::PropertyHeader& header,
                         const ISampleSelector& selector, AtNode* node, int type)
{
    PARAM param(parent, header.getName());
    if (!param.valid())
        return;
    const GeometryScope scope = param.getScope();
    const std::string declaration = GetArnoldDeclaration(scope, type, node, param.isIndexed());
    if (declaration.empty() || param.getArrayExtent() >= 2)
        return;
    if ((scope == kVaryingScope || scope == kFacevaryingScope) && AiNodeIs(node, "ginstance"))
        return;
    const std::string name = StripConstantPrefix(header.getName());
    if (IsReservedName(name, node))
        return;
    const char* p = name.c_str();

    typename PARAM::Sample sample;
    const bool constant = scope == kConstantScope || scope == kUnknownScope;
    if (AiNodeIs(node, "points") || constant || scope != kFacevaryingScope)
    {
        param.getExpanded(sample, selector);
        const auto vals = sample.getVals();
        const size_t count = vals ? vals->size() : 0;
        const void* data = count ? vals->getData() : nullptr;
        const bool points = AiNodeIs(node, "points");
        if ((points || constant) && count == 0)
            return;
        if (!DeclareUnlessOwn(node, name, declaration))
            return;
        if (!points && constant)
            SetSingleValue(node, p, type, data);
        else
            AiNodeSetArray(node, p, MakeArray(type, data, count));
        return;
    }

    param.getIndexed(sample, selector);
    const auto vals = sample.getVals();
    const size_t count = vals ? vals->size() : 0;
    const void* data = count ? vals->getData() : nullptr;
    if (param.isIndexed())
    {
        std::vector<uint32_t> reversed;
        const Alembic::Abc::UInt32ArraySamplePtr indices = sample.getIndices();
        if (!indices || !ReversedFaceIndices(node, *indices, count, &reversed))
        {
            AiMsgDebug("[ABC] Skipping %s on %s: its indices do not fit the polygons", header.getName().c_str(),
                       AiNodeGetName(node));
            return;
        }
        if (!DeclareUnlessOwn(node, name, declaration))
            return;
        AiNodeSetArray(node, p, MakeArray(type, data, count));
        const std::string indexName = StripConstantPrefix(header.getName() + "idxs");
        if (!HasAnyParameter(node, indexName) && !AiNodeDeclare(node, indexName.c_str(), "constant ARRAY UINT"))
            return;
        AiNodeSetArray(node, indexName.c_str(),
                       AiArrayConvert(static_cast<AtUInt32>(reversed.size()), 1, AI_TYPE_UINT, reversed.data()));
        return;
    }
    if (!AiNodeIs(node, "curves"))
        return;
    if (!DeclareUnlessOwn(node, name, declaration))
        return;
    if (AiNodeGetInt(node, "basis") == 3)
        AiNodeSetArray(node, p, MakeArray(type, data, count));
    else
        AiNodeSetArray(node, p, ResampledCurveValues(node, type, data, count));
}

void ProcessStringGeomParam(const ICompoundProperty& parent, const Alembic::Abc::PropertyHeader& header,
                            const ISampleSelector& selector, AtNode* node)
{
    IStringGeomParam param(parent, header.getName());
    if (!param.valid())
        return;
    const GeometryScope scope = param.getScope();
    const std::string declaration = GetArnoldDeclaration(scope, AI_TYPE_STRING, node, param.isIndexed());
    if (declaration.empty() || param.getArrayExtent() >= 2)
        return;
    const std::string name = StripConstantPrefix(header.getName());
    if (IsReservedName(name, node))
        return;
    if (!DeclareUnlessOwn(node, name, declaration))
        return;
    IStringGeomParam::Sample sample;
    param.getExpanded(sample, selector);
    const auto vals = sample.getVals();
    const size_t count = vals ? vals->size() : 0;
    if (scope == kConstantScope || scope == kUnknownScope)
    {
        if (count)
            AiNodeSetStr(node, name.c_str(), (*vals)[0].c_str());
        return;
    }
    AiNodeSetArray(node, name.c_str(), MakeArray(AI_TYPE_STRING, count ? vals->getData() : nullptr, count));
}

void ProcessProperty(const ICompoundProperty& parent, const Alembic::Abc::PropertyHeader& header,
                     const ISampleSelector& selector, AtNode* node)
{
    if (IDoubleGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IDoubleGeomParam>(parent, header, selector, node, kArbTypeDouble);

    if (IFloatGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IFloatGeomParam>(parent, header, selector, node, AI_TYPE_FLOAT);
    else if (IBoolGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IBoolGeomParam>(parent, header, selector, node, AI_TYPE_BOOLEAN);
    else if (IInt32GeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IInt32GeomParam>(parent, header, selector, node, AI_TYPE_INT);
    else if (IStringGeomParam::matches(header, kStrictMatching))
        ProcessStringGeomParam(parent, header, selector, node);
    else if (IV2fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IV2fGeomParam>(parent, header, selector, node, AI_TYPE_POINT2);
    else if (IV3fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IV3fGeomParam>(parent, header, selector, node, AI_TYPE_VECTOR);
    else if (IP3fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IP3fGeomParam>(parent, header, selector, node, AI_TYPE_POINT);
    else if (IN3fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IN3fGeomParam>(parent, header, selector, node, AI_TYPE_VECTOR);
    else if (IC3fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IC3fGeomParam>(parent, header, selector, node, AI_TYPE_RGB);
    else if (IC4fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IC4fGeomParam>(parent, header, selector, node, AI_TYPE_RGBA);

    if (IM44fGeomParam::matches(header, kStrictMatching))
        ProcessArbGeomParam<IM44fGeomParam>(parent, header, selector, node, AI_TYPE_MATRIX);
}

} // namespace

int ArnoldArrayType(int type)
{
    return type == kArbTypeDouble ? AI_TYPE_FLOAT : type;
}

std::string GetArnoldDeclaration(int scope, int type, const AtNode* node, bool indexed)
{
    const char* word = TypeWord(type);
    if (!word)
        return std::string();
    const bool points = node && AiNodeIs(node, "points");
    const char* category = "constant";
    switch (scope)
    {
    case kConstantScope: category = points ? "uniform" : "constant"; break;
    case kUniformScope: category = "uniform"; break;
    case kVaryingScope: category = points ? "uniform" : "varying"; break;
    case kVertexScope: category = "varying"; break;
    case kFacevaryingScope: category = indexed ? "indexed" : "varying"; break;
    default: category = "constant"; break;
    }
    return std::string(category) + " " + word;
}

std::string StripConstantPrefix(const std::string& name)
{
    static const std::string prefix = "mtoa_constant_";
    const size_t at = name.find(prefix);
    if (at == std::string::npos)
        return name;
    return name.substr(0, at) + name.substr(at + prefix.size());
}

void SetArrayElementByType(AtArray* array, unsigned index, int type, const void* values, size_t sourceIndex)
{
    if (!array || !values)
        return;
    switch (type)
    {
    case AI_TYPE_INT: AiArraySetInt(array, index, static_cast<const int32_t*>(values)[sourceIndex]); break;
    case AI_TYPE_BOOLEAN: AiArraySetBool(array, index, static_cast<const uint8_t*>(values)[sourceIndex] != 0); break;
    case AI_TYPE_FLOAT: AiArraySetFlt(array, index, static_cast<const float*>(values)[sourceIndex]); break;
    case kArbTypeDouble:
        AiArraySetFlt(array, index, static_cast<float>(static_cast<const double*>(values)[sourceIndex]));
        break;
    case AI_TYPE_RGB:
    {
        const float* f = Floats(values, sourceIndex, 3);
        AtRGB c;
        c.r = f[0];
        c.g = f[1];
        c.b = f[2];
        AiArraySetRGB(array, index, c);
        break;
    }
    case AI_TYPE_RGBA:
    {
        const float* f = Floats(values, sourceIndex, 4);
        AtRGBA c;
        c.r = f[0];
        c.g = f[1];
        c.b = f[2];
        c.a = f[3];
        AiArraySetRGBA(array, index, c);
        break;
    }
    case AI_TYPE_VECTOR:
    case AI_TYPE_POINT:
    {
        const float* f = Floats(values, sourceIndex, 3);
        AtVector v;
        v.x = f[0];
        v.y = f[1];
        v.z = f[2];
        if (type == AI_TYPE_VECTOR)
            AiArraySetVec(array, index, v);
        else
            AiArraySetPnt(array, index, v);
        break;
    }
    case AI_TYPE_POINT2:
    {
        const float* f = Floats(values, sourceIndex, 2);
        AtPoint2 v;
        v.x = f[0];
        v.y = f[1];
        AiArraySetPnt2(array, index, v);
        break;
    }
    case AI_TYPE_STRING:
        AiArraySetStr(array, index, static_cast<const std::string*>(values)[sourceIndex].c_str());
        break;
    case AI_TYPE_MATRIX:
    {
        AtMatrix m;
        const float* f = Floats(values, sourceIndex, 16);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = f[r * 4 + c];
        AiArraySetMtx(array, index, m);
        break;
    }
    default: break;
    }
}

void AddArbitraryGeomParams(const ICompoundProperty& arbGeomParams, const ISampleSelector& selector, AtNode* node,
                            const std::set<std::string>* exclude)
{
    if (!node || !arbGeomParams.valid())
        return;
    const size_t count = arbGeomParams.getNumProperties();
    for (size_t i = 0; i < count; ++i)
    {
        const Alembic::Abc::PropertyHeader& header = arbGeomParams.getPropertyHeader(i);
        const std::string& name = header.getName();
        if (name.empty() || (exclude && exclude->count(name)))
            continue;
        try
        {
            ProcessProperty(arbGeomParams, header, selector, node);
        }
        catch (const std::exception& e)
        {
            AiMsgDebug("[ABC] Skipping the geometry parameter %s of %s: %s", name.c_str(), AiNodeGetName(node),
                       e.what());
        }
    }
}
