#include <Alembic/AbcCoreOgawa/ApwImpl.h>
#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/CpwImpl.h>
#include <Alembic/AbcCoreOgawa/OwImpl.h>
#include <Alembic/AbcCoreOgawa/SpwImpl.h>

#include <iostream>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

CpwImpl::CpwImpl(shared_ptr<OwImpl> object, shared_ptr<CpwImpl> parent, CpwData *data,
                 AbcA::PropertyHeaderPtr header, PropertyRecordPtr record)
    : m_object(object), m_parent(parent), m_data(data), m_header(header), m_record(record)
{
    // m_data is used everywhere else, whoever owns it. When no data is passed in, it points into
    // m_ownData and is freed with this object.
    if (!m_data)
    {
        m_ownData.reset(new CpwData());
        m_data = m_ownData.get();
    }
}

CpwImpl::~CpwImpl()
{
    // A top compound has no parent or no record to fill in, and its data is left to the object.
    if (!m_parent || !m_record) { return; }
    try
    {
        // Members are destroyed only after this body, so the parent and the object are still alive
        // here. The reference goes into the record that the parent's own write() reads later.
        m_record->groupRef = m_data->write(m_object->archive());
        // The hash covers the sub-properties' hashes, then the name and the metadata, so a change
        // deeper down also changes this compound's hash.
        std::string h = m_data->hashes();
        h += m_header->getName();
        h += m_header->getMetaData().serialize();
        SpookyOf(h, m_record->hash);
    }
    catch (std::exception &e)
    {
        // Nothing may be thrown out of a destructor, so a failure is only printed.
        std::cerr << "Alembic: could not write compound property " << m_header->getName() << ": " << e.what()
                  << std::endl;
    }
}

AbcA::ObjectWriterPtr CpwImpl::getObject() { return m_object; }

PropertyRecordPtr CpwImpl::addSimple(const std::string &name, const AbcA::MetaData &md, const AbcA::DataType &dtype,
                                     uint32_t tsIndex, AbcA::PropertyType type)
{
    ABCA_ASSERT(dtype.getPod() < kNumPlainOldDataTypes, "Property \"" << name << "\" has an unknown POD type");
    ABCA_ASSERT(dtype.getExtent() > 0, "Property \"" << name << "\" has extent 0");
    // Throws for an unknown index. This comes before add(), so a failed call does not leave the
    // name reserved.
    AbcA::TimeSamplingPtr ts = m_object->archive().getTimeSampling(tsIndex);
    auto header = std::make_shared<AbcA::PropertyHeader>(name, type, md, dtype, ts);
    PropertyRecordPtr rec = m_data->add(header);
    // The header holds the sampling itself; the record also keeps its index.
    rec->timeSamplingIndex = tsIndex;
    return rec;
}

AbcA::ScalarPropertyWriterPtr CpwImpl::createScalarProperty(const std::string &name, const AbcA::MetaData &md,
                                                            const AbcA::DataType &dtype, uint32_t tsIndex)
{
    PropertyRecordPtr rec = addSimple(name, md, dtype, tsIndex, AbcA::kScalarProperty);
    auto w = std::make_shared<SpwImpl>(shared_from_this(), rec);
    // Only a weak pointer is registered, so the returned handle is what keeps the writer open.
    m_data->setWriter(name, w);
    return w;
}

AbcA::ArrayPropertyWriterPtr CpwImpl::createArrayProperty(const std::string &name, const AbcA::MetaData &md,
                                                          const AbcA::DataType &dtype, uint32_t tsIndex)
{
    PropertyRecordPtr rec = addSimple(name, md, dtype, tsIndex, AbcA::kArrayProperty);
    // The writer gets a shared pointer to this compound, which therefore cannot close before its
    // array properties do.
    auto w = std::make_shared<ApwImpl>(shared_from_this(), rec);
    m_data->setWriter(name, w);
    return w;
}

AbcA::CompoundPropertyWriterPtr CpwImpl::createCompoundProperty(const std::string &name, const AbcA::MetaData &md)
{
    // A compound header takes neither a data type nor a time sampling, so addSimple() and its
    // checks are bypassed.
    auto header = std::make_shared<AbcA::PropertyHeader>(name, md);
    PropertyRecordPtr rec = m_data->add(header);
    // The null data makes the new compound own its own CpwData, and the record is where its
    // destructor leaves the group reference and hash.
    auto w = std::make_shared<CpwImpl>(m_object, shared_from_this(), nullptr, header, rec);
    m_data->setWriter(name, w);
    return w;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
