#include <Alembic/AbcGeom/XformSample.h>

#include <ImathMatrixAlgo.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// Mode 0 means undecided, 1 filled by addOp, 2 filled by the shortcuts.
XformSample::XformSample() : m_setWithOpStack(0), m_inherits(true) {}

// Callers run this before they touch m_ops, so a refused call leaves the stack as it was.
void XformSample::requireOpStack()
{
    ABCA_ASSERT(m_setWithOpStack != 2, "Cannot mix addOp() and set<Foo>() methods.");
    m_setWithOpStack = 1;
}

void XformSample::requireShortcuts()
{
    ABCA_ASSERT(m_setWithOpStack != 1, "Cannot mix addOp() and set<Foo>() methods.");
    m_setWithOpStack = 2;
}

// The op is taken by value, so the caller's own op keeps its channels and can serve again. The
// result is the index to pass to getOp.
std::size_t XformSample::addOp(XformOp iTransOp, const Abc::V3d &iVal)
{
    requireOpStack();
    for (std::size_t i = 0; i < 3; ++i) { iTransOp.setChannelValue(i, iVal[i]); }
    m_ops.push_back(iTransOp);
    return m_ops.size() - 1;
}

std::size_t XformSample::addOp(XformOp iTransOp, const Abc::V3d &iAxis, const double iAngleInDegrees)
{
    requireOpStack();
    for (std::size_t i = 0; i < 3; ++i) { iTransOp.setChannelValue(i, iAxis[i]); }
    // Channel 3 is the angle of a general rotation; on an op with fewer channels this write is
    // ignored.
    iTransOp.setChannelValue(3, iAngleInDegrees);
    m_ops.push_back(iTransOp);
    return m_ops.size() - 1;
}

std::size_t XformSample::addOp(XformOp iTransOp, const double iAngleInDegrees)
{
    requireOpStack();
    // Channel 0 is the angle of a single-axis rotation, but the x of the axis in a general one.
    iTransOp.setChannelValue(0, iAngleInDegrees);
    m_ops.push_back(iTransOp);
    return m_ops.size() - 1;
}

std::size_t XformSample::addOp(XformOp iTransOp, const Abc::M44d &iMatrix)
{
    requireOpStack();
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) { iTransOp.setChannelValue(i * 4 + j, iMatrix[i][j]); }
    }
    m_ops.push_back(iTransOp);
    return m_ops.size() - 1;
}

std::size_t XformSample::addOp(const XformOp &iTransOp)
{
    requireOpStack();
    m_ops.push_back(iTransOp);
    return m_ops.size() - 1;
}

XformOp XformSample::getOp(const std::size_t iIndex) const
{
    ABCA_ASSERT(iIndex < m_ops.size(), "XformSample has no op " << iIndex);
    return m_ops[iIndex];
}

// The reference points into m_ops, so a later addOp or a shortcut that appends may leave it
// dangling.
XformOp &XformSample::operator[](const std::size_t &iIndex)
{
    ABCA_ASSERT(iIndex < m_ops.size(), "XformSample has no op " << iIndex);
    return m_ops[iIndex];
}

const XformOp &XformSample::operator[](const std::size_t &iIndex) const
{
    ABCA_ASSERT(iIndex < m_ops.size(), "XformSample has no op " << iIndex);
    return m_ops[iIndex];
}

// A translate, a general rotate and a scale give 3 + 4 + 3 = 10.
std::size_t XformSample::getNumOpChannels() const
{
    std::size_t n = 0;
    for (const XformOp &op : m_ops) { n += op.getNumChannels(); }
    return n;
}

// A repeated shortcut overwrites its op in place, so the first calls fix the order of the stack.
// setTranslation, setScale and setTranslation again leave two ops, the translate still first.
void XformSample::setShortcutOp(const XformOp &iOp)
{
    requireShortcuts();
    for (XformOp &op : m_ops) {
        if (op.getType() == iOp.getType() && op.getHint() == iOp.getHint()) {
            op = iOp;
            return;
        }
    }
    m_ops.push_back(iOp);
}

void XformSample::setTranslation(const Abc::V3d &iTrans)
{
    XformOp op(kTranslateOperation, kTranslateHint);
    op.setTranslate(iTrans);
    setShortcutOp(op);
}

void XformSample::setRotation(const Abc::V3d &iAxis, const double iAngleInDegrees)
{
    XformOp op(kRotateOperation, kRotateHint);
    op.setAxis(iAxis);
    op.setAngle(iAngleInDegrees);
    setShortcutOp(op);
}

void XformSample::setXRotation(const double iAngleInDegrees)
{
    XformOp op(kRotateXOperation, kRotateHint);
    op.setAngle(iAngleInDegrees);
    setShortcutOp(op);
}

void XformSample::setYRotation(const double iAngleInDegrees)
{
    XformOp op(kRotateYOperation, kRotateHint);
    op.setAngle(iAngleInDegrees);
    setShortcutOp(op);
}

void XformSample::setZRotation(const double iAngleInDegrees)
{
    XformOp op(kRotateZOperation, kRotateHint);
    op.setAngle(iAngleInDegrees);
    setShortcutOp(op);
}

void XformSample::setScale(const Abc::V3d &iScale)
{
    XformOp op(kScaleOperation, kScaleHint);
    op.setScale(iScale);
    setShortcutOp(op);
}

void XformSample::setMatrix(const Abc::M44d &iMatrix)
{
    XformOp op(kMatrixOperation, kMatrixHint);
    op.setMatrix(iMatrix);
    setShortcutOp(op);
}

// Points are row vectors and each further op multiplies from the left, so the op added last acts
// first. With a translate of (5, 0, 0) followed by a scale of 2, the point (1, 0, 0) goes to (2,
// 0, 0) and then (7, 0, 0). An empty stack gives the identity.
Abc::M44d XformSample::getMatrix() const
{
    Abc::M44d result;
    result.makeIdentity();
    for (const XformOp &op : m_ops) { result = op.getMatrix() * result; }
    return result;
}

// Taken from the bottom row of the product, so other ops count as well: a scale of 2 followed by a
// translate of (5, 0, 0) gives (10, 0, 0).
Abc::V3d XformSample::getTranslation() const
{
    const Abc::M44d m = getMatrix();
    return Abc::V3d(m[3][0], m[3][1], m[3][2]);
}

Abc::V3d XformSample::getScale() const
{
    Abc::V3d scale(1.0, 1.0, 1.0);
    // The false asks Imath to report a degenerate matrix through its return value instead of an
    // exception.
    Imath::extractScaling(getMatrix(), scale, false);
    return scale;
}

namespace {

// The rotation of a matrix, without its scale and shear, as axis and angle.
void rotationOf(const Abc::M44d &iMatrix, Abc::V3d &oAxis, double &oAngleDegrees)
{
    Abc::M44d m = iMatrix;
    // Set before the early returns, so a matrix with no recoverable rotation reads as a zero turn
    // about x.
    oAxis = Abc::V3d(1.0, 0.0, 0.0);
    oAngleDegrees = 0.0;
    if (!Imath::removeScalingAndShear(m, false)) { return; }
    Imath::Quatd q = Imath::extractQuat(m);
    q.normalize();
    const double angle = q.angle();
    // Near zero the quaternion's axis carries no direction, so the x default stays.
    if (std::fabs(angle) < 1e-15) { return; }
    oAxis = q.axis();
    oAngleDegrees = RadiansToDegrees(angle);
}

} // namespace

// Belongs with getAngle, as both come from the same decomposition: a turn of -90 degrees about z
// may come back as 90 degrees about (0, 0, -1).
Abc::V3d XformSample::getAxis() const
{
    Abc::V3d axis;
    double angle = 0.0;
    rotationOf(getMatrix(), axis, angle);
    return axis;
}

double XformSample::getAngle() const
{
    Abc::V3d axis;
    double angle = 0.0;
    rotationOf(getMatrix(), axis, angle);
    return angle;
}

// This is the x part of an XYZ Euler split of the whole matrix, so with other rotations in the
// stack it can differ from the angle given to setXRotation. The three Euler getters describe one
// rotation together.
double XformSample::getXRotation() const
{
    Abc::M44d m = getMatrix();
    Abc::V3d rot;
    if (!Imath::removeScalingAndShear(m, false)) { return 0.0; }
    Imath::extractEulerXYZ(m, rot);
    return RadiansToDegrees(rot.x);
}

double XformSample::getYRotation() const
{
    Abc::M44d m = getMatrix();
    Abc::V3d rot;
    if (!Imath::removeScalingAndShear(m, false)) { return 0.0; }
    Imath::extractEulerXYZ(m, rot);
    return RadiansToDegrees(rot.y);
}

double XformSample::getZRotation() const
{
    Abc::M44d m = getMatrix();
    Abc::V3d rot;
    if (!Imath::removeScalingAndShear(m, false)) { return 0.0; }
    Imath::extractEulerXYZ(m, rot);
    return RadiansToDegrees(rot.z);
}

// Compares type and hint in order and ignores channel values, animation flags and inheritance. Two
// plain translates match whatever their vectors; 0x10 and 0x13, a plain translate and a rotate
// pivot point, do not.
bool XformSample::isTopologyEqual(const XformSample &iSample) const
{
    if (m_ops.size() != iSample.m_ops.size()) { return false; }
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        if (m_ops[i].getOpEncoding() != iSample.m_ops[i].getOpEncoding()) { return false; }
    }
    return true;
}

void XformSample::reset()
{
    // Back to undecided, so the sample may next be filled in either mode.
    m_setWithOpStack = 0;
    m_ops.clear();
    m_inherits = true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
