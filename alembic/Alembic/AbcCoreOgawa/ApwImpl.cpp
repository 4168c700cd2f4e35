#include <Alembic/AbcCoreOgawa/ApwImpl.h>
#include <Alembic/AbcCoreOgawa/CpwImpl.h>
#include <Alembic/AbcCoreOgawa/OwImpl.h>

#include <iostream>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

ApwImpl::ApwImpl(shared_ptr<CpwImpl> parent, PropertyRecordPtr record)
    : m_parent(parent), m_record(record), m_store(parent->object().archive(), record, true)
{
}

ApwImpl::~ApwImpl()
{
    // An exception leaving a destructor would end the program, so a failed write is reported on
    // stderr and the caller is not told.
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

AbcA::ObjectWriterPtr ApwImpl::getObject() { return m_parent->getObject(); }
AbcA::CompoundPropertyWriterPtr ApwImpl::getParent() { return m_parent; }

void ApwImpl::setSample(const AbcA::ArraySample &sample)
{
    const AbcA::DataType &dt = m_record->header->getDataType();
    ABCA_ASSERT(sample.getDataType() == dt, "Sample of type " << sample.getDataType() << " for array property \""
                << m_record->header->getName() << "\" of type " << dt);
    // Counts POD values, not elements: 10 points of extent 3 make 30. Null data is accepted only
    // when this is 0, which lets an empty array be written.
    const size_t count = sample.getDimensions().numPoints() * dt.getExtent();
    ABCA_ASSERT(count == 0 || sample.getData(), "Null data for array property \"" << m_record->header->getName()
                << "\"");
    Dimensions dims = sample.getDimensions();
    if (dims.rank() == 0) { dims = Dimensions(0); }
    m_store.add(sample.getData(), count, dims);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
