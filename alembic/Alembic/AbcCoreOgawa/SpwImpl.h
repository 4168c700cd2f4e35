#ifndef ALEMBIC_ABCCOREOGAWA_SPWIMPL_H
#define ALEMBIC_ABCCOREOGAWA_SPWIMPL_H

#include <Alembic/AbcCoreOgawa/SampleStore.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// A forward declaration is enough here because the bodies that use the parent's members or convert
// it to its base are in the .cpp.
class CpwImpl;

// A scalar property being written; writes its group when its last handle goes.
class SpwImpl : public AbcA::ScalarPropertyWriter, public enable_shared_from_this<SpwImpl>
{
public:
    SpwImpl(shared_ptr<CpwImpl> parent, PropertyRecordPtr record);
    ~SpwImpl() override;

    const AbcA::PropertyHeader &getHeader() const override { return *m_record->header; }
    AbcA::ObjectWriterPtr getObject() override;
    AbcA::CompoundPropertyWriterPtr getParent() override;
    AbcA::ScalarPropertyWriterPtr asScalarPtr() override { return shared_from_this(); }

    void setSample(const void *sample) override;
    // Throws when no sample has been set yet.
    void setFromPreviousSample() override { m_store.repeat(); }
    size_t getNumSamples() override { return m_store.getNumSamples(); }
    void setTimeSamplingIndex(uint32_t index) override { m_store.setTimeSamplingIndex(index); }

private:
    shared_ptr<CpwImpl> m_parent;
    PropertyRecordPtr m_record;
    // Keeps a plain reference to the archive, so the archive must outlive this writer.
    SampleStore m_store;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
