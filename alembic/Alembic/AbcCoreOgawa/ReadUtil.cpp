#include <Alembic/AbcCoreOgawa/ReadUtil.h>

#include <cmath>
#include <limits>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Sequential reads of a byte buffer, every field checked against its end.
class Cursor
{
public:
    Cursor(const char *data, size_t size, const char *what) : m_data(data), m_size(size), m_pos(0), m_what(what) {}
    Cursor(const std::string &buf, const char *what) : Cursor(buf.data(), buf.size(), what) {}

    size_t remaining() const { return m_size - m_pos; }
    size_t pos() const { return m_pos; }

    template <class T>
    T get(const char *field)
    {
        T v;
        need(sizeof(T), field);
        std::memcpy(&v, m_data + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return v;
    }

    // Reads a number whose stored width is chosen by the hint: one byte for 0, two for 1, four for
    // 2. A value of 300 therefore needs a hint of at least 1.
    uint32_t getHinted(uint32_t hint, const char *field)
    {
        switch (hint)
        {
        case 0: return get<uint8_t>(field);
        case 1: return get<uint16_t>(field);
        case 2: return get<uint32_t>(field);
        default: ABCA_THROW("Read invalid: " << m_what << " bad uint32 hint.");
        }
    }

    std::string getString(uint64_t n, const char *field)
    {
        need(n, field);
        std::string s(m_data + m_pos, size_t(n));
        m_pos += size_t(n);
        return s;
    }

private:
    void need(uint64_t n, const char *field) const
    {
        // Compares with what is left instead of adding n to m_pos, because that sum could overflow
        // for a huge n.
        if (n > remaining()) { ABCA_THROW("Read invalid: " << m_what << " " << field << "."); }
    }

    const char *m_data;
    size_t m_size;
    size_t m_pos;
    const char *m_what;
};

// A blob's payload: in place when the file is mapped, else copied.
class BlobBytes
{
public:
    explicit BlobBytes(const Ogawa::IData &data)
        : m_data(reinterpret_cast<const char *>(data.view())), m_size(size_t(data.getSize()))
    {
        if (!m_data && m_size)
        {
            m_copy = ReadAll(data);
            m_data = m_copy.data();
        }
    }

    const char *data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    std::string m_copy;
    const char *m_data;
    size_t m_size;
};

// Resolves a header's metadata index. Zero means none, INLINE_METADATA means a length and text
// follow at the cursor, and other values count from one into the table, so 3 selects table[2]. The
// inline case consumes bytes, so the call has to come exactly where that text would be. Property
// headers store the length in the hinted width, object headers always in four bytes.
AbcA::MetaData metaDataFor(uint32_t index, Cursor &c, uint32_t hint, bool hinted,
                           const std::vector<AbcA::MetaData> &table, const char *what)
{
    AbcA::MetaData md;
    if (index == INLINE_METADATA)
    {
        const uint32_t len = hinted ? c.getHinted(hint, "MetaData size") : c.get<uint32_t>("MetaData size");
        md.deserialize(c.getString(len, "MetaData string"));
    }
    else if (index > 0)
    {
        if (index > table.size()) { ABCA_THROW("Read invalid: " << what << " MetaData index."); }
        md = table[index - 1];
    }
    return md;
}

// Clamps instead of wrapping, because casting a floating value outside the target's range is
// undefined. For uint8_t, 300.7 gives 255, -5 gives 0 and 3.9 is cut to 3. NaN has no integer
// counterpart and becomes 0.
template <class T>
void fromDouble(long double v, T &out)
{
    if (std::isnan(v)) { out = T(0); return; }
    const long double lo = static_cast<long double>(std::numeric_limits<T>::lowest());
    const long double hi = static_cast<long double>(std::numeric_limits<T>::max());
    if (v <= lo) { out = std::numeric_limits<T>::lowest(); }
    else if (v >= hi) { out = std::numeric_limits<T>::max(); }
    else { out = static_cast<T>(v); }
}

// Widens one value to the common type used for conversions. Where long double has a 64-bit
// mantissa, 64-bit integers survive exactly; where it is no wider than double, large ones are
// rounded. The source may be unaligned, hence the memcpy calls.
long double toLongDouble(PlainOldDataType pod, const uint8_t *p)
{
    switch (pod)
    {
    case kBooleanPOD: return *p ? 1.0L : 0.0L;
    case kUint8POD: return *p;
    case kInt8POD: { int8_t v; std::memcpy(&v, p, 1); return v; }
    case kUint16POD: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    case kInt16POD: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case kUint32POD: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    case kInt32POD: { int32_t v; std::memcpy(&v, p, 4); return v; }
    case kUint64POD: { uint64_t v; std::memcpy(&v, p, 8); return static_cast<long double>(v); }
    case kInt64POD: { int64_t v; std::memcpy(&v, p, 8); return static_cast<long double>(v); }
    case kFloat16POD: { float16_t v; std::memcpy(&v, p, 2); return float(v); }
    case kFloat32POD: { float v; std::memcpy(&v, p, 4); return v; }
    case kFloat64POD: { double v; std::memcpy(&v, p, 8); return v; }
    default: ABCA_THROW("Cannot convert from " << PODName(pod));
    }
}

void fromLongDouble(long double v, PlainOldDataType pod, uint8_t *p)
{
    switch (pod)
    {
    // Tests against zero instead of truncating, so 0.25 becomes true.
    case kBooleanPOD: { *p = (v != 0.0L && !std::isnan(v)) ? 1 : 0; break; }
    case kUint8POD: { uint8_t o; fromDouble(v, o); std::memcpy(p, &o, 1); break; }
    case kInt8POD: { int8_t o; fromDouble(v, o); std::memcpy(p, &o, 1); break; }
    case kUint16POD: { uint16_t o; fromDouble(v, o); std::memcpy(p, &o, 2); break; }
    case kInt16POD: { int16_t o; fromDouble(v, o); std::memcpy(p, &o, 2); break; }
    case kUint32POD: { uint32_t o; fromDouble(v, o); std::memcpy(p, &o, 4); break; }
    case kInt32POD: { int32_t o; fromDouble(v, o); std::memcpy(p, &o, 4); break; }
    case kUint64POD: { uint64_t o; fromDouble(v, o); std::memcpy(p, &o, 8); break; }
    case kInt64POD: { int64_t o; fromDouble(v, o); std::memcpy(p, &o, 8); break; }
    case kFloat16POD:
    {
        float f;
        fromDouble(v, f);
        float16_t o(f);
        std::memcpy(p, &o, 2);
        break;
    }
    // NaN is handled before fromDouble, which would turn it into 0.
    case kFloat32POD: { float o; if (std::isnan(v)) { o = std::numeric_limits<float>::quiet_NaN(); } else { fromDouble(v, o); } std::memcpy(p, &o, 4); break; }
    case kFloat64POD: { double o = static_cast<double>(v); std::memcpy(p, &o, 8); break; }
    default: ABCA_THROW("Cannot convert to " << PODName(pod));
    }
}

bool isStringPod(PlainOldDataType pod) { return pod == kStringPOD || pod == kWstringPOD; }

// Splits NUL-terminated strings; more strings than expected is damage.
void splitStrings(const char *p, size_t n, std::string *out, size_t expected, const std::string &propName)
{
    // k counts finished strings and start marks where the current one begins. With four expected,
    // "ab", NUL, NUL, "c", NUL gives "ab", "", "c" and then one filled-in empty string.
    size_t k = 0;
    size_t start = 0;
    for (size_t i = 0; i < n; ++i)
    {
        if (p[i] != '\0') { continue; }
        if (k >= expected)
        {
            ABCA_THROW("Property \"" << propName << "\" has a sample with more strings than its " << expected
                       << " values");
        }
        out[k++].assign(p + start, i - start);
        start = i + 1;
    }
    // The output may hold values from an earlier read, so entries without stored text are cleared.
    for (; k < expected; ++k) { out[k].clear(); }
}

// Wide strings are stored as four-byte units whatever the size of wchar_t here, so they are
// assembled unit by unit. One to three leftover bytes at the end are ignored.
void splitWstrings(const char *p, size_t n, std::wstring *out, size_t expected, const std::string &propName)
{
    const size_t units = n / 4;
    size_t k = 0;
    std::wstring cur;
    bool pending = false;
    for (size_t i = 0; i < units; ++i)
    {
        uint32_t u;
        std::memcpy(&u, p + 4 * i, 4);
        if (u == 0)
        {
            if (k >= expected)
            {
                ABCA_THROW("Property \"" << propName << "\" has a sample with more strings than its " << expected
                           << " values");
            }
            out[k++] = cur;
            cur.clear();
            pending = false;
            continue;
        }
        // Writers on some platforms store UTF-16 units: join surrogate pairs.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units)
        {
            uint32_t lo;
            std::memcpy(&lo, p + 4 * (i + 1), 4);
            if (lo >= 0xDC00 && lo <= 0xDFFF)
            {
                // For example, 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra increment skips the second half; a surrogate without its partner is
                // kept as it is.
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        cur.push_back(static_cast<wchar_t>(u));
        pending = true;
    }
    // A last string without a terminator still counts. The flag tells it apart from the normal
    // case in which the data ended with a terminator and nothing is left over.
    if (pending)
    {
        if (k >= expected)
        {
            ABCA_THROW("Property \"" << propName << "\" has a sample with more strings than its " << expected
                       << " values");
        }
        out[k++] = cur;
    }
    for (; k < expected; ++k) { out[k].clear(); }
}

} // namespace

std::string ReadAll(const Ogawa::IData &data)
{
    std::string s;
    s.resize(size_t(data.getSize()));
    // Skips the read for an empty block, which leaves an empty string.
    if (!s.empty()) { data.read(data.getSize(), &s[0]); }
    return s;
}

// Each entry is a one-byte length and that many bytes of text, so an entry holds at most 255
// bytes. The order of the entries matters, since metaDataFor finds them by position. A null or
// empty block gives an empty table.
void ReadIndexedMetaData(const Ogawa::IDataPtr &data, std::vector<AbcA::MetaData> &out)
{
    out.clear();
    if (!data || data->getSize() == 0) { return; }
    // A block of exactly 65536 bytes is still accepted.
    if (data->getSize() > 65536) { ABCA_THROW("Read invalid: Indexed MetaData buffer unexpectedly big."); }
    const std::string buf = ReadAll(*data);
    Cursor c(buf, "Indexed MetaData");
    while (c.remaining() > 0)
    {
        const uint8_t len = c.get<uint8_t>("string length");
        AbcA::MetaData md;
        md.deserialize(c.getString(len, "string"));
        out.push_back(md);
    }
}

// An entry is a 16-byte lead (maximum sample, time per cycle, number of times) followed by the
// times as doubles. The two outputs run in parallel, and an entry's position is the index that
// property headers use. A missing block throws, while an empty one gives empty lists.
void ReadTimeSamplings(const Ogawa::IDataPtr &data, std::vector<AbcA::TimeSamplingPtr> &samplings,
                       std::vector<index_t> &maxSamples)
{
    samplings.clear();
    maxSamples.clear();
    if (!data) { ABCA_THROW("Invalid Alembic file: no time samplings."); }
    const std::string buf = ReadAll(*data);
    Cursor c(buf, "TimeSamples");
    while (c.remaining() > 0)
    {
        const uint32_t maxSample = c.get<uint32_t>("info");
        const double tpc = c.get<double>("info");
        const uint32_t numTimes = c.get<uint32_t>("info");
        // Compares at 64 bits and before the vector is allocated, so a damaged count such as
        // 0xFFFFFFFF throws instead of requesting some 34 GB.
        if (uint64_t(numTimes) * 8 > c.remaining()) { ABCA_THROW("Read invalid: TimeSamples sample times."); }
        if (numTimes == 0) { ABCA_THROW("Read invalid: TimeSamples without sample times."); }
        std::vector<chrono_t> times(numTimes);
        for (uint32_t i = 0; i < numTimes; ++i) { times[i] = c.get<double>("sample times"); }
        AbcA::TimeSamplingType type;
        if (tpc == AbcA::TimeSamplingType::AcyclicTimePerCycle())
        {
            type = AbcA::TimeSamplingType(AbcA::TimeSamplingType::kAcyclic);
        }
        else if (!(tpc > 0.0) || !(tpc < AbcA::TimeSamplingType::AcyclicTimePerCycle()))
        {
            ABCA_THROW("Read invalid: time per cycle " << tpc << " of time sampling " << samplings.size());
        }
        else
        {
            // The number of stored times is also the number of samples per cycle: two times with a
            // cycle of 1.0 describe two samples in every unit of time.
            type = AbcA::TimeSamplingType(numTimes, tpc);
        }
        samplings.push_back(std::make_shared<AbcA::TimeSampling>(type, times));
        maxSamples.push_back(index_t(maxSample));
    }
}

namespace {
const std::string kNoPrefix;
} // namespace

void ReadObjectHeaders(const Ogawa::IData &data, const std::string &parentFullName,
                       const std::vector<AbcA::MetaData> &table, std::vector<AbcA::ObjectHeaderPtr> &headers,
                       Digest &propertiesHash, Digest &childrenHash, bool &hasHashes)
{
    headers.clear();
    hasHashes = false;
    const BlobBytes buf(data);
    if (buf.size() < 32) { return; }
    std::memcpy(propertiesHash.d, buf.data() + buf.size() - 32, 16);
    std::memcpy(childrenHash.d, buf.data() + buf.size() - 16, 16);
    hasHashes = true;
    Cursor c(buf.data(), buf.size() - 32, "Object Headers");
    const std::string &prefix = parentFullName == "/" ? kNoPrefix : parentFullName;
    // Collected in a reused list, then copied once at their exact count.
    static thread_local std::vector<AbcA::ObjectHeaderPtr> parsed;
    parsed.clear();
    while (c.remaining() > 0)
    {
        const uint32_t nameLen = c.get<uint32_t>("name size");
        std::string name = c.getString(nameLen, "name");
        const uint8_t mdIndex = c.get<uint8_t>("name and MetaData index");
        if (name.empty()) { ABCA_THROW("Read invalid: Object Headers name is empty."); }
        AbcA::MetaData md = metaDataFor(mdIndex, c, 0, false, table, "Object Headers");
        std::string fullName;
        fullName.reserve(prefix.size() + 1 + name.size());
        fullName.append(prefix).append(1, '/').append(name);
        parsed.push_back(std::make_shared<AbcA::ObjectHeader>(std::move(name), std::move(fullName), md));
    }
    headers.assign(parsed.begin(), parsed.end());
    parsed.clear();
}

void ReadPropertyHeaders(const Ogawa::IData &data, const std::vector<AbcA::MetaData> &table,
                         const std::vector<AbcA::TimeSamplingPtr> &samplings, PropertyHeaderList &out)
{
    out.clear();
    const BlobBytes buf(data);
    Cursor c(buf.data(), buf.size(), "Property Header");
    // Collected in a reused list, then copied once at their exact count.
    static thread_local PropertyHeaderList parsed;
    parsed.clear();
    while (c.remaining() > 0)
    {
        parsed.emplace_back();
        PropertyHeaderAndFriends *h = &parsed.back();
        const uint32_t info = c.get<uint32_t>("info");
        const uint32_t ptype = info & 0x3;
        const uint32_t hint = (info >> 2) & 0x3;
        const uint32_t podNibble = (info >> 4) & 0xF;
        const uint8_t extent = uint8_t((info >> 12) & 0xFF);
        const uint32_t mdIndex = (info >> 20) & 0xFF;
        if (hint == 3) { ABCA_THROW("Read invalid: Property Header bad uint32 hint."); }

        AbcA::PropertyHeader *header = &h->header;
        if (ptype == 0)
        {
            header->setPropertyType(AbcA::kCompoundProperty);
        }
        else
        {
            header->setPropertyType(ptype == 1 ? AbcA::kScalarProperty : AbcA::kArrayProperty);
            h->isScalarLike = (ptype & 1) != 0;
            h->isHomogenous = (info & 0x400) != 0;
            if (podNibble >= kNumPlainOldDataTypes) { ABCA_THROW("Read invalid POD type: " << podNibble); }
            if (extent == 0) { ABCA_THROW("Read invalid: Property Header extent 0."); }
            header->setDataType(AbcA::DataType(PlainOldDataType(podNibble), extent));
            h->numSamples = c.getHinted(hint, "number of samples");
            if (info & 0x200)
            {
                h->firstChangedIndex = c.getHinted(hint, "first changed index");
                h->lastChangedIndex = c.getHinted(hint, "last changed index");
                if (h->firstChangedIndex > h->lastChangedIndex)
                {
                    ABCA_THROW("Read invalid: Property Header changed indices " << h->firstChangedIndex << " > "
                               << h->lastChangedIndex << ".");
                }
            }
            else if (info & 0x800)
            {
                h->firstChangedIndex = 0;
                h->lastChangedIndex = 0;
            }
            else
            {
                h->firstChangedIndex = 1;
                h->lastChangedIndex = h->numSamples ? h->numSamples - 1 : 0;
            }
            if (info & 0x100) { h->timeSamplingIndex = c.getHinted(hint, "time sampling index"); }
            if (h->timeSamplingIndex >= samplings.size())
            {
                ABCA_THROW("Invalid index provided to getTimeSampling: " << h->timeSamplingIndex);
            }
            header->setTimeSampling(samplings[h->timeSamplingIndex]);
        }
        const uint32_t nameLen = c.getHinted(hint, "name size");
        header->setName(c.getString(nameLen, "name"));
        if (header->getName().empty()) { ABCA_THROW("Read invalid: Property Header name is empty."); }
        header->setMetaData(metaDataFor(mdIndex, c, hint, true, table, "Property Header"));
    }
    out.assign(std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
    parsed.clear();
}

// Fills caller memory with one sample of extent values. The caller has to supply constructed
// std::string or std::wstring objects for the string types and raw storage for the others. String
// samples vary in length, so only their key is checked for here.
void ReadScalarSample(const Ogawa::IData &data, const AbcA::DataType &dataType, void *into,
                      const std::string &propName)
{
    const PlainOldDataType pod = dataType.getPod();
    const size_t extent = dataType.getExtent();
    const uint64_t size = data.getSize();
    if (isStringPod(pod))
    {
        if (size > 0 && size < 16)
        {
            ABCA_THROW("Incorrect data in \"" << propName << "\", expected to be empty or to have a key and data");
        }
        // A block that is empty or holds just the key has no text, and the split functions then
        // clear every output string.
        const std::string payload = size > 16 ? ReadAll(data).substr(16) : std::string();
        if (pod == kStringPOD)
        {
            splitStrings(payload.data(), payload.size(), static_cast<std::string *>(into), extent, propName);
        }
        else
        {
            splitWstrings(payload.data(), payload.size(), static_cast<std::wstring *>(into), extent, propName);
        }
        return;
    }
    // The size has to match exactly, or the read would overrun the caller's buffer or leave part
    // of it unset. Three 32-bit floats need 16 + 3 * 4 = 28 bytes.
    const uint64_t expected = 16 + uint64_t(extent) * PODNumBytes(pod);
    if (size != expected)
    {
        ABCA_THROW("ScalarPropertyReader::getSample size is not correct for \"" << propName << "\": expected "
                   << expected << ", got " << size);
    }
    data.read(expected - 16, into, 16);
    if (pod == kBooleanPOD)
    {
        uint8_t *b = static_cast<uint8_t *>(into);
        // Any nonzero stored byte becomes 1, so callers see only 0 and 1.
        for (size_t i = 0; i < extent; ++i) { b[i] = b[i] ? 1 : 0; }
    }
}

// Works out the shape of an array sample and checks it against the stored bytes. ReadArraySample
// relies on this before allocating, so damaged dimensions cannot ask for more values than the data
// can hold.
void ReadArrayDimensions(const Ogawa::IData &data, const Ogawa::IData &dims, const AbcA::DataType &dataType,
                         Dimensions &out, const std::string &propName)
{
    const PlainOldDataType pod = dataType.getPod();
    const uint64_t size = data.getSize();
    if (size > 0 && size < 16)
    {
        ABCA_THROW("Incorrect data in \"" << propName << "\", expected to be empty or to have a key and data");
    }
    const uint64_t payload = size >= 16 ? size - 16 : 0;
    if (dims.getSize() == 0)
    {
        // Strings have no fixed size, so their number cannot be derived from the byte count;
        // without dimensions only an empty sample is accepted.
        if (isStringPod(pod))
        {
            if (payload != 0) { ABCA_THROW("String array \"" << propName << "\" has a sample without dimensions"); }
            out = Dimensions(0);
            return;
        }
        // Without dimensions the array has one, derived from the size. A 136-byte block of
        // three-float values has 120 bytes behind the key, 12 per value, so 10 points.
        const uint64_t valueBytes = uint64_t(PODNumBytes(pod)) * dataType.getExtent();
        if (payload % valueBytes != 0)
        {
            ABCA_THROW("Array \"" << propName << "\" has a sample of " << payload << " bytes, not a whole number of "
                       << valueBytes << "-byte values");
        }
        out = Dimensions(payload / valueBytes);
        return;
    }
    const size_t rank = size_t(dims.getSize() / 8);
    out = Dimensions();
    out.setRank(rank);
    if (rank) { dims.read(rank * 8, out.rootPtr()); }
    // Rank 0 counts as no points, not as the usual empty product of 1.
    uint64_t points = rank ? 1 : 0;
    for (size_t r = 0; r < rank; ++r)
    {
        // Divides to find the overflow before it happens. A zero dimension is skipped to avoid
        // dividing by zero, and it makes the product 0 for good.
        if (out[r] != 0 && points > std::numeric_limits<uint64_t>::max() / out[r])
        {
            ABCA_THROW("Array \"" << propName << "\" has dimensions whose product overflows");
        }
        points *= out[r];
    }
    if (isStringPod(pod))
    {
        // Every stored string takes at least one byte (four for wide ones).
        const uint64_t unit = pod == kStringPOD ? 1 : 4;
        // Sets an upper bound only, since the real string lengths are not known yet. With narrow
        // strings, extent 2 and 9 bytes of text, 9 / 1 / 2 allows 4 points, so 5 are refused.
        if (points > payload / unit || points > payload / unit / dataType.getExtent())
        {
            if (!(points == 0 && payload == 0))
            {
                ABCA_THROW("String array \"" << propName << "\" has dimensions larger than its data");
            }
        }
        return;
    }
    const uint64_t valueBytes = uint64_t(PODNumBytes(pod)) * dataType.getExtent();
    // The first test also protects the second: once points is at most payload / valueBytes, the
    // product cannot overflow.
    if (points > payload / valueBytes || points * valueBytes != payload)
    {
        ABCA_THROW("Array \"" << propName << "\" has dimensions " << out << " that do not match its " << payload
                   << " bytes of data");
    }
}

// Reads a whole array sample into newly allocated memory. The dimensions are validated first, and
// the number of single values is points times extent: 10 points of extent 3 are 30 values.
AbcA::ArraySamplePtr ReadArraySample(const Ogawa::IData &data, const Ogawa::IData &dims,
                                     const AbcA::DataType &dataType, const std::string &propName)
{
    Dimensions d;
    ReadArrayDimensions(data, dims, dataType, d, propName);
    AbcA::ArraySamplePtr sample = AbcA::AllocateArraySample(dataType, d);
    const size_t count = d.numPoints() * dataType.getExtent();
    if (count == 0 || data.getSize() <= 16) { return sample; }
    const PlainOldDataType pod = dataType.getPod();
    // Casting away const is acceptable because the sample was allocated just above and nobody else
    // has seen it yet.
    void *dst = const_cast<void *>(sample->getData());
    if (pod == kStringPOD || pod == kWstringPOD)
    {
        const std::string payload = ReadAll(data).substr(16);
        if (pod == kStringPOD)
        {
            splitStrings(payload.data(), payload.size(), static_cast<std::string *>(dst), count, propName);
        }
        else
        {
            splitWstrings(payload.data(), payload.size(), static_cast<std::wstring *>(dst), count, propName);
        }
        return sample;
    }
    // ReadArrayDimensions has confirmed that the bytes behind the key equal the room for count
    // values.
    data.read(data.getSize() - 16, dst, 16);
    if (pod == kBooleanPOD)
    {
        uint8_t *b = static_cast<uint8_t *>(dst);
        for (size_t i = 0; i < count; ++i) { b[i] = b[i] ? 1 : 0; }
    }
    return sample;
}

// Here count means single PODs, not points, so 10 points of extent 3 need a count of 30. The two
// buffers must not overlap. Strings can only be copied to their own type; other pairs go through
// long double one value at a time, with clamping by fromDouble where it applies.
void ConvertPODs(PlainOldDataType fromPod, const void *from, PlainOldDataType toPod, void *to, size_t count)
{
    if (isStringPod(fromPod) || isStringPod(toPod))
    {
        if (fromPod != toPod) { ABCA_THROW("Cannot convert " << PODName(fromPod) << " to " << PODName(toPod)); }
    }
    const size_t fromBytes = PODNumBytes(fromPod);
    const size_t toBytes = PODNumBytes(toPod);
    if (fromPod == toPod)
    {
        if (fromPod == kStringPOD)
        {
            // Strings own memory, so they are assigned one by one; a byte copy would leave two
            // objects owning the same buffer. The destination has to hold constructed strings.
            for (size_t i = 0; i < count; ++i)
            {
                static_cast<std::string *>(to)[i] = static_cast<const std::string *>(from)[i];
            }
        }
        else if (fromPod == kWstringPOD)
        {
            for (size_t i = 0; i < count; ++i)
            {
                static_cast<std::wstring *>(to)[i] = static_cast<const std::wstring *>(from)[i];
            }
        }
        else if (count)
        {
            std::memcpy(to, from, count * fromBytes);
        }
        return;
    }
    const uint8_t *src = static_cast<const uint8_t *>(from);
    uint8_t *dst = static_cast<uint8_t *>(to);
    for (size_t i = 0; i < count; ++i)
    {
        fromLongDouble(toLongDouble(fromPod, src + i * fromBytes), toPod, dst + i * toBytes);
    }
}

// Builds the key without loading the values: the digest is the first 16 bytes and the rest is the
// value size, so a 28-byte block gives 12. Both POD fields get the stored type, since no
// conversion is involved. A block too short for a digest leaves it at its default, and the result
// is still true.
bool ReadSampleKey(const Ogawa::IData &data, const AbcA::DataType &dataType, AbcA::ArraySampleKey &key)
{
    key.origPOD = dataType.getPod();
    key.readPOD = dataType.getPod();
    key.numBytes = data.getSize() > 16 ? data.getSize() - 16 : 0;
    key.digest = Digest();
    if (data.getSize() >= 16) { data.read(16, key.digest.d, 0); }
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
