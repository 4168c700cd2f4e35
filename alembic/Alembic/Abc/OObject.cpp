#include <Alembic/Abc/OObject.h>
#include <Alembic/Abc/OTypedScalarProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

OObject::OObject(const OObject &parent, const std::string &name, const Argument &arg0, const Argument &arg1,
                 const Argument &arg2)
{
    init(parent.getPtr(), name, parent.getErrorHandlerPolicy(), arg0, arg1, arg2);
}

OObject::OObject(AbcA::ObjectWriterPtr parent, const std::string &name, const Argument &arg0,
                 const Argument &arg1, const Argument &arg2)
{
    // The raw pointer has no policy of its own, so the child starts with the throwing one.
    init(parent, name, ErrorHandler::kThrowPolicy, arg0, arg1, arg2);
}

OObject::OObject(AbcA::ObjectWriterPtr ptr, WrapExistingFlag, const Argument &arg0)
    : Base(GetErrorHandlerPolicyFromArgs(arg0)), m_object(ptr)
{
}

OObject::OObject(const OArchive &archive, TopFlag, const Argument &arg0)
{
    // Uses the archive's policy together with the optional argument, and is set before the block
    // so that an invalid archive is reported accordingly.
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(archive, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OObject::OObject(top)");
    AbcA::ArchiveWriterPtr a = archive.getPtr();
    ABCA_ASSERT(a, "Invalid archive");
    m_object = a->getTop();
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

void OObject::init(AbcA::ObjectWriterPtr parent, const std::string &name, ErrorHandler::Policy parentPolicy,
                   const Argument &arg0, const Argument &arg1, const Argument &arg2)
{
    Arguments args(parentPolicy);
    arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
    getErrorHandler().setPolicy(args.getErrorHandlerPolicy());
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OObject::OObject()");
    ABCA_ASSERT(parent, "Invalid parent object for child \"" << name << "\"");
    // Name and metadata go into the header at creation, so the metadata has to be complete in the
    // arguments by this point.
    m_object = parent->createChild(AbcA::ObjectHeader(name, args.getMetaData()));
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

const AbcA::ObjectHeader &OObject::getHeader() const
{
    static const AbcA::ObjectHeader empty;
    return m_object ? m_object->getHeader() : empty;
}

OArchive OObject::getArchive() const
{
    if (!m_object) { return OArchive(); }
    return OArchive(m_object->getArchive(), kWrapExisting, getErrorHandlerPolicy());
}

OObject OObject::getParent() const
{
    if (!m_object) { return OObject(); }
    return OObject(m_object->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

size_t OObject::getNumChildren() const
{
    return m_object ? m_object->getNumChildren() : 0;
}

const AbcA::ObjectHeader &OObject::getChildHeader(size_t i) const
{
    static const AbcA::ObjectHeader empty;
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OObject::getChildHeader()");
    if (m_object) { return m_object->getChildHeader(i); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return empty;
}

const AbcA::ObjectHeader *OObject::getChildHeader(const std::string &name) const
{
    return m_object ? m_object->getChildHeader(name) : nullptr;
}

OObject OObject::getChild(const std::string &name) const
{
    if (!m_object) { return OObject(); }
    AbcA::ObjectWriterPtr c = m_object->getChild(name);
    // A null child becomes a default handle, so callers test the result with valid() and no error
    // is raised.
    return c ? OObject(c, kWrapExisting, getErrorHandlerPolicy()) : OObject();
}

OCompoundProperty OObject::getProperties() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OObject::getProperties()");
    if (m_object) { return OCompoundProperty(m_object->getProperties(), kWrapExisting, getErrorHandlerPolicy()); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return OCompoundProperty();
}

// Every check runs before createChild(), so a refused instance leaves no half-made child behind.
// Returns false only under a policy that does not throw.
bool OObject::addChildInstance(const OObject &target, const std::string &name)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OObject::addChildInstance()");
    ABCA_ASSERT(m_object && target.getPtr(), "Adding an instance with an invalid parent or target");
    // Keeps instances one level deep: a target's path always leads to a real object, not to
    // another instance.
    ABCA_ASSERT(target.getMetaData().get("isInstance") != "1",
                "The instance target " << target.getFullName() << " is itself an instance");
    const std::string &tf = target.getFullName();
    const std::string &mine = getFullName();
    // The trailing slash makes the comparison below work on whole path components. The root
    // already ends in one.
    const std::string mineSlash = mine == "/" ? mine : mine + "/";
    // With this object at "/a/b", mineSlash is "/a/b/". Target "/a" compares "/a/" with the first
    // three characters and is refused, while "/a/bc" compares "/a/bc/" and passes. The root needs
    // its own test, because adding a slash would give "//", which matches nothing.
    ABCA_ASSERT(!(tf == "/" || mine == tf || mineSlash.compare(0, tf.size() + 1, tf + "/") == 0),
                "The instance target " << tf << " is an ancestor of " << mine);
    AbcA::MetaData md;
    md.set("isInstance", "1");
    AbcA::ObjectWriterPtr child = m_object->createChild(AbcA::ObjectHeader(name, md));
    // The child's metadata only marks it as an instance. This property records which object it
    // refers to.
    OStringProperty src(child->getProperties(), ".instanceSource");
    src.set(tf);
    return true;
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
