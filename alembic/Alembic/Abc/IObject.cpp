#include <Alembic/Abc/IObject.h>
#include <Alembic/Abc/ITypedScalarProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Instances may point at instances; this bounds the chain so cyclic
// references end.
const int kMaxInstanceHops = 64;

// Gives an empty string for a null object, a plain object, or an instance whose source property is
// missing, of the wrong type or without samples. Callers rely on this and treat empty as "nothing
// to follow".
std::string readInstanceSource(const AbcA::ObjectReaderPtr &obj)
{
    if (!obj || obj->getMetaData().get("isInstance") != "1") { return std::string(); }
    AbcA::CompoundPropertyReaderPtr props = obj->getProperties();
    const AbcA::PropertyHeader *h = props ? props->getPropertyHeader(".instanceSource") : nullptr;
    // getSample below writes through a pointer to one std::string, so only a scalar string of
    // extent 1 may get that far.
    if (!h || !h->isScalar() || h->getDataType().getPod() != kStringPOD || h->getDataType().getExtent() != 1)
    {
        return std::string();
    }
    AbcA::ScalarPropertyReaderPtr sp = props->getScalarProperty(".instanceSource");
    if (!sp || sp->getNumSamples() == 0) { return std::string(); }
    std::string path;
    sp->getSample(0, &path);
    return path;
}

// Follows a path from the top, resolving instances met on the way.
AbcA::ObjectReaderPtr resolvePath(const AbcA::ArchiveReaderPtr &archive, const std::string &path, int &hops)
{
    // Only absolute paths are followed; an empty or relative one gives a null reader.
    if (!archive || path.empty() || path[0] != '/') { return AbcA::ObjectReaderPtr(); }
    AbcA::ObjectReaderPtr cur = archive->getTop();
    size_t pos = 1;
    while (cur && pos < path.size())
    {
        // For "/a/b", the first pass finds the slash at 2, takes "a" and moves to 3; the second
        // finds none, uses the size 4, takes "b" and moves to 5, which ends the loop.
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) { slash = path.size(); }
        const std::string name = path.substr(pos, slash - pos);
        pos = slash + 1;
        // Doubled and trailing slashes are skipped, so "/a//b/" leads to the same object as
        // "/a/b".
        if (name.empty()) { continue; }
        cur = cur->getChild(name);
        // A missing child leaves cur null here; readInstanceSource then returns empty, both loops
        // end and the caller gets null.
        std::string src = readInstanceSource(cur);
        while (cur && !src.empty())
        {
            // The counter is passed by reference through the recursion, so it bounds the hops of
            // the whole lookup and not of one level. The 65th hop gives up with null.
            if (++hops > kMaxInstanceHops) { return AbcA::ObjectReaderPtr(); }
            cur = resolvePath(archive, src, hops);
            src = readInstanceSource(cur);
        }
    }
    return cur;
}

} // namespace

IObject::IObject(const IObject &parent, const std::string &name, const Argument &arg0)
{
    // The policy must be in place before the guarded block, because it decides how a failure
    // inside is reported.
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(parent, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::IObject()");
    AbcA::ObjectReaderPtr parentPtr = parent.getPtr();
    ABCA_ASSERT(parentPtr, "Invalid parent object for child \"" << name << "\"");
    m_object = parentPtr->getChild(name);
    ABCA_ASSERT(m_object, "Nonexistent child object \"" << name << "\" under " << parent.getFullName());
    // Copied before initInstance, which checks a new source against this list.
    m_instanceSources = parent.m_instanceSources;
    // The child's reader reports its path under the source. If "/b" is an instance of "/a", child
    // "c" has the reader path "/a/c" but must be presented as "/b/c". A parent path of "/" is
    // dropped to avoid a double slash.
    if (parent.m_instanceObject || parent.m_isInstanceDescendant)
    {
        m_isInstanceDescendant = true;
        const std::string &pf = parent.getFullName();
        m_instancedFullName = (pf == "/" ? std::string() : pf) + "/" + name;
    }
    // Must follow the path set above: initInstance fills the presented path only when it is still
    // empty, so an instance nested in another keeps its outer path.
    initInstance();
    if (!m_instancedFullName.empty())
    {
        // For an instance, m_object is already the source here, so the name has to come from the
        // instance's own reader. The metadata is the source's, which lets schema matching see the
        // source's type.
        const std::string &shown = m_instanceObject ? m_instanceObject->getName() : m_object->getName();
        m_instancedHeader = AbcA::ObjectHeader(shown, m_instancedFullName, m_object->getMetaData());
    }
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

IObject::IObject(AbcA::ObjectReaderPtr ptr, WrapExistingFlag, const Argument &arg0)
    : Base(GetErrorHandlerPolicyFromArgs(arg0)), m_object(ptr)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::IObject(wrap)");
    initInstance();
    // A bare reader carries no presented path, so the path is set here only if initInstance found
    // a source, and m_instanceObject is then non-null.
    if (!m_instancedFullName.empty())
    {
        m_instancedHeader = AbcA::ObjectHeader(m_instanceObject->getName(), m_instancedFullName,
                                               m_object->getMetaData());
    }
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

IObject::IObject(const IArchive &archive, TopFlag, const Argument &arg0)
{
    getErrorHandler().setPolicy(GetErrorHandlerPolicy(archive, arg0));
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::IObject(top)");
    AbcA::ArchiveReaderPtr a = archive.getPtr();
    ABCA_ASSERT(a, "Invalid archive");
    m_object = a->getTop();
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

// Switches this object to its source, or returns early and leaves it a plain object when the
// source is absent, unresolved or would recurse.
void IObject::initInstance()
{
    if (!m_object || m_object->getMetaData().get("isInstance") != "1") { return; }
    std::string src;
    try
    {
        src = readInstanceSource(m_object);
    }
    catch (std::exception &)
    {
        return;
    }
    if (src.empty()) { return; }
    int hops = 0;
    AbcA::ObjectReaderPtr target = resolvePath(m_object->getArchive(), src, hops);
    if (!target) { return; }
    // A source that contains the instance, or one already followed on the
    // way here, would make the hierarchy endless.
    const std::string &tp = target->getFullName();
    // The added slash makes the comparison work on whole path components: source "/a/b" is refused
    // for instance "/a/b/c" and for "/a/b" itself, but not for "/a/bc".
    const std::string own = m_object->getFullName() + "/";
    if (tp == "/" || own.compare(0, tp.size() + 1, tp + "/") == 0) { return; }
    if (m_instanceSources)
    {
        if (m_instanceSources->size() >= size_t(kMaxInstanceHops)) { return; }
        for (const std::string &s : *m_instanceSources)
        {
            // Entries have no trailing slash, so equality is tested separately from the case where
            // the target is an ancestor of a followed source.
            if (s == tp || s.compare(0, tp.size() + 1, tp + "/") == 0) { return; }
        }
    }
    // A new list is built instead of extending the shared one, since the parent and its other
    // children may hold the same list.
    auto sources = std::make_shared<std::vector<std::string>>();
    if (m_instanceSources) { *sources = *m_instanceSources; }
    sources->push_back(tp);
    m_instanceSources = sources;
    if (m_instancedFullName.empty()) { m_instancedFullName = m_object->getFullName(); }
    // The instance's reader has to be saved before m_object is overwritten; isInstanceRoot,
    // getParent and instanceSourcePath depend on it.
    m_instanceObject = m_object;
    m_object = target;
}

const AbcA::ObjectHeader &IObject::getHeader() const
{
    // Static, so that the returned reference outlives the call.
    static const AbcA::ObjectHeader empty;
    if (!m_object) { return empty; }
    if (m_instancedFullName.empty()) { return m_object->getHeader(); }
    return m_instancedHeader;
}

const std::string &IObject::getName() const { return getHeader().getName(); }
const std::string &IObject::getFullName() const { return getHeader().getFullName(); }

IArchive IObject::getArchive() const
{
    if (!m_object) { return IArchive(); }
    return IArchive(m_object->getArchive(), kWrapExisting, getErrorHandlerPolicy());
}

IObject IObject::getParent() const
{
    // An instance's parent is that of the instance itself, not that of its source.
    AbcA::ObjectReaderPtr from = m_instanceObject ? m_instanceObject : m_object;
    if (!from) { return IObject(); }
    return IObject(from->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

size_t IObject::getNumChildren() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getNumChildren()");
    if (m_object) { return m_object->getNumChildren(); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return 0;
}

const AbcA::ObjectHeader &IObject::getChildHeader(size_t i) const
{
    static const AbcA::ObjectHeader empty;
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getChildHeader()");
    if (m_object) { return m_object->getChildHeader(i); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return empty;
}

const AbcA::ObjectHeader *IObject::getChildHeader(const std::string &name) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getChildHeader(name)");
    if (m_object) { return m_object->getChildHeader(name); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return nullptr;
}

IObject IObject::getChild(size_t i) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getChild()");
    // Going through the named constructor hands the child the presented path and the followed
    // sources.
    if (m_object) { return IObject(*this, m_object->getChildHeader(i).getName()); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return IObject();
}

IObject IObject::getChild(const std::string &name) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getChild(name)");
    // Looking for the header first makes an unknown name give an invalid object, without the
    // failed assertion the constructor would raise.
    if (m_object && m_object->getChildHeader(name)) { return IObject(*this, name); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return IObject();
}

ICompoundProperty IObject::getProperties() const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getProperties()");
    if (m_object) { return ICompoundProperty(m_object->getProperties(), kWrapExisting, getErrorHandlerPolicy()); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return ICompoundProperty();
}

bool IObject::getPropertiesHash(Util::Digest &digest) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getPropertiesHash()");
    if (m_object) { return m_object->getPropertiesHash(digest); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

bool IObject::getChildrenHash(Util::Digest &digest) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IObject::getChildrenHash()");
    if (m_object) { return m_object->getChildrenHash(digest); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return false;
}

bool IObject::isInstanceRoot() const { return m_instanceObject != nullptr; }

bool IObject::isInstanceDescendant() const { return m_instanceObject != nullptr || m_isInstanceDescendant; }

std::string IObject::instanceSourcePath() const
{
    return m_instanceObject ? m_object->getFullName() : std::string();
}

// Reads only the child's metadata and does not resolve its source, so the opened child may still
// report false from isInstanceRoot.
bool IObject::isChildInstance(size_t i) const
{
    if (!m_object || i >= getNumChildren()) { return false; }
    return m_object->getChildHeader(i).getMetaData().get("isInstance") == "1";
}

bool IObject::isChildInstance(const std::string &name) const
{
    const AbcA::ObjectHeader *h = getChildHeader(name);
    return h && h->getMetaData().get("isInstance") == "1";
}

// m_instancedHeader keeps its old contents, but getHeader checks m_object first and returns the
// empty header.
void IObject::reset()
{
    m_object.reset();
    m_instanceObject.reset();
    m_instancedFullName.clear();
    m_isInstanceDescendant = false;
    m_instanceSources.reset();
    Base::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
