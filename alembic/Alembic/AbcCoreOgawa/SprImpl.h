#ifndef ALEMBIC_ABCCOREOGAWA_SPRIMPL_H
#define ALEMBIC_ABCCOREOGAWA_SPRIMPL_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property being read: one stored data child per stored sample.
class SprImpl : public AbcA::ScalarPropertyReader, public enable_shared_from_this<SprImpl>
{
public:
    SprImpl(AbcA::CompoundPropertyReaderPtr parent, Ogawa::IGroupPtr group, PropertyHeaderAndFriendsPtr header);

    const AbcA::PropertyHeader &getHeader() const override { return m_header->header; }
    AbcA::ObjectReaderPtr getObject() override { return m_parent->getObject(); }
    AbcA::CompoundPropertyReaderPtr getParent() override { return m_parent; }
    AbcA::ScalarPropertyReaderPtr asScalarPtr() override { return shared_from_this(); }

    size_t getNumSamples() override { return m_header->numSamples; }
    // The writer leaves this index at 0 until a sample differs from sample 0, so a property with
    // one sample or none is constant too.
    bool isConstant() override { return m_header->firstChangedIndex == 0; }
    void getSample(index_t i, void *into) override;

private:
    AbcA::CompoundPropertyReaderPtr m_parent;
    Ogawa::IGroupPtr m_group;
    PropertyHeaderAndFriendsPtr m_header;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
