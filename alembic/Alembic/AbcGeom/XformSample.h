#ifndef ALEMBIC_ABCGEOM_XFORMSAMPLE_H
#define ALEMBIC_ABCGEOM_XFORMSAMPLE_H

// One sample of a transform: an ordered stack of operations (the first op
// is applied last to points), and whether the parent's transform applies.
// Build it either op by op (addOp) or with the set<Part>() shortcuts, not both.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/XformOp.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class XformSample
{
public:
    XformSample();

    std::size_t addOp(XformOp iTransOp, const Abc::V3d &iVal);
    std::size_t addOp(XformOp iTransOp, const Abc::V3d &iAxis, const double iAngleInDegrees);
    std::size_t addOp(XformOp iTransOp, const double iAngleInDegrees);
    std::size_t addOp(XformOp iTransOp, const Abc::M44d &iMatrix);
    std::size_t addOp(const XformOp &iTransOp);

    XformOp getOp(const std::size_t iIndex) const;
    XformOp &operator[](const std::size_t &iIndex);
    const XformOp &operator[](const std::size_t &iIndex) const;

    std::size_t getNumOps() const { return m_ops.size(); }
    std::size_t getNumOpChannels() const;

    void setInheritsXforms(bool iInherits) { m_inherits = iInherits; }
    bool getInheritsXforms() const { return m_inherits; }

    void setTranslation(const Abc::V3d &iTrans);
    Abc::V3d getTranslation() const;

    void setRotation(const Abc::V3d &iAxis, const double iAngleInDegrees);
    Abc::V3d getAxis() const;
    double getAngle() const;

    void setXRotation(const double iAngleInDegrees);
    double getXRotation() const;
    void setYRotation(const double iAngleInDegrees);
    double getYRotation() const;
    void setZRotation(const double iAngleInDegrees);
    double getZRotation() const;

    void setScale(const Abc::V3d &iScale);
    Abc::V3d getScale() const;

    void setMatrix(const Abc::M44d &iMatrix);
    Abc::M44d getMatrix() const;

    // Same number of ops with the same types and hints.
    bool isTopologyEqual(const XformSample &iSample) const;

    void reset();

private:
    friend class OXformSchema;
    friend class IXformSchema;

    // Replaces the shortcut op of this type and hint, or appends it.
    void setShortcutOp(const XformOp &iOp);
    void requireShortcuts();
    void requireOpStack();

    // 0 nothing set yet, 1 built with addOp, 2 built with the set<Part>() shortcuts.
    int m_setWithOpStack;
    std::vector<XformOp> m_ops;
    bool m_inherits;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
