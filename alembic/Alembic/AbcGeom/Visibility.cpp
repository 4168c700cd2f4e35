#include <Alembic/AbcGeom/SchemaProperties.h>
#include <Alembic/AbcGeom/Visibility.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

IVisibilityProperty GetVisibilityProperty(const IObject &iObject)
{
    if (!iObject.valid()) { return IVisibilityProperty(); }
    try {
        ICompoundProperty props = iObject.getProperties();
        if (!props.valid()) { return IVisibilityProperty(); }
        const AbcA::PropertyHeader *header = props.getPropertyHeader(kVisibilityPropertyName);
        if (header && HasExactType<IVisibilityProperty>(*header)) {
            return IVisibilityProperty(props, kVisibilityPropertyName);
        }
    } catch (const std::exception &) {
        // A damaged property counts as no visibility information.
    }
    return IVisibilityProperty();
}

ObjectVisibility GetVisibility(const IObject &iObject, const ISampleSelector &iSS)
{
    IVisibilityProperty prop = GetVisibilityProperty(iObject);
    if (!prop.valid() || prop.getNumSamples() == 0) { return kVisibilityDeferred; }
    try {
        // Just 0 and 1 are picked out below; a stored -1 or, say, 5 falls through to the deferred
        // return.
        int8_t value = -1;
        prop.get(value, iSS);
        if (value == kVisibilityHidden) { return kVisibilityHidden; }
        if (value == kVisibilityVisible) { return kVisibilityVisible; }
    } catch (const std::exception &) {
        // An unreadable sample defers like a missing one.
    }
    return kVisibilityDeferred;
}

bool IsAncestorInvisible(const IObject &iObject, const ISampleSelector &iSS)
{
    IObject current = iObject;
    // The top object holds no visibility; a chain deeper than any real
    // hierarchy means a damaged parent link.
    for (int depth = 0; current.valid() && depth < 100000; ++depth) {
        IObject parent = current.getParent();
        // An object without a valid parent is the top one, so the walk ends before its properties
        // are looked at.
        if (!parent.valid()) { break; }
        const ObjectVisibility v = GetVisibility(current, iSS);
        if (v == kVisibilityHidden) { return true; }
        // An explicit "visible" ends the search too: a shown parent under a hidden grandparent
        // gives false, a deferring parent there gives true.
        if (v == kVisibilityVisible) { return false; }
        current = parent;
    }
    return false;
}

OVisibilityProperty CreateVisibilityProperty(const OObject &iObject, uint32_t iTimeSamplingIndex)
{
    // The copy is a non-const handle on the same object, so the property is made in the caller's
    // object.
    OObject object = iObject;
    return OVisibilityProperty(object.getProperties(), kVisibilityPropertyName, iTimeSamplingIndex);
}

OVisibilityProperty CreateVisibilityProperty(const OObject &iObject, AbcA::TimeSamplingPtr iTimeSampling)
{
    OObject object = iObject;
    return OVisibilityProperty(object.getProperties(), kVisibilityPropertyName, iTimeSampling);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
