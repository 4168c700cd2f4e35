#ifndef ALEMBIC_ABCCOREOGAWA_APRIMPL_H
#define ALEMBIC_ABCCOREOGAWA_APRIMPL_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// An array property being read: data and dimensions children per stored sample.
class AprImpl : public AbcA::ArrayPropertyReader, public enable_shared_from_this<AprImpl>
{
public:
    AprImpl(AbcA::CompoundPropertyReaderPtr parent, Ogawa::IGroupPtr group, PropertyHeaderAndFriendsPtr header);

    const AbcA::PropertyHeader &getHeader() const override { return m_header->header; }
    AbcA::ObjectReaderPtr getObject() override { return m_parent->getObject(); }
    AbcA::CompoundPropertyReaderPtr getParent() override { return m_parent; }
    AbcA::ArrayPropertyReaderPtr asArrayPtr() override { return shared_from_this(); }

    size_t getNumSamples() override { return m_header->numSamples; }
    bool isConstant() override { return m_header->firstChangedIndex == 0; }
    bool isScalarLike() override { return m_header->isScalarLike; }
    void getSample(index_t i, AbcA::ArraySamplePtr &sample) override;
    bool getKey(index_t i, AbcA::ArraySampleKey &key) override;
    void getDimensions(index_t i, Dimensions &dims) override;
    void getAs(index_t i, void *into, PlainOldDataType pod) override;

private:
    size_t blobs(index_t i, Ogawa::IData &data, Ogawa::IData &dims);

    // A strong reference, so the parent lives at least as long as this reader; getObject goes
    // through it.
    AbcA::CompoundPropertyReaderPtr m_parent;
    Ogawa::IGroupPtr m_group;
    PropertyHeaderAndFriendsPtr m_header;

    // The last sample read, handed out again for repeats of it.
    std::mutex m_cacheMutex;
    // Has no meaning until m_cached is set, since 0 is also a real slot.
    size_t m_cachedSlot = 0;
    AbcA::ArraySamplePtr m_cached;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
