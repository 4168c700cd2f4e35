#include "writers/WriteMeshSource.h"

#include "writers/ArbGeomParams.h"
#include "walk/CollectTags.h"
#include "writers/MeshSchemas.h"
#include "caches/NodeCache.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "overrides/JsonToParameter.h"
#include "overrides/ShapeMatching.h"

#include <JsonUtils.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

using namespace Alembic::AbcGeom;

template <class PARAM>
std::vector<size_t> ReadGeomParamSamples(const PARAM& param, const SampleTimeSet& times, std::vector<float>* values,
                                         std::vector<uint32_t>* indices, size_t floatsPerValue)
{
    std::vector<size_t> counts;
    if (!param.valid())
        return counts;
    const GeometryScope scope = param.getScope();
    if (scope != kVaryingScope && scope != kVertexScope && scope != kFacevaryingScope)
        return counts;
    bool firstTime = true;
    for (double t : times)
    {
        const ISampleSelector selector(t, ISampleSelector::kNearIndex);
        typename PARAM::Sample sample;
        if (scope == kFacevaryingScope)
        {
            param.getIndexed(sample, selector);
            const Alembic::Abc::UInt32ArraySamplePtr stored = sample.getIndices();
            if (firstTime && stored)
                indices->insert(indices->end(), stored->get(), stored->get() + stored->size());
        }
        else
            param.getExpanded(sample, selector);
        firstTime = false;
        const auto vals = sample.getVals();
        const size_t count = vals ? vals->size() : 0;
        counts.push_back(count);
        if (count)
        {
            const float* data = reinterpret_cast<const float*>(vals->getData());
            values->insert(values->end(), data, data + count * floatsPerValue);
        }
    }
    return counts;
}

template std::vector<size_t> ReadGeomParamSamples<IV2fGeomParam>(const IV2fGeomParam&, const SampleTimeSet&,
                                                                 std::vector<float>*, std::vector<uint32_t>*, size_t);
template std::vector<size_t> ReadGeomParamSamples<IN3fGeomParam>(const IN3fGeomParam&, const SampleTimeSet&,
                                                                 std::vector<float>*, std::vector<uint32_t>*, size_t);

std::vector<uint32_t> ReverseWinding(const std::vector<uint32_t>& list, const std::vector<uint32_t>& counts)
{
    std::vector<uint32_t> reversed(list.size());
    size_t start = 0;
    for (uint32_t n : counts)
    {
        if (start + n > list.size())
            break;
        for (size_t k = 0; k < n; ++k)
            reversed[start + k] = list[start + n - 1 - k];
        start += n;
    }
    reversed.resize(start);
    return reversed;
}

namespace
{

// A face-vertex attribute list (UVs or normals) of count values: its indices
// must cover every face vertex and stay below count; without indices the
// vertex indices are used, so count must cover the points.
bool IndicesFit(const std::vector<uint32_t>& indices, size_t count, size_t faceVertices, size_t points)
{
    if (count == 0)
        return false;
    if (indices.empty())
        return count >= points;
    if (indices.size() != faceVertices)
        return false;
    for (uint32_t index : indices)
        if (index >= count)
            return false;
    return true;
}

AtArray* UIntArray(const std::vector<uint32_t>& values)
{
    return AiArrayConvert(static_cast<AtUInt32>(values.size()), 1, AI_TYPE_UINT, values.data());
}

// An output array filled where it will stay: allocated first, written once
// through its data, handed to the node when complete and destroyed when the
// object is given up half-way.
class PendingArray
{
public:
    PendingArray(size_t elements, size_t keys, AtByte type)
        : m_array(AiArrayAllocate(static_cast<AtUInt32>(elements), static_cast<AtByte>(keys), type))
        , m_empty(elements * keys == 0)
    {
    }
    ~PendingArray()
    {
        if (m_array)
            AiArrayDestroy(m_array);
    }
    PendingArray(const PendingArray&) = delete;
    PendingArray& operator=(const PendingArray&) = delete;

    // False when the renderer had no memory for it.
    bool ok() const { return m_array && (m_empty || m_array->data); }
    template <class T>
    T* data() const
    {
        return static_cast<T*>(m_array->data);
    }
    AtArray* release()
    {
        AtArray* array = m_array;
        m_array = nullptr;
        return array;
    }

private:
    AtArray* m_array;
    bool m_empty;
};

void ApplyMeshOverrides(AtNode* node, const std::string& nodeName, const TagList& tags, const ProcArgs& args)
{
    const AtNodeEntry* entry = AiNodeGetNodeEntry(node);
    for (const std::string& key : ShapeNameMatches(nodeName, args.attributeKeys, tags))
    {
        const Json::Value& overrides = JsonMember(args.attributes, key);
        for (const std::string& name : JsonMemberNames(overrides))
        {
            if (!IsMeshOverrideParameter(name))
                continue;
            const AtParamEntry* param = AiNodeEntryLookUpParameter(entry, name.c_str());
            JsonParameterValue value;
            if (!ReadJsonParameterValue(overrides[name], name, nodeName, &value))
                continue;
            if (!param)
            {
                const char* declaration = JsonParameterDeclaration(value);
                if (!declaration)
                    continue;
                AiNodeDeclare(node, name.c_str(), declaration);
            }
            SetJsonParameterValue(node, name.c_str(), param, value);
        }
    }
}

// Normals at each used deformation time, as "nlist" with keys motion keys
// (the last sample repeated when velocity motion adds a key) and "nidxs".
// False when the normals do not fit the mesh.
bool WriteNormals(const IPolyMeshSchema& schema, AtNode* node, const SampleTimeSet& times, size_t keys,
                  const uint32_t* vidxs, size_t faceVertices, const std::vector<uint32_t>& nsides, size_t points)
{
    if (AiNodeGetInt(node, "subdiv_type") != 0 || times.empty())
        return true;
    const IN3fGeomParam param = schema.getNormalsParam();
    if (!param.valid())
        return true;
    std::vector<float> values;
    std::vector<uint32_t> indices;
    const std::vector<size_t> counts = ReadGeomParamSamples(param, times, &values, &indices, 3);
    if (counts.empty())
        return true;
    const size_t count = counts.front();
    for (size_t c : counts)
        if (c != count)
            return false;
    if (count == 0)
        return true;
    if (!IndicesFit(indices, count, faceVertices, points))
        return false;
    const size_t samples = counts.size();
    if (samples < keys)
    {
        const std::vector<float> last(values.end() - static_cast<std::ptrdiff_t>(count * 3), values.end());
        for (size_t k = samples; k < keys; ++k)
            values.insert(values.end(), last.begin(), last.end());
    }
    AiNodeSetArray(node, "nlist",
                   AiArrayConvert(static_cast<AtUInt32>(count), static_cast<AtByte>(keys), AI_TYPE_VECTOR,
                                  values.data()));
    AiNodeSetArray(node, "nidxs",
                   indices.empty() ? AiArrayConvert(static_cast<AtUInt32>(faceVertices), 1, AI_TYPE_UINT, vidxs)
                                   : UIntArray(ReverseWinding(indices, nsides)));
    return true;
}

bool WriteNormals(const ISubDSchema&, AtNode*, const SampleTimeSet&, size_t, const uint32_t*, size_t,
                  const std::vector<uint32_t>&, size_t)
{
    return true;
}

// Marks each face with the number of the face set that holds it.
template <class SCHEMA>
void WriteFaceSets(const SCHEMA& schema, AtNode* node, const std::string& fullName, const ISampleSelector& floor,
                   size_t faces)
{
    std::vector<std::string> names;
    schema.getFaceSetNames(names);
    if (names.empty())
        return;
    std::vector<uint8_t> shidxs(faces, 0);
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (!schema.hasFaceSet(names[i]))
            continue;
        if (i >= kMaxFaceSets)
        {
            AiMsgWarning("[ABC] %s has %u face sets: those after the first %u are not marked", fullName.c_str(),
                         static_cast<unsigned>(names.size()), static_cast<unsigned>(kMaxFaceSets));
            break;
        }
        IFaceSetSchema::Sample sample;
        schema.getFaceSet(names[i]).getSchema().get(sample, floor);
        const Alembic::Abc::Int32ArraySamplePtr list = sample.getFaces();
        const size_t count = list ? list->size() : 0;
        AiMsgDebug("Faceset %s on %s with %i faces", names[i].c_str(), fullName.c_str(), static_cast<int>(count));
        bool outside = false;
        for (size_t k = 0; k < count; ++k)
        {
            const int32_t face = (*list)[k];
            if (face < 0 || static_cast<size_t>(face) >= faces)
            {
                outside = true;
                continue;
            }
            shidxs[static_cast<size_t>(face)] = static_cast<uint8_t>(i);
        }
        if (outside)
            AiMsgWarning("Face set is higher than nsides side");
    }
    AiNodeSetArray(node, "shidxs", AiArrayConvert(static_cast<AtUInt32>(faces), 1, AI_TYPE_BYTE, shidxs.data()));
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? (i + 1 == parts.size() ? " and " : ", ") : "") + parts[i];
    return text;
}

template <class SCHEMA_OBJECT>
AtNode* WriteMeshSource(const std::string& nodeName, const std::string& fullName, const std::string& key,
                        const SCHEMA_OBJECT& object, ProcArgs& args, const SampleTimeSet& requestedTimes)
{
    AiMsgDebug("Writing %s", fullName.c_str());
    if (requestedTimes.empty())
        return nullptr;
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    const size_t numSamples = MeshSampleCount(schema);
    const ISampleSelector floor = FloorSelector(schema.getTimeSampling(), numSamples, args);
    TagList tags;
    if (TagsMatter(args))
        CollectTags(object, &tags, args);
    std::vector<std::string> leftOut;

    // Topology, from the first sample only.
    const double firstTime = *requestedTimes.begin();
    typename SCHEMA_OBJECT::schema_type::Sample sample;
    schema.get(sample, ISampleSelector(firstTime, ISampleSelector::kNearIndex));
    const Alembic::Abc::Int32ArraySamplePtr counts = sample.getFaceCounts();
    const Alembic::Abc::Int32ArraySamplePtr faceIndices = sample.getFaceIndices();
    const Alembic::Abc::P3fArraySamplePtr positions = sample.getPositions();
    if (!counts || !faceIndices || !positions)
    {
        AiMsgWarning("[ABC] %s has no complete topology; the object is not written", fullName.c_str());
        return nullptr;
    }
    const size_t points = positions->size();
    std::vector<uint32_t> nsides;
    nsides.reserve(counts->size());
    size_t faceVertices = 0;
    for (size_t i = 0; i < counts->size(); ++i)
    {
        const int32_t n = (*counts)[i];
        if (n < 0)
        {
            AiMsgWarning("[ABC] %s has a face with a negative vertex count; the object is not written",
                         fullName.c_str());
            return nullptr;
        }
        if (static_cast<size_t>(n) > kMaxFaceVertices)
        {
            AiMsgWarning("[ABC] %s has a face of %d vertices (at most %u); the object is not written",
                         fullName.c_str(), n, static_cast<unsigned>(kMaxFaceVertices));
            return nullptr;
        }
        nsides.push_back(static_cast<uint32_t>(n));
        faceVertices += static_cast<size_t>(n);
    }
    if (faceVertices != faceIndices->size())
    {
        AiMsgWarning("[ABC] %s: its faces have %u vertices but %u face indices are stored; the object is not "
                     "written",
                     fullName.c_str(), static_cast<unsigned>(faceVertices), static_cast<unsigned>(faceIndices->size()));
        return nullptr;
    }
    // Checked and reversed face by face in one pass, straight into "vidxs".
    PendingArray vidxsArray(faceIndices->size(), 1, AI_TYPE_UINT);
    if (!vidxsArray.ok())
    {
        AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
        return nullptr;
    }
    uint32_t* const vidxs = vidxsArray.data<uint32_t>();
    {
        const int32_t* stored = faceIndices->get();
        size_t start = 0;
        for (uint32_t n : nsides)
        {
            for (size_t k = 0; k < n; ++k)
            {
                const int32_t index = stored[start + k];
                if (index < 0 || static_cast<size_t>(index) >= points)
                {
                    AiMsgWarning("[ABC] %s: face index %d lies outside its %u points; the object is not written",
                                 fullName.c_str(), index, static_cast<unsigned>(points));
                    return nullptr;
                }
                vidxs[start + n - 1 - k] = static_cast<uint32_t>(index);
            }
            start += n;
        }
    }

    // Positions: one key per deformation time, or two made from the velocities,
    // written straight into "vlist". Without either, the first sample's
    // positions are copied as they are.
    SampleTimeSet times = requestedTimes;
    std::unique_ptr<PendingArray> vlist;
    const float* p0 = reinterpret_cast<const float*>(positions->getData());
    size_t keys = 1;
    const VelocityMotion motion = ChooseVelocityMotion(schema.getVelocitiesProperty().valid(),
                                                       schema.getTimeSampling(), numSamples, nodeName, tags, args,
                                                       times);
    if (motion.used)
    {
        const Alembic::Abc::V3fArraySamplePtr velocities = sample.getVelocities();
        if (velocities && velocities->size() == points)
        {
            const float* v = reinterpret_cast<const float*>(velocities->getData());
            vlist.reset(new PendingArray(points, 2, AI_TYPE_POINT));
            if (!vlist->ok())
            {
                AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
                return nullptr;
            }
            float* out = vlist->data<float>();
            for (size_t i = 0; i < points * 3; ++i)
            {
                const float step = motion.scale * v[i];
                out[i] = p0[i] + step * motion.framesPast;
                out[points * 3 + i] = p0[i] + step * (1.0f + motion.framesPast);
            }
            keys = 2;
        }
        else
            leftOut.push_back("velocities");
    }
    else if (times.size() > 1)
    {
        vlist.reset(new PendingArray(points, times.size(), AI_TYPE_POINT));
        if (!vlist->ok())
        {
            AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
            return nullptr;
        }
        float* out = vlist->data<float>();
        std::copy(p0, p0 + points * 3, out);
        size_t key = 1;
        for (auto t = std::next(times.begin()); t != times.end(); ++t, ++key)
        {
            Alembic::Abc::P3fArraySamplePtr later;
            schema.getPositionsProperty().get(later, ISampleSelector(*t, ISampleSelector::kNearIndex));
            if (!later || later->size() != points)
            {
                leftOut.push_back("deformation samples");
                vlist.reset();
                times = SampleTimeSet{firstTime};
                break;
            }
            const float* p = reinterpret_cast<const float*>(later->getData());
            std::copy(p, p + points * 3, out + key * points * 3);
        }
        keys = vlist ? times.size() : 1;
    }

    // UVs, from the UV archive's mesh when it has the object.
    std::vector<float> uvs;
    std::vector<uint32_t> uvIndices;
    const SampleTimeSet floorTime{FloorSampleTime(schema.getTimeSampling(), numSamples, args)};
    const IPolyMesh uvMesh = UvArchiveMesh(fullName, args);
    const IV2fGeomParam uvParam = uvMesh.valid() ? uvMesh.getSchema().getUVsParam() : schema.getUVsParam();
    const std::vector<size_t> uvCounts = ReadGeomParamSamples(uvParam, floorTime, &uvs, &uvIndices, 2);
    if (!uvCounts.empty() && uvCounts.front() > 0 && !IndicesFit(uvIndices, uvCounts.front(), faceVertices, points))
    {
        leftOut.push_back("UVs");
        uvs.clear();
    }

    AtNode* node = AiNode("polymesh");
    if (!node)
    {
        AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
        return nullptr;
    }
    const std::string sourceName = nodeName + ":src";
    AiNodeSetStr(node, "name", sourceName.c_str());
    AiNodeSetByte(node, "visibility", 0);
    AiNodeSetBool(node, "smoothing", true);
    if (args.hasAttributes)
        ApplyMeshOverrides(node, nodeName, tags, args);
    if (AtNode* displacement = FindDisplacement(fullName, tags, args))
        AiNodeSetPtr(node, "disp_map", displacement);

    AiNodeSetArray(node, "nsides", UIntArray(nsides));
    AiNodeSetArray(node, "vlist",
                   vlist ? vlist->release() : AiArrayConvert(static_cast<AtUInt32>(points), 1, AI_TYPE_POINT, p0));
    if (!uvs.empty())
    {
        AiNodeSetArray(node, "uvlist",
                       AiArrayConvert(static_cast<AtUInt32>(uvs.size() / 2), 1, AI_TYPE_POINT2, uvs.data()));
        AiNodeSetArray(node, "uvidxs",
                       uvIndices.empty() ? AiArrayConvert(static_cast<AtUInt32>(faceVertices), 1, AI_TYPE_UINT, vidxs)
                                         : UIntArray(ReverseWinding(uvIndices, nsides)));
    }
    if (keys >= 2)
    {
        std::vector<float> relative;
        if (motion.used)
            relative = {0.0f, 1.0f};
        else
            for (double t : times)
                relative.push_back(static_cast<float>(RelativeSampleTime(args, t)));
        AiNodeSetArray(node, "deform_time_samples",
                       AiArrayConvert(static_cast<AtUInt32>(relative.size()), 1, AI_TYPE_FLOAT, relative.data()));
    }
    if (!WriteNormals(schema, node, times, keys, vidxs, faceVertices, nsides, points))
        leftOut.push_back("normals");
    // Last, as the normals and UVs above may copy the vertex indices.
    AiNodeSetArray(node, "vidxs", vidxsArray.release());
    WriteFaceSets(schema, node, fullName, floor, nsides.size());
    AddArbitraryGeomParams(schema.getArbGeomParams(), floor, node);

    if (!leftOut.empty())
        AiMsgWarning("[ABC] %s: its %s do not fit the mesh and are left out", fullName.c_str(),
                     Joined(leftOut).c_str());
    if (args.nodeCollector)
        args.nodeCollector->AddNode(node);
    if (args.nodeCache)
        args.nodeCache->AddNode(key, node);
    return node;
}

} // namespace

AtNode* WritePolyMesh(const std::string& nodeName, const std::string& fullName, const std::string& key,
                      const IPolyMesh& mesh, ProcArgs& args, const SampleTimeSet& times)
{
    return WriteMeshSource(nodeName, fullName, key, mesh, args, times);
}

AtNode* WriteSubD(const std::string& nodeName, const std::string& fullName, const std::string& key, const ISubD& subd,
                  ProcArgs& args, const SampleTimeSet& times)
{
    return WriteMeshSource(nodeName, fullName, key, subd, args, times);
}
