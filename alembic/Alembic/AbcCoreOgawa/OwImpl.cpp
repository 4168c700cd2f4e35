#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/CpwImpl.h>
#include <Alembic/AbcCoreOgawa/OwImpl.h>

#include <iostream>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

OwImpl::OwImpl(shared_ptr<AwImpl> archive, shared_ptr<OwImpl> parent, OwDataPtr data, size_t indexInParent)
    : m_archive(archive), m_parent(parent), m_data(data), m_index(indexInParent)
{
}

OwImpl::~OwImpl()
{
    // The top object is written by the archive.
    if (!m_parent) { return; }
    // An exception leaving a destructor would end the program, so a failure is printed instead;
    // the parent's entry then keeps EMPTY_GROUP.
    try
    {
        Digest hash;
        const uint64_t ref = m_data->write(*m_archive, hash);
        m_parent->data().setChildWritten(m_index, ref, hash);
    }
    catch (std::exception &e)
    {
        std::cerr << "Alembic: could not write object " << m_data->getHeader().getFullName() << ": " << e.what()
                  << std::endl;
    }
}

AbcA::ArchiveWriterPtr OwImpl::getArchive() { return m_archive; }

AbcA::CompoundPropertyWriterPtr OwImpl::getProperties()
{
    // Returns the same writer while one is alive. The stored pointer is weak because the compound
    // writer keeps this object alive; a strong one would form a cycle and the destructor would
    // never run.
    AbcA::CompoundPropertyWriterPtr w = m_data->topCompoundWriter().lock();
    if (!w)
    {
        auto header = std::make_shared<AbcA::PropertyHeader>("", m_data->getHeader().getMetaData());
        w = std::make_shared<CpwImpl>(shared_from_this(), shared_ptr<CpwImpl>(), &m_data->getTopCompound(),
                                      header, PropertyRecordPtr());
        m_data->topCompoundWriter() = w;
    }
    return w;
}

AbcA::ObjectWriterPtr OwImpl::createChild(const AbcA::ObjectHeader &header)
{
    auto h = std::make_shared<AbcA::ObjectHeader>(header.getName(), header.getMetaData());
    // Throws for a bad or duplicate name before a writer exists, and completes the full name in h,
    // which the child's data shares.
    const size_t index = m_data->addChild(h);
    auto child = std::make_shared<OwImpl>(m_archive, shared_from_this(), std::make_shared<OwData>(h), index);
    m_data->setChildWriter(index, child);
    return child;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
