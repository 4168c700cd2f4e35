#ifndef ALEMBIC_ABCCOREOGAWA_CPWIMPL_H
#define ALEMBIC_ABCCOREOGAWA_CPWIMPL_H

#include <Alembic/AbcCoreOgawa/CpwData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class OwImpl;

// A compound property being written. An object's top compound is written by
// the object; any other compound writes itself when its last handle goes.
class CpwImpl : public AbcA::CompoundPropertyWriter, public enable_shared_from_this<CpwImpl>
{
public:
    // `data` belongs to the object for a top compound (no parent), otherwise
    // the compound owns its own.
    CpwImpl(shared_ptr<OwImpl> object, shared_ptr<CpwImpl> parent, CpwData *data, AbcA::PropertyHeaderPtr header,
            PropertyRecordPtr record);
    ~CpwImpl() override;

    const AbcA::PropertyHeader &getHeader() const override { return *m_header; }
    AbcA::ObjectWriterPtr getObject() override;
    AbcA::CompoundPropertyWriterPtr getParent() override { return m_parent; }
    AbcA::CompoundPropertyWriterPtr asCompoundPtr() override { return shared_from_this(); }

    size_t getNumProperties() override { return m_data->getNumProperties(); }
    const AbcA::PropertyHeader &getPropertyHeader(size_t i) override { return m_data->getPropertyHeader(i); }
    const AbcA::PropertyHeader *getPropertyHeader(const std::string &name) override
    {
        return m_data->getPropertyHeader(name);
    }
    AbcA::BasePropertyWriterPtr getProperty(const std::string &name) override { return m_data->getWriter(name); }

    AbcA::ScalarPropertyWriterPtr createScalarProperty(const std::string &name, const AbcA::MetaData &md,
                                                       const AbcA::DataType &dtype, uint32_t tsIndex) override;
    AbcA::ArrayPropertyWriterPtr createArrayProperty(const std::string &name, const AbcA::MetaData &md,
                                                     const AbcA::DataType &dtype, uint32_t tsIndex) override;
    AbcA::CompoundPropertyWriterPtr createCompoundProperty(const std::string &name, const AbcA::MetaData &md) override;

    OwImpl &object() { return *m_object; }

private:
    PropertyRecordPtr addSimple(const std::string &name, const AbcA::MetaData &md, const AbcA::DataType &dtype,
                                uint32_t tsIndex, AbcA::PropertyType type);

    shared_ptr<OwImpl> m_object;
    shared_ptr<CpwImpl> m_parent;
    unique_ptr<CpwData> m_ownData;
    CpwData *m_data;
    AbcA::PropertyHeaderPtr m_header;
    PropertyRecordPtr m_record;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
