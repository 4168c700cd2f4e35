#include <Alembic/Abc/ICompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

ICompoundProperty::ICompoundProperty(const ICompoundProperty &parent, const std::string &name,
                                     const Argument &arg0)
{
    // Comes first so that errors in the guarded block already follow the parent's policy or the
    // override in arg0.
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(parent, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICompoundProperty::ICompoundProperty()");
    AbcA::CompoundPropertyReaderPtr p = parent.getPtr();
    ABCA_ASSERT(p, "Invalid parent compound for \"" << name << "\"");
    const AbcA::PropertyHeader *h = p->getPropertyHeader(name);
    ABCA_ASSERT(h, "Nonexistent compound property: " << name);
    m_property = p->getCompoundProperty(name);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

ICompoundProperty::ICompoundProperty(AbcA::CompoundPropertyReaderPtr ptr, WrapExistingFlag, const Argument &arg0)
    : IBasePropertyT<AbcA::CompoundPropertyReaderPtr>(ptr, GetErrorHandlerPolicyFromArgs(arg0))
{
}

size_t ICompoundProperty::getNumProperties() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICompoundProperty::getNumProperties()");
    if (m_property) { return m_property->getNumProperties(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return 0;
}

const AbcA::PropertyHeader &ICompoundProperty::getPropertyHeader(size_t i) const
{
    // Returned for an invalid compound or after a logged error; static, so the reference outlives
    // the call.
    static const AbcA::PropertyHeader empty;
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICompoundProperty::getPropertyHeader()");
    if (m_property) { return m_property->getPropertyHeader(i); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return empty;
}

// Null covers three cases: no property of that name, no reader, or an error that was logged but
// not thrown.
const AbcA::PropertyHeader *ICompoundProperty::getPropertyHeader(const std::string &name) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICompoundProperty::getPropertyHeader(name)");
    if (m_property) { return m_property->getPropertyHeader(name); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return nullptr;
}

ICompoundProperty ICompoundProperty::getParent() const
{
    // An empty wrapper yields an empty parent without logging an error; otherwise the parent takes
    // over this wrapper's policy.
    if (!m_property) { return ICompoundProperty(); }
    return ICompoundProperty(m_property->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
