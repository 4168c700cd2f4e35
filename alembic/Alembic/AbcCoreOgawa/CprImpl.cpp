#include <Alembic/AbcCoreOgawa/AprImpl.h>
#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprImpl.h>
#include <Alembic/AbcCoreOgawa/SprImpl.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

CprImpl::CprImpl(AbcA::ObjectReaderPtr object, AbcA::CompoundPropertyReaderPtr parent, CprDataPtr data,
                 AbcA::PropertyHeaderPtr header)
    : m_object(object), m_parent(parent), m_data(data), m_header(header)
{
}

const AbcA::PropertyHeader *CprImpl::getPropertyHeader(const std::string &name)
{
    const int64_t i = m_data->find(name);
    return i < 0 ? nullptr : &m_data->getHeader(size_t(i)).header;
}

AbcA::ScalarPropertyReaderPtr CprImpl::getScalarProperty(const std::string &name)
{
    const int64_t i = m_data->find(name);
    // An absent name gives a null reader, but a property of another kind makes the overload by
    // index throw.
    return i < 0 ? AbcA::ScalarPropertyReaderPtr() : getScalarProperty(size_t(i));
}

AbcA::ArrayPropertyReaderPtr CprImpl::getArrayProperty(const std::string &name)
{
    const int64_t i = m_data->find(name);
    return i < 0 ? AbcA::ArrayPropertyReaderPtr() : getArrayProperty(size_t(i));
}

AbcA::CompoundPropertyReaderPtr CprImpl::getCompoundProperty(const std::string &name)
{
    const int64_t i = m_data->find(name);
    return i < 0 ? AbcA::CompoundPropertyReaderPtr() : getCompoundProperty(size_t(i));
}

AbcA::ScalarPropertyReaderPtr CprImpl::getScalarProperty(size_t i)
{
    const PropertyHeaderAndFriendsPtr h = m_data->getHeaderPtr(i);
    ABCA_ASSERT(h->header.isScalar(), "Tried to read a scalar property from a non-scalar: " << h->header.getName());
    Ogawa::IGroupPtr g = m_data->getGroup(i, "Scalar Property not backed by a valid group:");
    return std::make_shared<SprImpl>(shared_from_this(), g, h);
}

AbcA::ArrayPropertyReaderPtr CprImpl::getArrayProperty(size_t i)
{
    const PropertyHeaderAndFriendsPtr h = m_data->getHeaderPtr(i);
    ABCA_ASSERT(h->header.isArray(), "Tried to read an array property from a non-array: " << h->header.getName());
    Ogawa::IGroupPtr g = m_data->getGroup(i, "Array Property not backed by a valid group:");
    return std::make_shared<AprImpl>(shared_from_this(), g, h);
}

AbcA::CompoundPropertyReaderPtr CprImpl::getCompoundProperty(size_t i)
{
    const PropertyHeaderAndFriendsPtr h = m_data->getHeaderPtr(i);
    ABCA_ASSERT(h->header.isCompound(), "Tried to read a compound property from a non-compound: "
                << h->header.getName());
    CprDataPtr data = m_data->getCompound(i, m_object->getFullName());
    return std::make_shared<CprImpl>(m_object, shared_from_this(), data, AbcA::PropertyHeaderPtr(h, &h->header));
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
