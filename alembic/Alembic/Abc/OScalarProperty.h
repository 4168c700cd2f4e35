#ifndef ALEMBIC_ABC_OSCALARPROPERTY_H
#define ALEMBIC_ABC_OSCALARPROPERTY_H

#include <Alembic/Abc/OCompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A scalar property being written, untyped.
class OScalarProperty : public OBasePropertyT<AbcA::ScalarPropertyWriterPtr>
{
public:
    typedef OScalarProperty this_type;

    OScalarProperty() {}
    // Arguments: metadata, time sampling (pointer or index), error policy.
    OScalarProperty(const OCompoundProperty &parent, const std::string &name, const AbcA::DataType &dataType,
                    const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                    const Argument &arg2 = Argument());
    OScalarProperty(AbcA::ScalarPropertyWriterPtr ptr, WrapExistingFlag = kWrapExisting,
                    const Argument &arg0 = Argument());

    size_t getNumSamples() const;
    void set(const void *sample);
    void setFromPrevious();
    void setTimeSampling(uint32_t index);
    void setTimeSampling(AbcA::TimeSamplingPtr ts);

    OCompoundProperty getParent() const;

protected:
    // Creates the property: the arguments' metadata plus the interpretation,
    // their time sampling (added to the archive) or index, their policy.
    void init(AbcA::CompoundPropertyWriterPtr parent, const std::string &name, const AbcA::DataType &dataType,
              const Arguments &args, const std::string &interpretation);
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
