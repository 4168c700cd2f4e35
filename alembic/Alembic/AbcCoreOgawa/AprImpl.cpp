#include <Alembic/AbcCoreOgawa/AprImpl.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

AprImpl::AprImpl(AbcA::CompoundPropertyReaderPtr parent, Ogawa::IGroupPtr group, PropertyHeaderAndFriendsPtr header)
    : m_parent(parent), m_group(group), m_header(header)
{
}

size_t AprImpl::blobs(index_t i, Ogawa::IData &data, Ogawa::IData &dims)
{
    const std::string &name = m_header->header.getName();
    ABCA_ASSERT(i >= 0 && uint64_t(i) < m_header->numSamples,
                "Sample index " << i << " out of range for \"" << name << "\" (" << m_header->numSamples
                << " samples)");
    const size_t slot = StoredSlot(*m_header, i);
    ABCA_ASSERT(m_group->getData(2 * slot, data) && m_group->getData(2 * slot + 1, dims),
                "ReadData invalid: sample " << i << " of array \"" << name << "\" is missing");
    return slot;
}

void AprImpl::getSample(index_t i, AbcA::ArraySamplePtr &sample)
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (m_cached && m_cachedSlot == StoredSlot(*m_header, i) && i >= 0 && uint64_t(i) < m_header->numSamples)
        {
            sample = m_cached;
            return;
        }
    }
    Ogawa::IData data, dims;
    const size_t slot = blobs(i, data, dims);
    sample = ReadArraySample(data, dims, m_header->header.getDataType(), m_header->header.getName());
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_cached = sample;
    m_cachedSlot = slot;
}

bool AprImpl::getKey(index_t i, AbcA::ArraySampleKey &key)
{
    Ogawa::IData data, dims;
    blobs(i, data, dims);
    return ReadSampleKey(data, m_header->header.getDataType(), key);
}

void AprImpl::getDimensions(index_t i, Dimensions &out)
{
    Ogawa::IData data, dims;
    blobs(i, data, dims);
    ReadArrayDimensions(data, dims, m_header->header.getDataType(), out, m_header->header.getName());
}

void AprImpl::getAs(index_t i, void *into, PlainOldDataType pod)
{
    AbcA::ArraySamplePtr s;
    getSample(i, s);
    const AbcA::DataType &dt = m_header->header.getDataType();
    ConvertPODs(dt.getPod(), s->getData(), pod, into, s->size() * dt.getExtent());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
