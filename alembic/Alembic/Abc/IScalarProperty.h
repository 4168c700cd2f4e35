#ifndef ALEMBIC_ABC_ISCALARPROPERTY_H
#define ALEMBIC_ABC_ISCALARPROPERTY_H

#include <Alembic/Abc/ICompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property being read, untyped.
class IScalarProperty : public IBasePropertyT<AbcA::ScalarPropertyReaderPtr>
{
public:
    typedef IScalarProperty this_type;

    IScalarProperty() {}
    IScalarProperty(const ICompoundProperty &parent, const std::string &name,
                    const Argument &arg0 = Argument());
    IScalarProperty(AbcA::ScalarPropertyReaderPtr ptr, WrapExistingFlag = kWrapExisting,
                    const Argument &arg0 = Argument());

    size_t getNumSamples() const;
    bool isConstant() const;

    // Copies the selected sample into `into` (extent values of the POD).
    void get(void *into, const ISampleSelector &iss = ISampleSelector()) const;

    ICompoundProperty getParent() const;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
