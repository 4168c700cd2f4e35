#ifndef ALEMBIC_ABC_IARRAYPROPERTY_H
#define ALEMBIC_ABC_IARRAYPROPERTY_H

#include <Alembic/Abc/ICompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An array property being read, untyped.
class IArrayProperty : public IBasePropertyT<AbcA::ArrayPropertyReaderPtr>
{
public:
    typedef IArrayProperty this_type;

    IArrayProperty() {}
    IArrayProperty(const ICompoundProperty &parent, const std::string &name,
                   const Argument &arg0 = Argument());
    // Wraps a reader that already exists. With no parent wrapper to inherit from, the policy comes
    // from arg0 or is kThrowPolicy.
    IArrayProperty(AbcA::ArrayPropertyReaderPtr ptr, WrapExistingFlag = kWrapExisting,
                   const Argument &arg0 = Argument());

    size_t getNumSamples() const;
    bool isConstant() const;
    bool isScalarLike() const;

    void get(AbcA::ArraySamplePtr &sample, const ISampleSelector &iss = ISampleSelector()) const;
    // Converts to another numeric POD while reading.
    void getAs(void *into, PlainOldDataType pod, const ISampleSelector &iss = ISampleSelector()) const;
    // Reads in the property's stored type, so into must point to memory laid out for that type.
    void getAs(void *into, const ISampleSelector &iss = ISampleSelector()) const;
    bool getKey(AbcA::ArraySampleKey &key, const ISampleSelector &iss = ISampleSelector()) const;
    void getDimensions(Util::Dimensions &dims, const ISampleSelector &iss = ISampleSelector()) const;

    ICompoundProperty getParent() const;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
