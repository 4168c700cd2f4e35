#ifndef ALEMBIC_ABC_IOBJECT_H
#define ALEMBIC_ABC_IOBJECT_H

#include <Alembic/Abc/IArchive.h>
#include <Alembic/Abc/ICompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An object being read. An instance object (metadata isInstance=1 and a
// ".instanceSource" path) presents its source's properties and children,
// under its own path.
class IObject : public Base
{
public:
    typedef IObject this_type;

    IObject() {}
    // The child of that name (invalid, or throwing, when absent).
    IObject(const IObject &parent, const std::string &name, const Argument &arg0 = Argument());
    IObject(AbcA::ObjectReaderPtr ptr, WrapExistingFlag = kWrapExisting, const Argument &arg0 = Argument());
    // The archive's top object.
    IObject(const IArchive &archive, TopFlag, const Argument &arg0 = Argument());

    const AbcA::ObjectHeader &getHeader() const;
    const std::string &getName() const;
    const std::string &getFullName() const;
    const AbcA::MetaData &getMetaData() const { return getHeader().getMetaData(); }

    IArchive getArchive() const;
    IObject getParent() const;

    size_t getNumChildren() const;
    const AbcA::ObjectHeader &getChildHeader(size_t i) const;
    const AbcA::ObjectHeader *getChildHeader(const std::string &name) const;
    IObject getChild(size_t i) const;
    IObject getChild(const std::string &name) const;

    ICompoundProperty getProperties() const;

    // The reader of what this object presents (the source, for an instance).
    AbcA::ObjectReaderPtr getPtr() const { return m_object; }

    bool getPropertiesHash(Util::Digest &digest) const;
    bool getChildrenHash(Util::Digest &digest) const;

    // Instancing.
    bool isInstanceRoot() const;
    bool isInstanceDescendant() const;
    std::string instanceSourcePath() const;
    bool isChildInstance(size_t i) const;
    bool isChildInstance(const std::string &name) const;

    void reset();
    bool valid() const { return Base::getErrorHandler().valid() && m_object != nullptr; }
    explicit operator bool() const { return valid(); }

    bool operator==(const IObject &o) const { return m_object == o.m_object && getFullName() == o.getFullName(); }

private:
    void initInstance();

    AbcA::ObjectReaderPtr m_object;
    // Set when this object is an instance: the instance object itself.
    AbcA::ObjectReaderPtr m_instanceObject;
    // Set when the object is reached through an instance: its presented path.
    std::string m_instancedFullName;
    AbcA::ObjectHeader m_instancedHeader;
    bool m_isInstanceDescendant = false;
    // The sources of the instances this object is reached through: an
    // instance of one of them (or of an ancestor) is not followed again.
    Util::shared_ptr<const std::vector<std::string>> m_instanceSources;
};

inline AbcA::ObjectReaderPtr GetObjectReaderPtr(const IObject &o) { return o.getPtr(); }

template <class PROP_PTR>
IObject IBasePropertyT<PROP_PTR>::getObject() const
{
    if (!m_property) { return IObject(); }
    return IObject(m_property->getObject(), kWrapExisting, this->getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
