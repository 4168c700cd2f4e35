#include <Alembic/AbcCoreOgawa/WriteUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Picks one field width for a whole record: hint 0 is one byte, 1 is two and 2 is four. A largest
// value of 300 gives hint 1.
uint32_t hintFor(uint64_t maxValue)
{
    if (maxValue <= 0xFF) { return 0; }
    if (maxValue <= 0xFFFF) { return 1; }
    return 2;
}

// The hint must come from the record's largest value, because the casts drop high bits: 300
// written with hint 0 would become 44.
void putHinted(std::string &out, uint32_t hint, uint32_t v)
{
    if (hint == 0)
    {
        uint8_t b = uint8_t(v);
        out.append(reinterpret_cast<const char *>(&b), 1);
    }
    else if (hint == 1)
    {
        uint16_t s = uint16_t(v);
        out.append(reinterpret_cast<const char *>(&s), 2);
    }
    else
    {
        out.append(reinterpret_cast<const char *>(&v), 4);
    }
}

template <class T>
void put(std::string &out, const T &v)
{
    out.append(reinterpret_cast<const char *>(&v), sizeof(T));
}

} // namespace

uint8_t MetaDataMap::indexFor(const std::string &serialized)
{
    if (serialized.empty()) { return 0; }
    // serialize() stores each length in one byte, so text of 256 bytes or more cannot go into the
    // table.
    if (serialized.size() >= 256) { return INLINE_METADATA; }
    auto it = m_index.find(serialized);
    if (it != m_index.end()) { return it->second; }
    // Checked after the lookup, so strings already in the table keep their index once it is full.
    if (m_entries.size() >= MAX_INDEXED_METADATA) { return INLINE_METADATA; }
    m_entries.push_back(serialized);
    // Taken after the push, so indices start at 1 and 0 stays free for empty metadata.
    const uint8_t idx = uint8_t(m_entries.size());
    m_index[serialized] = idx;
    return idx;
}

std::string MetaDataMap::serialize() const
{
    std::string out;
    // Indices are not written: an entry's position implies its index, so the order must stay as it
    // was added.
    for (const std::string &e : m_entries)
    {
        out.push_back(char(uint8_t(e.size())));
        out += e;
    }
    return out;
}

void WritePropertyHeader(std::string &out, const PropertyRecord &rec, MetaDataMap &table)
{
    const AbcA::PropertyHeader &h = *rec.header;
    const std::string md = h.getMetaData().serialize();
    const uint8_t mdIndex = table.indexFor(md);

    // One width serves every hinted field. The changed indices need no check of their own, as they
    // are below the sample count.
    uint64_t maxValue = std::max<uint64_t>(md.size(), h.getName().size());
    if (!h.isCompound())
    {
        maxValue = std::max<uint64_t>(maxValue, rec.numSamples);
        maxValue = std::max<uint64_t>(maxValue, rec.timeSamplingIndex);
    }
    const uint32_t hint = hintFor(maxValue);

    // Info word layout: bits 0-1 kind (0 compound, 1 scalar, 2 array, 3 scalar-like array), 2-3
    // hint, 4-7 POD, 8-11 flags, 12-19 extent, 20-27 metadata index. A constant scalar of extent 3
    // with sampling 0, no metadata and hint 0 gives 0x3C01 plus the POD bits.
    uint32_t info = (hint << 2) | (uint32_t(mdIndex) << 20);
    bool writeChanged = false;
    if (!h.isCompound())
    {
        if (h.isScalar()) { info |= 1; }
        else { info |= rec.isScalarLike ? 3 : 2; }
        info |= uint32_t(h.getDataType().getPod()) << 4;
        info |= uint32_t(h.getDataType().getExtent()) << 12;
        if (rec.timeSamplingIndex != 0) { info |= 0x100; }
        if (rec.isHomogenous) { info |= 0x400; }
        if (rec.firstChangedIndex == 0 && rec.lastChangedIndex == 0) { info |= 0x800; }
        else if (rec.firstChangedIndex != 1 || rec.lastChangedIndex + 1 != rec.numSamples)
        {
            info |= 0x200;
            writeChanged = true;
        }
    }
    put(out, info);
    if (!h.isCompound())
    {
        putHinted(out, hint, rec.numSamples);
        if (writeChanged)
        {
            putHinted(out, hint, rec.firstChangedIndex);
            putHinted(out, hint, rec.lastChangedIndex);
        }
        if (rec.timeSamplingIndex != 0) { putHinted(out, hint, rec.timeSamplingIndex); }
    }
    putHinted(out, hint, uint32_t(h.getName().size()));
    out += h.getName();
    if (mdIndex == INLINE_METADATA)
    {
        putHinted(out, hint, uint32_t(md.size()));
        out += md;
    }
}

// Unlike property headers, the lengths here always take four bytes, so no hint is needed.
void WriteObjectHeader(std::string &out, const AbcA::ObjectHeader &header, MetaDataMap &table)
{
    const std::string md = header.getMetaData().serialize();
    const uint8_t mdIndex = table.indexFor(md);
    put(out, uint32_t(header.getName().size()));
    out += header.getName();
    put(out, mdIndex);
    if (mdIndex == INLINE_METADATA)
    {
        put(out, uint32_t(md.size()));
        out += md;
    }
}

void SpookyOf(const std::string &message, Digest &out)
{
    // Hash128 reads its seeds from the same words it writes the result to, so they must be zeroed
    // first.
    out.words[0] = 0;
    out.words[1] = 0;
    SpookyHash::Hash128(message.data(), message.size(), &out.words[0], &out.words[1]);
}

void HashCombine(Digest &running, const Digest &next)
{
    // ShortEnd changes all four words in place, so it works on copies and next stays intact. The
    // mix depends on order.
    uint64_t a = running.words[0];
    uint64_t b = running.words[1];
    uint64_t c = next.words[0];
    uint64_t d = next.words[1];
    SpookyHash::ShortEnd(a, b, c, d);
    running.words[0] = a;
    running.words[1] = b;
}

std::string PropertyHashHeader(const PropertyRecord &rec)
{
    const AbcA::PropertyHeader &h = *rec.header;
    std::string out = h.getName();
    out += h.getMetaData().serialize();
    out.push_back(char(uint8_t(h.getDataType().getPod())));
    out.push_back(char(h.getDataType().getExtent()));
    // The extra zero byte makes a scalar hash differently from an array with the same header.
    if (h.isScalar()) { out.push_back('\0'); }
    const AbcA::TimeSamplingPtr &ts = h.getTimeSampling();
    const double tpc = ts->getTimeSamplingType().getTimePerCycle();
    put(out, tpc);
    const uint32_t n = uint32_t(ts->getNumStoredTimes());
    put(out, n);
    for (chrono_t t : ts->getStoredTimes()) { put(out, t); }
    return out;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
