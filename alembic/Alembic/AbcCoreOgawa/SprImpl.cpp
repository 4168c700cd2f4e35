#include <Alembic/AbcCoreOgawa/ReadUtil.h>
#include <Alembic/AbcCoreOgawa/SprImpl.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

SprImpl::SprImpl(AbcA::CompoundPropertyReaderPtr parent, Ogawa::IGroupPtr group, PropertyHeaderAndFriendsPtr header)
    : m_parent(parent), m_group(group), m_header(header)
{
}

void SprImpl::getSample(index_t i, void *into)
{
    const std::string &name = m_header->header.getName();
    ABCA_ASSERT(i >= 0 && uint64_t(i) < m_header->numSamples,
                "Sample index " << i << " out of range for \"" << name << "\" (" << m_header->numSamples
                << " samples)");
    const size_t slot = StoredSlot(*m_header, i);
    Ogawa::IData data;
    ABCA_ASSERT(m_group->getData(slot, data),
                "ReadData invalid: Null IDataPtr for sample " << i << " of \"" << name << "\"");
    ReadScalarSample(data, m_header->header.getDataType(), into, name);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
