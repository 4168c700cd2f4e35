#ifndef ALEMBIC_ABC_ICOMPOUNDPROPERTY_H
#define ALEMBIC_ABC_ICOMPOUNDPROPERTY_H

#include <Alembic/Abc/IBaseProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A compound property being read.
class ICompoundProperty : public IBasePropertyT<AbcA::CompoundPropertyReaderPtr>
{
public:
    typedef ICompoundProperty this_type;

    ICompoundProperty() {}
    // The sub-compound of that name (invalid, or throwing, when absent).
    ICompoundProperty(const ICompoundProperty &parent, const std::string &name,
                      const Argument &arg0 = Argument());
    ICompoundProperty(AbcA::CompoundPropertyReaderPtr ptr, WrapExistingFlag = kWrapExisting,
                      const Argument &arg0 = Argument());

    size_t getNumProperties() const;
    const AbcA::PropertyHeader &getPropertyHeader(size_t i) const;
    // A null result means that no property has this name, so test it before use, as the
    // constructors that open properties by name do.
    const AbcA::PropertyHeader *getPropertyHeader(const std::string &name) const;

    ICompoundProperty getParent() const;
};

inline AbcA::CompoundPropertyReaderPtr GetCompoundPropertyReaderPtr(const ICompoundProperty &p)
{
    return p.getPtr();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
