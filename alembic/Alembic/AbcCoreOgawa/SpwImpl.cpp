#include <Alembic/AbcCoreOgawa/CpwImpl.h>
#include <Alembic/AbcCoreOgawa/OwImpl.h>
#include <Alembic/AbcCoreOgawa/SpwImpl.h>

#include <iostream>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

SpwImpl::SpwImpl(shared_ptr<CpwImpl> parent, PropertyRecordPtr record)
    : m_parent(parent), m_record(record), m_store(parent->object().archive(), record, false)
{
}

SpwImpl::~SpwImpl()
{
    // An exception leaving a destructor would end the program, so a failed write is reported on
    // stderr and the record may stay incomplete.
    try
    {
        m_store.close();
    }
    catch (std::exception &e)
    {
        std::cerr << "Alembic: could not write property " << m_record->header->getName() << ": " << e.what()
                  << std::endl;
    }
}

AbcA::ObjectWriterPtr SpwImpl::getObject() { return m_parent->getObject(); }
AbcA::CompoundPropertyWriterPtr SpwImpl::getParent() { return m_parent; }

void SpwImpl::setSample(const void *sample)
{
    ABCA_ASSERT(sample, "Null sample for scalar property \"" << m_record->header->getName() << "\"");
    const AbcA::DataType &dt = m_record->header->getDataType();
    // The count is the number of POD values, so an extent of 3 passes 3. The dimensions have no
    // effect on a scalar store.
    m_store.add(sample, dt.getExtent(), Dimensions(1));
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
