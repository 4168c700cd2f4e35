#include <Alembic/AbcCoreAbstract/SampleBytes.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

void SampleBytes(PlainOldDataType pod, const void *values, size_t count, std::string &out)
{
    out.clear();
    if (!values || count == 0) { return; }
    if (pod == kStringPOD)
    {
        const std::string *s = static_cast<const std::string *>(values);
        for (size_t i = 0; i < count; ++i)
        {
            // The size is passed explicitly, so a NUL inside a string is kept; {"ab", ""} becomes
            // the 4 bytes a, b, NUL, NUL.
            out.append(s[i].data(), s[i].size());
            out.push_back('\0');
        }
    }
    else if (pod == kWstringPOD)
    {
        const std::wstring *s = static_cast<const std::wstring *>(values);
        for (size_t i = 0; i < count; ++i)
        {
            for (wchar_t c : s[i])
            {
                // Widened first, so a stored unit has 4 bytes even where wchar_t has 2.
                uint32_t u = static_cast<uint32_t>(c);
                out.append(reinterpret_cast<const char *>(&u), 4);
            }
            uint32_t zero = 0;
            out.append(reinterpret_cast<const char *>(&zero), 4);
        }
    }
    else
    {
        out.assign(static_cast<const char *>(values), count * PODNumBytes(pod));
    }
}

void SampleDigest(PlainOldDataType pod, const std::string &bytes, size_t, Digest &out)
{
    size_t n = bytes.size();
    if (pod == kWstringPOD) { n = bytes.size() / 4; }
    MurmurHash3_x64_128(bytes.data(), n, out);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
