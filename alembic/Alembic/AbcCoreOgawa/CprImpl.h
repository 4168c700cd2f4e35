#ifndef ALEMBIC_ABCCOREOGAWA_CPRIMPL_H
#define ALEMBIC_ABCCOREOGAWA_CPRIMPL_H

#include <Alembic/AbcCoreOgawa/CprData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// A compound property being read.
class CprImpl : public AbcA::CompoundPropertyReader, public enable_shared_from_this<CprImpl>
{
public:
    // A null `parent` marks the object's top compound, and path() stops there.
    CprImpl(AbcA::ObjectReaderPtr object, AbcA::CompoundPropertyReaderPtr parent, CprDataPtr data,
            AbcA::PropertyHeaderPtr header);

    const AbcA::PropertyHeader &getHeader() const override { return *m_header; }
    AbcA::ObjectReaderPtr getObject() override { return m_object; }
    AbcA::CompoundPropertyReaderPtr getParent() override { return m_parent; }
    AbcA::CompoundPropertyReaderPtr asCompoundPtr() override { return shared_from_this(); }

    size_t getNumProperties() override { return m_data->getNumProperties(); }
    const AbcA::PropertyHeader &getPropertyHeader(size_t i) override { return m_data->getHeader(i).header; }
    const AbcA::PropertyHeader *getPropertyHeader(const std::string &name) override;

    // These return null for an absent name, and throw if the property exists but is of another
    // kind.
    AbcA::ScalarPropertyReaderPtr getScalarProperty(const std::string &name) override;
    AbcA::ArrayPropertyReaderPtr getArrayProperty(const std::string &name) override;
    AbcA::CompoundPropertyReaderPtr getCompoundProperty(const std::string &name) override;

    // These throw for an index out of range, a property of another kind or a missing group.
    AbcA::ScalarPropertyReaderPtr getScalarProperty(size_t i) override;
    AbcA::ArrayPropertyReaderPtr getArrayProperty(size_t i) override;
    AbcA::CompoundPropertyReaderPtr getCompoundProperty(size_t i) override;

private:
    AbcA::ObjectReaderPtr m_object;
    // A strong pointer upwards, so a nested compound keeps its ancestors alive and path() can walk
    // them.
    AbcA::CompoundPropertyReaderPtr m_parent;
    // Describes the properties inside this compound, while m_header describes the compound itself.
    CprDataPtr m_data;
    AbcA::PropertyHeaderPtr m_header;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
