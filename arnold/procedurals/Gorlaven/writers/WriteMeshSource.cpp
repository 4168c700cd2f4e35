#include "writers/WriteMeshSource.h"

#include "writers/ArbGeomParams.h"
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Alembic::AbcGeom;

namespace
{

// Whether param holds a value per vertex or face vertex (constant and
// uniform parameters are not written on meshes).
template <class PARAM>
bool HasPerVertexValues(const PARAM& param)
{
    if (!param.valid())
        return false;
    const GeometryScope scope = param.getScope();
    return scope == kVaryingScope || scope == kVertexScope || scope == kFacevaryingScope;
}

// One sample of param: face-varying values as stored, with their indices;
// vertex and varying ones expanded.
template <class PARAM>
void GetGeomParamSample(const PARAM& param, const ISampleSelector& selector, typename PARAM::Sample* sample)
{
    if (param.getScope() == kFacevaryingScope)
        param.getIndexed(*sample, selector);
    else
        param.getExpanded(*sample, selector);
}

} // namespace

template <class PARAM>
std::vector<size_t> ReadGeomParamSamples(const PARAM& param, const SampleTimeSet& times, std::vector<float>* values,
                                         std::vector<uint32_t>* indices, size_t floatsPerValue)
{
    std::vector<size_t> counts;
    if (!HasPerVertexValues(param))
        return counts;
    bool firstTime = true;
    for (double t : times)
    {
        typename PARAM::Sample sample;
        GetGeomParamSample(param, ISampleSelector(t, ISampleSelector::kNearIndex), &sample);
        const Alembic::Abc::UInt32ArraySamplePtr stored = sample.getIndices();
        if (firstTime && stored && param.getScope() == kFacevaryingScope)
            indices->insert(indices->end(), stored->get(), stored->get() + stored->size());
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

template std::vector<size_t> ReadGeomParamSamples<IN3fGeomParam>(const IN3fGeomParam&, const SampleTimeSet&,
                                                                 std::vector<float>*, std::vector<uint32_t>*, size_t);

namespace
{

// Whether every one of count indices lies below limit (at most 2^31), read
// as unsigned so that a negative one does not. Branch-free, in a form that
// vectorises with plain SSE2: an index fails when its own sign bit or that
// of (limit - 1 - index) is set.
template <class INDEX>
bool IndicesBelow(const INDEX* indices, size_t count, uint64_t limit)
{
    if (count == 0)
        return true;
    if (limit == 0)
        return false;
    const uint32_t last = static_cast<uint32_t>(limit - 1);
    uint32_t bits = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t index = static_cast<uint32_t>(indices[i]);
        bits |= index | (last - index);
    }
    return (bits & 0x80000000u) == 0;
}

// Face-vertex values reversed face by face (the winding the renderer
// expects), for faces whose sizes add up to the values given. Quads and
// triangles, nearly every face there is, go without a loop; with SSE2, runs
// of four quads are found with one comparison and reversed with four
// shuffles.
template <class FROM>
void ReverseFaces(const FROM* from, const std::vector<uint32_t>& nsides, uint32_t* to)
{
    static_assert(sizeof(FROM) == sizeof(uint32_t), "face-vertex values of 32 bits");
    const uint32_t* sizes = nsides.data();
    const size_t faces = nsides.size();
#if defined(__SSE2__)
    const __m128i fours = _mm_set1_epi32(4);
#endif
    for (size_t f = 0; f < faces;)
    {
#if defined(__SSE2__)
        if (f + 4 <= faces &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sizes + f)), fours)) ==
                0xFFFF)
        {
            for (int q = 0; q < 4; ++q)
            {
                const __m128i quad = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from) + q);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to) + q,
                                 _mm_shuffle_epi32(quad, _MM_SHUFFLE(0, 1, 2, 3)));
            }
            from += 16;
            to += 16;
            f += 4;
            continue;
        }
#endif
        const uint32_t n = sizes[f++];
        if (n == 4)
        {
            to[0] = static_cast<uint32_t>(from[3]);
            to[1] = static_cast<uint32_t>(from[2]);
            to[2] = static_cast<uint32_t>(from[1]);
            to[3] = static_cast<uint32_t>(from[0]);
        }
        else if (n == 3)
        {
            to[0] = static_cast<uint32_t>(from[2]);
            to[1] = static_cast<uint32_t>(from[1]);
            to[2] = static_cast<uint32_t>(from[0]);
        }
        else
            std::reverse_copy(from, from + n, to);
        from += n;
        to += n;
    }
}

// A face-vertex attribute list (UVs or normals) of count values: its
// indices (indexCount of them) must cover every face vertex and stay below
// count; without indices the vertex indices are used, so count must cover
// the points.
bool IndicesFit(const uint32_t* indices, size_t indexCount, size_t count, size_t faceVertices, size_t points)
{
    if (count == 0)
        return false;
    if (indexCount == 0)
        return count >= points;
    if (indexCount != faceVertices)
        return false;
    if (count <= (uint64_t(1) << 31))
        return IndicesBelow(indices, indexCount, count);
    return std::all_of(indices, indices + indexCount, [count](uint32_t index) { return index < count; });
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
    {
    }
    // An array already made whole (a copy of the caller's data).
    explicit PendingArray(AtArray* made) : m_array(made) {}
    ~PendingArray()
    {
        if (m_array)
            AiArrayDestroy(m_array);
    }
    PendingArray(const PendingArray&) = delete;
    PendingArray& operator=(const PendingArray&) = delete;

    // False when the renderer had no memory for it.
    bool ok() const { return m_array && (m_array->nelements * m_array->nkeys == 0 || m_array->data); }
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
    if (!IndicesFit(indices.data(), indices.size(), count, faceVertices, points))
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
    if (indices.empty())
        AiNodeSetArray(node, "nidxs", AiArrayConvert(static_cast<AtUInt32>(faceVertices), 1, AI_TYPE_UINT, vidxs));
    else
    {
        PendingArray nidxs(faceVertices, 1, AI_TYPE_UINT);
        if (nidxs.ok())
            ReverseFaces(indices.data(), nsides, nidxs.data<uint32_t>());
        AiNodeSetArray(node, "nidxs", nidxs.release());
    }
    return true;
}

// A subdivision surface has no normals of its own: the renderer derives them
// from the subdivided surface.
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
        if (outside) // the wording log filters have always looked for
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

// The topology of the first sample: the face sizes, and the face indices,
// checked against the points and reversed face by face straight into the
// array that becomes "vidxs".
struct MeshTopology
{
    std::vector<uint32_t> nsides;
    size_t faceVertices = 0;
    size_t points = 0;
    std::unique_ptr<PendingArray> vidxs;

    const uint32_t* Vidxs() const { return vidxs->data<uint32_t>(); }
};

// False, with a warning naming the object (an error when the renderer has no
// memory for the array), when the object cannot be written.
bool ReadTopology(const Alembic::Abc::Int32ArraySamplePtr& counts, const Alembic::Abc::Int32ArraySamplePtr& faceIndices,
                  size_t points, const std::string& fullName, MeshTopology* topology)
{
    topology->points = points;
    const int32_t* sizes = counts->get();
    const size_t faces = counts->size();
    // Checked in passes without branches, which the compiler vectorises; the
    // culprit is looked for only when a check fails. A size of more than
    // kMaxFaceVertices (255), or a negative one, sets a bit above the lowest
    // eight.
    static_assert(kMaxFaceVertices == 255, "the size check tests the bits above the lowest eight");
    uint32_t bits = 0;
    size_t faceVertices = 0;
    for (size_t i = 0; i < faces; ++i)
    {
        const uint32_t n = static_cast<uint32_t>(sizes[i]);
        bits |= n;
        faceVertices += n;
    }
    if (bits & ~uint32_t(kMaxFaceVertices))
    {
        const int32_t* bad = std::find_if(sizes, sizes + faces, [](int32_t n) {
            return n < 0 || static_cast<size_t>(n) > kMaxFaceVertices;
        });
        if (*bad < 0)
            AiMsgWarning("[ABC] %s has a face with a negative vertex count; the object is not written",
                         fullName.c_str());
        else
            AiMsgWarning("[ABC] %s has a face of %d vertices (at most %u); the object is not written",
                         fullName.c_str(), *bad, static_cast<unsigned>(kMaxFaceVertices));
        return false;
    }
    topology->nsides.assign(sizes, sizes + faces);
    topology->faceVertices = faceVertices;
    if (faceVertices != faceIndices->size())
    {
        AiMsgWarning("[ABC] %s: its faces have %u vertices but %u face indices are stored; the object is not "
                     "written",
                     fullName.c_str(), static_cast<unsigned>(faceVertices),
                     static_cast<unsigned>(faceIndices->size()));
        return false;
    }
    const int32_t* stored = faceIndices->get();
    // Indices of 2^31 points and more cannot be told from negative ones.
    const uint64_t limit = std::min<uint64_t>(points, uint64_t(1) << 31);
    if (!IndicesBelow(stored, faceVertices, limit))
    {
        const int32_t* bad = std::find_if(stored, stored + faceVertices, [limit](int32_t index) {
            return static_cast<uint32_t>(index) >= limit;
        });
        AiMsgWarning("[ABC] %s: face index %d lies outside its %u points; the object is not written",
                     fullName.c_str(), *bad, static_cast<unsigned>(points));
        return false;
    }
    topology->vidxs.reset(new PendingArray(faceVertices, 1, AI_TYPE_UINT));
    if (!topology->vidxs->ok())
    {
        AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
        return false;
    }
    uint32_t* const vidxs = topology->vidxs->data<uint32_t>();
    ReverseFaces(stored, topology->nsides, vidxs);
    return true;
}

// The position keys: one per deformation time, or two made from the
// velocities, written straight into "vlist". Without either (vlist null) the
// first sample's positions are handed over as they are.
struct PositionKeys
{
    std::unique_ptr<PendingArray> vlist;
    size_t keys = 1;
    SampleTimeSet times; // the deformation times the keys stand for
};

// False, with an error, when the renderer has no memory for the array. Keys
// that do not fit the first sample are left out and named in leftOut.
template <class SCHEMA>
bool ReadPositionKeys(const SCHEMA& schema, const typename SCHEMA::Sample& sample, const MeshInputs& inputs,
                      size_t points, PositionKeys* out, std::vector<std::string>* leftOut)
{
    out->times = inputs.times;
    const float* p0 = reinterpret_cast<const float*>(sample.getPositions()->getData());
    const VelocityMotion& motion = inputs.motion;
    if (motion.used)
    {
        const Alembic::Abc::V3fArraySamplePtr velocities = sample.getVelocities();
        if (!velocities || velocities->size() != points)
        {
            leftOut->push_back("velocities");
            return true;
        }
        const float* v = reinterpret_cast<const float*>(velocities->getData());
        out->vlist.reset(new PendingArray(points, 2, AI_TYPE_POINT));
        if (!out->vlist->ok())
        {
            AiMsgError("Failed to make polymesh node for %s", inputs.fullName.c_str());
            return false;
        }
        float* key = out->vlist->data<float>();
        for (size_t i = 0; i < points * 3; ++i)
        {
            const float step = motion.scale * v[i];
            key[i] = p0[i] + step * motion.framesPast;
            key[points * 3 + i] = p0[i] + step * (1.0f + motion.framesPast);
        }
        out->keys = 2;
        return true;
    }
    if (out->times.size() <= 1)
        return true;
    out->vlist.reset(new PendingArray(points, out->times.size(), AI_TYPE_POINT));
    if (!out->vlist->ok())
    {
        AiMsgError("Failed to make polymesh node for %s", inputs.fullName.c_str());
        return false;
    }
    float* keys = out->vlist->data<float>();
    std::copy(p0, p0 + points * 3, keys);
    size_t key = 1;
    for (auto t = std::next(out->times.begin()); t != out->times.end(); ++t, ++key)
    {
        Alembic::Abc::P3fArraySamplePtr later;
        schema.getPositionsProperty().get(later, ISampleSelector(*t, ISampleSelector::kNearIndex));
        if (!later || later->size() != points)
        {
            leftOut->push_back("deformation samples");
            out->vlist.reset();
            out->times = SampleTimeSet{*inputs.times.begin()};
            return true;
        }
        const float* p = reinterpret_cast<const float*>(later->getData());
        std::copy(p, p + points * 3, keys + key * points * 3);
    }
    out->keys = out->times.size();
    return true;
}

// The UVs at the floor sample, from the UV archive's mesh when it has the
// object, written straight into "uvlist" and (when they are indexed) into
// "uvidxs", reversed face by face; none (named in leftOut) when they do not
// fit the topology.
struct MeshUVs
{
    std::unique_ptr<PendingArray> values;
    std::unique_ptr<PendingArray> indices; // null: the vertex indices serve
};

// False, with an error, when the renderer has no memory for the arrays.
template <class SCHEMA>
bool ReadUVs(const SCHEMA& schema, const MeshInputs& inputs, const MeshTopology& topology, MeshUVs* uvs,
             std::vector<std::string>* leftOut)
{
    const IV2fGeomParam param = inputs.uvMesh.valid() ? inputs.uvMesh.getSchema().getUVsParam() : schema.getUVsParam();
    if (!HasPerVertexValues(param))
        return true;
    IV2fGeomParam::Sample sample;
    GetGeomParamSample(param, ISampleSelector(inputs.floorTime, ISampleSelector::kNearIndex), &sample);
    const Alembic::Abc::V2fArraySamplePtr vals = sample.getVals();
    const size_t count = vals ? vals->size() : 0;
    if (count == 0)
        return true;
    const Alembic::Abc::UInt32ArraySamplePtr stored =
        param.getScope() == kFacevaryingScope ? sample.getIndices() : nullptr;
    const size_t indexCount = stored ? stored->size() : 0;
    if (!IndicesFit(indexCount ? stored->get() : nullptr, indexCount, count, topology.faceVertices, topology.points))
    {
        leftOut->push_back("UVs");
        return true;
    }
    // The values as stored, copied without clearing first.
    uvs->values.reset(
        new PendingArray(AiArrayConvert(static_cast<AtUInt32>(count), 1, AI_TYPE_POINT2, vals->getData())));
    if (indexCount)
        uvs->indices.reset(new PendingArray(indexCount, 1, AI_TYPE_UINT));
    if (!uvs->values->ok() || (uvs->indices && !uvs->indices->ok()))
    {
        AiMsgError("Failed to make polymesh node for %s", inputs.fullName.c_str());
        return false;
    }
    if (uvs->indices)
        ReverseFaces(stored->get(), topology.nsides, uvs->indices->data<uint32_t>());
    return true;
}

template <class SCHEMA_OBJECT>
AtNode* WriteMeshSource(const SCHEMA_OBJECT& object, const MeshInputs& inputs, const std::string& key, ProcArgs& args)
{
    const std::string& fullName = inputs.fullName;
    AiMsgDebug("Writing %s", fullName.c_str());
    if (inputs.times.empty())
        return nullptr;
    const typename SCHEMA_OBJECT::schema_type& schema = object.getSchema();
    std::vector<std::string> leftOut;

    typename SCHEMA_OBJECT::schema_type::Sample sample;
    schema.get(sample, ISampleSelector(*inputs.times.begin(), ISampleSelector::kNearIndex));
    const Alembic::Abc::P3fArraySamplePtr positions = sample.getPositions();
    if (!sample.getFaceCounts() || !sample.getFaceIndices() || !positions)
    {
        AiMsgWarning("[ABC] %s has no complete topology; the object is not written", fullName.c_str());
        return nullptr;
    }
    MeshTopology topology;
    if (!ReadTopology(sample.getFaceCounts(), sample.getFaceIndices(), positions->size(), fullName, &topology))
        return nullptr;
    PositionKeys positionKeys;
    if (!ReadPositionKeys(schema, sample, inputs, topology.points, &positionKeys, &leftOut))
        return nullptr;
    MeshUVs uvs;
    if (!ReadUVs(schema, inputs, topology, &uvs, &leftOut))
        return nullptr;

    AtNode* node = AiNode("polymesh");
    if (!node)
    {
        AiMsgError("Failed to make polymesh node for %s", fullName.c_str());
        return nullptr;
    }
    const std::string sourceName = inputs.nodeName + ":src";
    AiNodeSetStr(node, "name", sourceName.c_str());
    AiNodeSetByte(node, "visibility", 0);
    AiNodeSetBool(node, "smoothing", true);
    if (args.hasAttributes)
        ApplyMeshOverrides(node, inputs.nodeName, inputs.tags, args);
    if (AtNode* displacement = FindDisplacement(fullName, inputs.tags, args))
        AiNodeSetPtr(node, "disp_map", displacement);

    const uint32_t* vidxs = topology.Vidxs();
    AiNodeSetArray(node, "nsides", UIntArray(topology.nsides));
    AiNodeSetArray(node, "vlist",
                   positionKeys.vlist ? positionKeys.vlist->release()
                                      : AiArrayConvert(static_cast<AtUInt32>(topology.points), 1, AI_TYPE_POINT,
                                                       positions->getData()));
    if (uvs.values)
    {
        AiNodeSetArray(node, "uvlist", uvs.values->release());
        AiNodeSetArray(node, "uvidxs",
                       uvs.indices ? uvs.indices->release()
                                   : AiArrayConvert(static_cast<AtUInt32>(topology.faceVertices), 1, AI_TYPE_UINT,
                                                    vidxs));
    }
    if (positionKeys.keys >= 2)
    {
        std::vector<float> relative;
        if (inputs.motion.used)
            relative = {0.0f, 1.0f};
        else
            for (double t : positionKeys.times)
                relative.push_back(static_cast<float>(RelativeSampleTime(args, t)));
        AiNodeSetArray(node, "deform_time_samples",
                       AiArrayConvert(static_cast<AtUInt32>(relative.size()), 1, AI_TYPE_FLOAT, relative.data()));
    }
    if (!WriteNormals(schema, node, positionKeys.times, positionKeys.keys, vidxs, topology.faceVertices,
                      topology.nsides, topology.points))
        leftOut.push_back("normals");
    // Last, as the normals and UVs above may copy the vertex indices.
    AiNodeSetArray(node, "vidxs", topology.vidxs->release());
    WriteFaceSets(schema, node, fullName, inputs.floor, topology.nsides.size());
    AddArbitraryGeomParams(schema.getArbGeomParams(), inputs.floor, node);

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

AtNode* WritePolyMesh(const IPolyMesh& mesh, const MeshInputs& inputs, const std::string& key, ProcArgs& args)
{
    return WriteMeshSource(mesh, inputs, key, args);
}

AtNode* WriteSubD(const ISubD& subd, const MeshInputs& inputs, const std::string& key, ProcArgs& args)
{
    return WriteMeshSource(subd, inputs, key, args);
}
