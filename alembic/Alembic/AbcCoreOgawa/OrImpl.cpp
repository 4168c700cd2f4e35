#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprImpl.h>
#include <Alembic/AbcCoreOgawa/OrImpl.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

OrImpl::OrImpl(shared_ptr<ArImpl> archive, AbcA::ObjectReaderPtr parent, OrDataPtr data,
               AbcA::ObjectHeaderPtr header)
    : m_archive(archive), m_parent(parent), m_data(data), m_header(header)
{
}

AbcA::ArchiveReaderPtr OrImpl::getArchive() { return m_archive; }

AbcA::CompoundPropertyReaderPtr OrImpl::getProperties()
{
    // The empty parent pointer and empty name mark the top compound; its header carries the
    // object's own metadata.
    CprDataPtr cd = m_data->getTopCompound();
    auto header = std::make_shared<AbcA::PropertyHeader>("", m_header->getMetaData());
    return std::make_shared<CprImpl>(shared_from_this(), AbcA::CompoundPropertyReaderPtr(), cd, header);
}

const AbcA::ObjectHeader *OrImpl::getChildHeader(const std::string &name)
{
    const int64_t i = m_data->findChild(name);
    return i < 0 ? nullptr : m_data->getChildHeader(size_t(i)).get();
}

AbcA::ObjectReaderPtr OrImpl::getChild(const std::string &name)
{
    const int64_t i = m_data->findChild(name);
    return i < 0 ? AbcA::ObjectReaderPtr() : getChild(size_t(i));
}

AbcA::ObjectReaderPtr OrImpl::getChild(size_t i)
{
    const AbcA::ObjectHeaderPtr &h = m_data->getChildHeader(i);
    return std::make_shared<OrImpl>(m_archive, shared_from_this(), m_data->getChildData(i), h);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
