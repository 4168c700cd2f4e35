#include <Alembic/Abc/IArrayProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

IArrayProperty::IArrayProperty(const ICompoundProperty &parent, const std::string &name, const Argument &arg0)
{
    // Set before the guarded block, because a failure in there is handled under this policy, which
    // is the parent's unless arg0 overrides it.
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(parent, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::IArrayProperty()");
    AbcA::CompoundPropertyReaderPtr p = parent.getPtr();
    ABCA_ASSERT(p, "Invalid parent compound for \"" << name << "\"");
    // Looking up the header first gives a missing name an error that states which property was
    // wanted.
    const AbcA::PropertyHeader *h = p->getPropertyHeader(name);
    ABCA_ASSERT(h, "Nonexistent array property: " << name);
    m_property = p->getArrayProperty(name);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

IArrayProperty::IArrayProperty(AbcA::ArrayPropertyReaderPtr ptr, WrapExistingFlag, const Argument &arg0)
    : IBasePropertyT<AbcA::ArrayPropertyReaderPtr>(ptr, GetErrorHandlerPolicyFromArgs(arg0))
{
}

size_t IArrayProperty::getNumSamples() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::getNumSamples()");
    if (m_property) { return m_property->getNumSamples(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return 0;
}

bool IArrayProperty::isConstant() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::isConstant()");
    if (m_property) { return m_property->isConstant(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

bool IArrayProperty::isScalarLike() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::isScalarLike()");
    if (m_property) { return m_property->isScalarLike(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

void IArrayProperty::get(AbcA::ArraySamplePtr &sample, const ISampleSelector &iss) const
{
    // Cleared before the read so that a failure under a noop policy leaves a null sample, not the
    // caller's earlier one.
    sample.reset();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::get()");
    ABCA_ASSERT(m_property, "Reading an invalid array property");
    const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
    m_property->getSample(idx, sample);
    ALEMBIC_ABC_SAFE_CALL_END();
}

void IArrayProperty::getAs(void *into, PlainOldDataType pod, const ISampleSelector &iss) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::getAs()");
    ABCA_ASSERT(m_property, "Reading an invalid array property");
    const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
    m_property->getAs(idx, into, pod);
    ALEMBIC_ABC_SAFE_CALL_END();
}

void IArrayProperty::getAs(void *into, const ISampleSelector &iss) const
{
    // Asking for the property's own POD type means no conversion; into must have room for the
    // whole sample in that type.
    getAs(into, getDataType().getPod(), iss);
}

bool IArrayProperty::getKey(AbcA::ArraySampleKey &key, const ISampleSelector &iss) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::getKey()");
    ABCA_ASSERT(m_property, "Reading an invalid array property");
    const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
    // Success returns from inside the try block and the last line follows a caught error, so false
    // can be the core's answer or a logged failure.
    return m_property->getKey(idx, key);
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

void IArrayProperty::getDimensions(Util::Dimensions &dims, const ISampleSelector &iss) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArrayProperty::getDimensions()");
    ABCA_ASSERT(m_property, "Reading an invalid array property");
    const index_t idx = iss.getIndex(m_property->getTimeSampling(), index_t(m_property->getNumSamples()));
    m_property->getDimensions(idx, dims);
    ALEMBIC_ABC_SAFE_CALL_END();
}

ICompoundProperty IArrayProperty::getParent() const
{
    // Tested first because m_property is dereferenced below outside a guarded block.
    if (!m_property) { return ICompoundProperty(); }
    return ICompoundProperty(m_property->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
