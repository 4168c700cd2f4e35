#include <Alembic/Abc/OCompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

OCompoundProperty::OCompoundProperty(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                                     const Argument &arg0, const Argument &arg1, const Argument &arg2)
{
    // A bare writer pointer carries no policy to inherit, so throwing is the starting point.
    init(parent, name, ErrorHandler::kThrowPolicy, arg0, arg1, arg2);
}

OCompoundProperty::OCompoundProperty(const OCompoundProperty &parent, const std::string &name,
                                     const Argument &arg0, const Argument &arg1, const Argument &arg2)
{
    init(parent.getPtr(), name, parent.getErrorHandlerPolicy(), arg0, arg1, arg2);
}

OCompoundProperty::OCompoundProperty(AbcA::CompoundPropertyWriterPtr ptr, WrapExistingFlag, const Argument &arg0)
    : OBasePropertyT<AbcA::CompoundPropertyWriterPtr>(ptr, GetErrorHandlerPolicyFromArgs(arg0))
{
}

void OCompoundProperty::init(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                             ErrorHandler::Policy parentPolicy, const Argument &arg0, const Argument &arg1,
                             const Argument &arg2)
{
    Arguments args(parentPolicy);
    // Applied after the parent's policy, so a policy given as an argument wins.
    arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
    getErrorHandler().setPolicy(args.getErrorHandlerPolicy());
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OCompoundProperty::OCompoundProperty()");
    // Guards the call below, and names the child because the parent is not there to be named.
    ABCA_ASSERT(parent, "Invalid parent compound for \"" << name << "\"");
    m_property = parent->createCompoundProperty(name, args.getMetaData());
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t OCompoundProperty::getNumProperties() const
{
    return m_property ? m_property->getNumProperties() : 0;
}

const AbcA::PropertyHeader &OCompoundProperty::getPropertyHeader(size_t i) const
{
    static const AbcA::PropertyHeader empty;
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OCompoundProperty::getPropertyHeader()");
    // The index is not checked here but passed to the writer. An empty handle falls through to the
    // empty header.
    if (m_property) { return m_property->getPropertyHeader(i); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return empty;
}

const AbcA::PropertyHeader *OCompoundProperty::getPropertyHeader(const std::string &name) const
{
    // Returns a pointer, unlike the lookup by index, so an empty handle can answer with null.
    return m_property ? m_property->getPropertyHeader(name) : nullptr;
}

OCompoundProperty OCompoundProperty::getParent() const
{
    if (!m_property) { return OCompoundProperty(); }
    // The new handle shares the parent's existing writer and takes over this handle's policy.
    return OCompoundProperty(m_property->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
