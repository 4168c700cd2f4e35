/*
 * Prints an open archive as indented text, one line per object, property and sample.
 * WriteArchiveListing() hands the reader and the stream to a Lister, whose run() writes the
 * archive line and the time samplings and then recurses through objects and compounds. Scalar
 * samples are written as values by scalarValues(), while array samples are cut down to their
 * count, dimensions and a hash of the content. Names, metadata and string values pass through
 * EscapeListingText(), so a line break inside them cannot split a line. Nothing here catches
 * exceptions, so a read error ends the listing at that point.
 */
#include "ArchiveListing.h"

#include <cstdio>

namespace AlembicTools {

namespace AbcA = Alembic::AbcCoreAbstract;
using namespace Alembic::Util;

namespace {

const char *podLabel(PlainOldDataType pod)
{
    switch (pod)
    {
    case kBooleanPOD: return "bool";
    case kUint8POD: return "uint8";
    case kInt8POD: return "int8";
    case kUint16POD: return "uint16";
    case kInt16POD: return "int16";
    case kUint32POD: return "uint32";
    case kInt32POD: return "int32";
    case kUint64POD: return "uint64";
    case kInt64POD: return "int64";
    case kFloat16POD: return "float16";
    case kFloat32POD: return "float32";
    case kFloat64POD: return "float64";
    case kStringPOD: return "string";
    case kWstringPOD: return "wstring";
    default: return "unknown";
    }
}

// Nine significant digits are enough to tell any two 32-bit floats apart. Doubles are shortened:
// 1/24 prints as 0.0416666667, and two doubles that differ further on print alike.
std::string g9(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.9g", v);
    return buf;
}

std::string metaText(const AbcA::MetaData &md)
{
    std::string out;
    for (const auto &kv : md)
    {
        if (!out.empty()) { out += ';'; }
        out += kv.first;
        out += '=';
        out += kv.second;
    }
    return "meta={" + EscapeListingText(out) + "}";
}

std::string indent(size_t level) { return std::string(2 * level, ' '); }

// Takes the running hash as h and returns the new one, so calls can be chained over separate
// pieces of data. Each byte goes in before the multiplication, which wraps modulo 2^64; swapping
// the two steps would change the results. With n = 0, h comes back unchanged.
uint64_t fnv1a(uint64_t h, const void *data, size_t n)
{
    const uint8_t *p = static_cast<const uint8_t *>(data);
    for (size_t i = 0; i < n; ++i)
    {
        h ^= p[i];
        h *= 1099511628211ULL;
    }
    return h;
}

// std::to_string() has no overload for one-byte types, so they are promoted to int: a uint8_t of
// 65 prints as 65, not as the letter A.
template <class T>
void appendValues(std::string &line, const void *data, size_t n)
{
    const T *v = static_cast<const T *>(data);
    for (size_t i = 0; i < n; ++i)
    {
        if (i) { line += ','; }
        line += std::to_string(v[i]);
    }
}

// Formats one scalar sample of getExtent() values, separated by commas. Numbers come from raw and
// strings from strs; the other buffer is ignored. Wide strings are not passed in, so each prints
// as a fixed marker, and an unknown type gives an empty text.
std::string scalarValues(const AbcA::DataType &dt, const std::vector<uint8_t> &raw,
                         const std::vector<std::string> &strs)
{
    const size_t n = dt.getExtent();
    std::string line;
    switch (dt.getPod())
    {
    case kBooleanPOD:
    case kUint8POD: appendValues<uint8_t>(line, raw.data(), n); break;
    case kInt8POD: appendValues<int8_t>(line, raw.data(), n); break;
    case kUint16POD: appendValues<uint16_t>(line, raw.data(), n); break;
    case kInt16POD: appendValues<int16_t>(line, raw.data(), n); break;
    case kUint32POD: appendValues<uint32_t>(line, raw.data(), n); break;
    case kInt32POD: appendValues<int32_t>(line, raw.data(), n); break;
    case kUint64POD: appendValues<uint64_t>(line, raw.data(), n); break;
    case kInt64POD: appendValues<int64_t>(line, raw.data(), n); break;
    case kFloat16POD:
    {
        const float16_t *v = reinterpret_cast<const float16_t *>(raw.data());
        for (size_t i = 0; i < n; ++i) { line += (i ? "," : "") + g9(float(v[i])); }
        break;
    }
    case kFloat32POD:
    {
        const float *v = reinterpret_cast<const float *>(raw.data());
        for (size_t i = 0; i < n; ++i) { line += (i ? "," : "") + g9(v[i]); }
        break;
    }
    case kFloat64POD:
    {
        const double *v = reinterpret_cast<const double *>(raw.data());
        for (size_t i = 0; i < n; ++i) { line += (i ? "," : "") + g9(v[i]); }
        break;
    }
    case kStringPOD:
        // The std::string around the separator is needed, because two C literals cannot be joined
        // with +. The numeric cases do without it, since g9() already returns a std::string.
        for (size_t i = 0; i < n; ++i) { line += std::string(i ? "," : "") + "\"" + EscapeListingText(strs[i]) + "\""; }
        break;
    case kWstringPOD:
        for (size_t i = 0; i < n; ++i) { line += std::string(i ? "," : "") + "<wstring>"; }
        break;
    default: break;
    }
    return line;
}

// Hashes the content of an array sample, not its dimensions. size() counts elements and each has
// getExtent() values, so 10 elements of extent 3 give 30 values. A sample without values returns
// the starting constant.
uint64_t arrayHash(const AbcA::ArraySample &s)
{
    uint64_t h = 14695981039346656037ULL;
    const size_t count = s.size() * s.getDataType().getExtent();
    const PlainOldDataType pod = s.getDataType().getPod();
    if (pod == kStringPOD)
    {
        // String data is an array of std::string objects, whose own bytes hold pointers, so the
        // characters are hashed instead. The zero after each string keeps {"ab", "c"} and {"a",
        // "bc"} apart.
        const std::string *v = static_cast<const std::string *>(s.getData());
        const uint8_t zero = 0;
        for (size_t i = 0; i < count; ++i)
        {
            h = fnv1a(h, v[i].data(), v[i].size());
            h = fnv1a(h, &zero, 1);
        }
    }
    else if (pod == kWstringPOD)
    {
        const std::wstring *v = static_cast<const std::wstring *>(s.getData());
        const uint32_t zero = 0;
        for (size_t i = 0; i < count; ++i)
        {
            for (wchar_t c : v[i])
            {
                // wchar_t has two or four bytes depending on the platform; widening each character
                // to 32 bits feeds four bytes in either case.
                const uint32_t u = uint32_t(c);
                h = fnv1a(h, &u, 4);
            }
            h = fnv1a(h, &zero, 4);
        }
    }
    else if (count)
    {
        h = fnv1a(h, s.getData(), count * PODNumBytes(pod));
    }
    return h;
}

class Lister
{
public:
    Lister(const AbcA::ArchiveReaderPtr &archive, std::ostream &out) : m_archive(archive), m_out(out) {}

    void run()
    {
        m_out << "archive version=" << m_archive->getArchiveVersion() << " " << metaText(m_archive->getMetaData())
              << "\n";
        const uint32_t n = m_archive->getNumTimeSamplings();
        for (uint32_t i = 0; i < n; ++i)
        {
            AbcA::TimeSamplingPtr ts = m_archive->getTimeSampling(i);
            const AbcA::TimeSamplingType &t = ts->getTimeSamplingType();
            m_out << "timesampling " << i << " " << (t.isAcyclic() ? "acyclic" : t.isUniform() ? "uniform" : "cyclic")
                  << " tpc=" << (t.isAcyclic() ? std::string("0") : g9(t.getTimePerCycle())) << " times=";
            const std::vector<AbcA::chrono_t> &times = ts->getStoredTimes();
            for (size_t k = 0; k < times.size(); ++k) { m_out << (k ? "," : "") << g9(times[k]); }
            m_out << " max=" << m_archive->getMaxNumSamplesForTimeSamplingIndex(i) << "\n";
        }
        object(m_archive->getTop(), 0);
    }

private:
    // Property headers carry a time sampling, not its index, so the index is found by comparing
    // values. Among equal samplings the lowest index wins, and 0 is also the answer when none
    // matches.
    uint32_t tsIndex(const AbcA::TimeSamplingPtr &ts)
    {
        const uint32_t n = m_archive->getNumTimeSamplings();
        for (uint32_t i = 0; i < n; ++i)
        {
            if (*m_archive->getTimeSampling(i) == *ts) { return i; }
        }
        return 0;
    }

    void object(const AbcA::ObjectReaderPtr &obj, size_t depth)
    {
        m_out << indent(depth) << "object " << EscapeListingText(obj->getFullName()) << " "
              << metaText(obj->getMetaData()) << "\n";
        compound(obj->getProperties(), "", depth + 1);
        const size_t n = obj->getNumChildren();
        for (size_t i = 0; i < n; ++i) { object(obj->getChild(i), depth + 1); }
    }

    void compound(const AbcA::CompoundPropertyReaderPtr &cp, const std::string &path, size_t level)
    {
        const size_t n = cp->getNumProperties();
        for (size_t i = 0; i < n; ++i)
        {
            const AbcA::PropertyHeader &h = cp->getPropertyHeader(i);
            const std::string p = path + "/" + h.getName();
            // The recursion is given the unescaped p. Passing ep on would escape the parent names
            // again at each level: one backslash would become two, then four.
            const std::string ep = EscapeListingText(p);
            if (h.isCompound())
            {
                m_out << indent(level) << "compound " << ep << " " << metaText(h.getMetaData()) << "\n";
                compound(cp->getCompoundProperty(i), p, level + 1);
                continue;
            }
            const AbcA::DataType &dt = h.getDataType();
            const char *kind = h.isScalar() ? "scalar" : "array";
            if (h.isScalar())
            {
                AbcA::ScalarPropertyReaderPtr sp = cp->getScalarProperty(i);
                header(kind, ep, h, sp->getNumSamples(), level);
                scalarSamples(sp, level + 1);
            }
            else
            {
                AbcA::ArrayPropertyReaderPtr ap = cp->getArrayProperty(i);
                header(kind, ep, h, ap->getNumSamples(), level);
                arraySamples(ap, level + 1);
            }
            (void)dt;
        }
    }

    void header(const char *kind, const std::string &path, const AbcA::PropertyHeader &h, size_t numSamples,
                size_t level)
    {
        // The extent is a one-byte integer, which a stream would write as a character; int() makes
        // 3 print as 3.
        m_out << indent(level) << kind << " " << path << " " << podLabel(h.getDataType().getPod()) << "["
              << int(h.getDataType().getExtent()) << "] ts=" << tsIndex(h.getTimeSampling()) << " samples="
              << numSamples << " " << metaText(h.getMetaData()) << "\n";
    }

    void scalarSamples(const AbcA::ScalarPropertyReaderPtr &sp, size_t level)
    {
        const AbcA::DataType &dt = sp->getDataType();
        const size_t n = sp->getNumSamples();
        // Eight bytes cover the widest numeric type, so extent 3 gets 24 bytes, enough for three
        // doubles. The buffers are reused from sample to sample.
        std::vector<uint8_t> raw(dt.getExtent() * 8);
        std::vector<std::string> strs(dt.getExtent());
        std::vector<std::wstring> wstrs(dt.getExtent());
        for (size_t i = 0; i < n; ++i)
        {
            // For text types getSample() assigns to string objects, so it needs constructed ones
            // and cannot be given the raw bytes.
            void *into = raw.data();
            if (dt.getPod() == kStringPOD) { into = strs.data(); }
            else if (dt.getPod() == kWstringPOD) { into = wstrs.data(); }
            sp->getSample(AbcA::index_t(i), into);
            m_out << indent(level) << i << ": " << scalarValues(dt, raw, strs) << "\n";
        }
    }

    void arraySamples(const AbcA::ArrayPropertyReaderPtr &ap, size_t level)
    {
        const size_t n = ap->getNumSamples();
        for (size_t i = 0; i < n; ++i)
        {
            AbcA::ArraySamplePtr s;
            ap->getSample(AbcA::index_t(i), s);
            const Dimensions &d = s->getDimensions();
            std::string dims;
            for (size_t r = 0; r < d.rank(); ++r) { dims += (r ? "x" : "") + std::to_string(d[r]); }
            char hash[32];
            // The hash is padded with zeros to 16 digits. The cast matches %llx, because uint64_t
            // is unsigned long on some platforms.
            std::snprintf(hash, sizeof(hash), "%016llx", static_cast<unsigned long long>(arrayHash(*s)));
            m_out << indent(level) << i << ": n=" << s->size() << " dims=" << dims << " fnv=" << hash << "\n";
        }
    }

    AbcA::ArchiveReaderPtr m_archive;
    std::ostream &m_out;
};

} // namespace

std::string EscapeListingText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    // unsigned char matters: as signed values, bytes from 128 up would be negative and print with
    // leading ffffff. A newline becomes \x0a and byte 195 becomes \xc3.
    for (unsigned char c : text)
    {
        if (c == '\\') { out += "\\\\"; }
        else if (c == '"') { out += "\\\""; }
        else if (c < 32 || c >= 127)
        {
            char buf[8];
            std::snprintf(buf, sizeof(buf), "\\x%02x", unsigned(c));
            out += buf;
        }
        else { out += char(c); }
    }
    return out;
}

void WriteArchiveListing(const AbcA::ArchiveReaderPtr &archive, std::ostream &out)
{
    Lister(archive, out).run();
}

} // namespace AlembicTools
