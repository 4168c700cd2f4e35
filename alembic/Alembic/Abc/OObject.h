#ifndef ALEMBIC_ABC_OOBJECT_H
#define ALEMBIC_ABC_OOBJECT_H

#include <Alembic/Abc/OArchive.h>
#include <Alembic/Abc/OCompoundProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An object being written. It is completed when its last handle, and those
// of its children and properties, are released.
class OObject : public Base
{
public:
    typedef OObject this_type;

    OObject() {}
    // Creates a child (arguments: its metadata, the error policy).
    OObject(const OObject &parent, const std::string &name, const Argument &arg0 = Argument(),
            const Argument &arg1 = Argument(), const Argument &arg2 = Argument());
    OObject(AbcA::ObjectWriterPtr parent, const std::string &name, const Argument &arg0 = Argument(),
            const Argument &arg1 = Argument(), const Argument &arg2 = Argument());
    OObject(AbcA::ObjectWriterPtr ptr, WrapExistingFlag, const Argument &arg0 = Argument());
    // The archive's top object.
    OObject(const OArchive &archive, TopFlag, const Argument &arg0 = Argument());

    virtual ~OObject() {}

    const AbcA::ObjectHeader &getHeader() const;
    const std::string &getName() const { return getHeader().getName(); }
    const std::string &getFullName() const { return getHeader().getFullName(); }
    const AbcA::MetaData &getMetaData() const { return getHeader().getMetaData(); }

    OArchive getArchive() const;
    OObject getParent() const;

    size_t getNumChildren() const;
    const AbcA::ObjectHeader &getChildHeader(size_t i) const;
    const AbcA::ObjectHeader *getChildHeader(const std::string &name) const;
    // The child still being written under that name (invalid otherwise).
    OObject getChild(const std::string &name) const;

    OCompoundProperty getProperties() const;

    // Adds an instance of `target` named `name`: an object that presents the
    // target's properties and children. The target may be neither an
    // instance nor an ancestor of the new object.
    bool addChildInstance(const OObject &target, const std::string &name);

    AbcA::ObjectWriterPtr getPtr() const { return m_object; }

    void reset()
    {
        m_object.reset();
        Base::reset();
    }
    bool valid() const { return Base::getErrorHandler().valid() && m_object != nullptr; }
    explicit operator bool() const { return valid(); }

protected:
    void init(AbcA::ObjectWriterPtr parent, const std::string &name, ErrorHandler::Policy parentPolicy,
              const Argument &arg0, const Argument &arg1, const Argument &arg2);

    AbcA::ObjectWriterPtr m_object;
};

inline AbcA::ObjectWriterPtr GetObjectWriterPtr(const OObject &o) { return o.getPtr(); }
inline AbcA::ObjectWriterPtr GetObjectWriterPtr(AbcA::ObjectWriterPtr o) { return o; }

template <class PROP_PTR>
OObject OBasePropertyT<PROP_PTR>::getObject() const
{
    if (!m_property) { return OObject(); }
    return OObject(m_property->getObject(), kWrapExisting, this->getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
