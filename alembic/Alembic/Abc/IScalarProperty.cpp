#include <Alembic/Abc/IScalarProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

IScalarProperty::IScalarProperty(const ICompoundProperty &parent, const std::string &name, const Argument &arg0)
{
    // Set first, so that the checks below already report under the parent's policy or the one
    // passed in.
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(parent, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IScalarProperty::IScalarProperty()");
    AbcA::CompoundPropertyReaderPtr p = parent.getPtr();
    ABCA_ASSERT(p, "Invalid parent compound for \"" << name << "\"");
    const AbcA::PropertyHeader *h = p->getPropertyHeader(name);
    ABCA_ASSERT(h, "Nonexistent scalar property: " << name);
    m_property = p->getScalarProperty(name);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

// A null reader is accepted here and gives an invalid property; get then fails its assertion,
// while the counting queries return 0 and false.
IScalarProperty::IScalarProperty(AbcA::ScalarPropertyReaderPtr ptr, WrapExistingFlag, const Argument &arg0)
    : IBasePropertyT<AbcA::ScalarPropertyReaderPtr>(ptr, GetErrorHandlerPolicyFromArgs(arg0))
{
}

size_t IScalarProperty::getNumSamples() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IScalarProperty::getNumSamples()");
    if (m_property) { return m_property->getNumSamples(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return 0;
}

bool IScalarProperty::isConstant() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IScalarProperty::isConstant()");
    if (m_property) { return m_property->isConstant(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

void IScalarProperty::get(void *into, const ISampleSelector &iss) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IScalarProperty::get()");
    ABCA_ASSERT(m_property, "Reading an invalid scalar property");
    // The selector clamps the index to the sample count, so a request past the end reads the last
    // sample.
    const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
    m_property->getSample(idx, into);
    ALEMBIC_ABC_SAFE_CALL_END();
}

ICompoundProperty IScalarProperty::getParent() const
{
    if (!m_property) { return ICompoundProperty(); }
    return ICompoundProperty(m_property->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
