#include <Alembic/AbcCoreAbstract/ArraySample.h>
#include <Alembic/AbcCoreAbstract/SampleBytes.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

ArraySample::Key ArraySample::getKey() const
{
    Key k;
    const size_t count = size() * m_dataType.getExtent();
    std::string bytes;
    SampleBytes(m_dataType.getPod(), m_data, count, bytes);
    k.numBytes = bytes.size();
    k.origPOD = m_dataType.getPod();
    k.readPOD = m_dataType.getPod();
    SampleDigest(m_dataType.getPod(), bytes, count, k.digest);
    return k;
}

namespace {

struct OwnedArraySample
{
    ArraySample sample;
    // Not value-initialised: readers fill it at once.
    std::unique_ptr<uint8_t[]> raw;
    std::vector<std::string> strings;
    std::vector<std::wstring> wstrings;
};

} // namespace

ArraySamplePtr AllocateArraySample(const DataType &dataType, const Dimensions &dims)
{
    auto owned = std::make_shared<OwnedArraySample>();
    const size_t count = dims.numPoints() * dataType.getExtent();
    const void *data = nullptr;
    if (dataType.getPod() == kStringPOD)
    {
        owned->strings.resize(count);
        data = count ? owned->strings.data() : nullptr;
    }
    else if (dataType.getPod() == kWstringPOD)
    {
        owned->wstrings.resize(count);
        data = count ? owned->wstrings.data() : nullptr;
    }
    else
    {
        if (count)
        {
            owned->raw.reset(new uint8_t[count * PODNumBytes(dataType.getPod())]);
            data = owned->raw.get();
        }
    }
    owned->sample = ArraySample(data, dataType, dims);
    // The returned pointer addresses the inner sample but shares ownership of the whole holder, so
    // the storage lives as long as a handle remains.
    return ArraySamplePtr(owned, &owned->sample);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
