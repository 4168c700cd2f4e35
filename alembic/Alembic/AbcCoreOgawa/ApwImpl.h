#ifndef ALEMBIC_ABCCOREOGAWA_APWIMPL_H
#define ALEMBIC_ABCCOREOGAWA_APWIMPL_H

#include <Alembic/AbcCoreOgawa/SampleStore.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// A forward declaration is enough for the pointer member; the methods that use the parent are
// defined in the source file, where the full type is known.
class CpwImpl;

// An array property being written; writes its group when its last handle goes.
class ApwImpl : public AbcA::ArrayPropertyWriter, public enable_shared_from_this<ApwImpl>
{
public:
    ApwImpl(shared_ptr<CpwImpl> parent, PropertyRecordPtr record);
    ~ApwImpl() override;

    const AbcA::PropertyHeader &getHeader() const override { return *m_record->header; }
    AbcA::ObjectWriterPtr getObject() override;
    AbcA::CompoundPropertyWriterPtr getParent() override;
    AbcA::ArrayPropertyWriterPtr asArrayPtr() override { return shared_from_this(); }

    void setSample(const AbcA::ArraySample &sample) override;
    void setFromPreviousSample() override { m_store.repeat(); }
    size_t getNumSamples() override { return m_store.getNumSamples(); }
    void setTimeSamplingIndex(uint32_t index) override { m_store.setTimeSamplingIndex(index); }

private:
    // A strong reference, so the parent is still there when the destructor closes the store.
    shared_ptr<CpwImpl> m_parent;
    PropertyRecordPtr m_record;
    SampleStore m_store;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
