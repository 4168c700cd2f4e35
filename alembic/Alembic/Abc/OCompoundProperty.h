#ifndef ALEMBIC_ABC_OCOMPOUNDPROPERTY_H
#define ALEMBIC_ABC_OCOMPOUNDPROPERTY_H

#include <Alembic/Abc/OBaseProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A compound property being written.
class OCompoundProperty : public OBasePropertyT<AbcA::CompoundPropertyWriterPtr>
{
public:
    typedef OCompoundProperty this_type;

    OCompoundProperty() {}
    // Creates a sub-compound (argument: its metadata, the error policy).
    OCompoundProperty(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                      const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                      const Argument &arg2 = Argument());
    OCompoundProperty(const OCompoundProperty &parent, const std::string &name,
                      const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                      const Argument &arg2 = Argument());
    // The flag has no default here, so wrapping a compound writer must be spelled out and cannot
    // be confused with creating a child.
    OCompoundProperty(AbcA::CompoundPropertyWriterPtr ptr, WrapExistingFlag,
                      const Argument &arg0 = Argument());

    size_t getNumProperties() const;
    const AbcA::PropertyHeader &getPropertyHeader(size_t i) const;
    const AbcA::PropertyHeader *getPropertyHeader(const std::string &name) const;

    OCompoundProperty getParent() const;

private:
    // Takes the parent's policy separately because a raw writer pointer does not carry one.
    void init(AbcA::CompoundPropertyWriterPtr parent, const std::string &name, ErrorHandler::Policy parentPolicy,
              const Argument &arg0, const Argument &arg1, const Argument &arg2);
};

inline AbcA::CompoundPropertyWriterPtr GetCompoundPropertyWriterPtr(const OCompoundProperty &p)
{
    return p.getPtr();
}
// Identity overload, so that a template such as OSchema can make the same call whichever kind of
// parent it received.
inline AbcA::CompoundPropertyWriterPtr GetCompoundPropertyWriterPtr(AbcA::CompoundPropertyWriterPtr p)
{
    return p;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
