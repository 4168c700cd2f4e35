#include <Alembic/AbcGeom/XformOp.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Fixes the channel layout: x, y, z for scale and translate; axis x, y, z and then the angle for a
// general rotation; 16 matrix entries row by row. The default covers the single-axis rotations,
// which store just an angle.
std::size_t channelCount(XformOperationType iType)
{
    switch (iType) {
    case kScaleOperation:
    case kTranslateOperation: return 3;
    case kRotateOperation: return 4;
    case kMatrixOperation: return 16;
    default: return 1;
    }
}

// Each type has its own upper bound, and a hint beyond it becomes 0 instead of an error. A
// translate keeps 4 but turns 5 into 0; a scale has no hint other than 0.
uint8_t clampHint(XformOperationType iType, uint8_t iHint)
{
    switch (iType) {
    case kTranslateOperation: return iHint <= kRotatePivotTranslationHint ? iHint : 0;
    case kRotateOperation:
    case kRotateXOperation:
    case kRotateYOperation:
    case kRotateZOperation: return iHint <= kRotateOrientationHint ? iHint : 0;
    case kMatrixOperation: return iHint <= kMayaShearHint ? iHint : 0;
    default: return 0;
    }
}

} // namespace

XformOp::XformOp() : m_type(kTranslateOperation), m_hint(0)
{
    m_channels.assign(3, 0.0);
    m_animChannels.assign(3, false);
}

XformOp::XformOp(const XformOperationType iType, const uint8_t iHint) : m_type(kTranslateOperation), m_hint(0)
{
    // The type goes first: setType clears the hint, and setHint checks the new one against the
    // type.
    setType(iType);
    setHint(iHint);
}

XformOp::XformOp(const uint8_t iEncodedOp) : m_type(kTranslateOperation), m_hint(0)
{
    // The upper four bits are the type and the lower four the hint. 0x13 is a translate with hint
    // 3, a rotate pivot point; 0x25 is a rotate whose hint 5 is out of range and becomes 0.
    const uint8_t type = iEncodedOp >> 4;
    setType(type <= kRotateZOperation ? static_cast<XformOperationType>(type) : kTranslateOperation);
    setHint(iEncodedOp & 0x0F);
}

// Changing the type drops the hint, the values and the animation flags, since the old channels
// mean nothing under the new layout. m_type has to be set before the loop because
// getDefaultChannelValue reads it.
void XformOp::setType(const XformOperationType iType)
{
    m_type = iType;
    m_hint = 0;
    const std::size_t n = channelCount(iType);
    m_channels.assign(n, 0.0);
    m_animChannels.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) { m_channels[i] = getDefaultChannelValue(i); }
}

void XformOp::setHint(const uint8_t iHint) { m_hint = clampHint(m_type, iHint); }

// A single-axis rotation keeps its angle in channel 0, which would pass for an animated x here;
// isAngleAnimated reports it instead.
bool XformOp::isXAnimated() const
{
    if (m_type == kRotateXOperation || m_type == kRotateYOperation || m_type == kRotateZOperation) {
        return false;
    }
    return isChannelAnimated(0);
}

bool XformOp::isYAnimated() const
{
    if (m_type == kRotateXOperation || m_type == kRotateYOperation || m_type == kRotateZOperation) {
        return false;
    }
    return isChannelAnimated(1);
}

bool XformOp::isZAnimated() const
{
    if (m_type == kRotateXOperation || m_type == kRotateYOperation || m_type == kRotateZOperation) {
        return false;
    }
    return isChannelAnimated(2);
}

bool XformOp::isAngleAnimated() const
{
    // The angle follows the three axis channels in a general rotation, and is the sole channel of
    // a single-axis one.
    if (m_type == kRotateOperation) { return isChannelAnimated(3); }
    if (m_type == kRotateXOperation || m_type == kRotateYOperation || m_type == kRotateZOperation) {
        return isChannelAnimated(0);
    }
    return false;
}

bool XformOp::isChannelAnimated(std::size_t iIndex) const
{
    return iIndex < m_animChannels.size() && m_animChannels[iIndex];
}

void XformOp::setChannelAnimated(std::size_t iIndex, bool iAnimated)
{
    if (iIndex < m_animChannels.size()) { m_animChannels[iIndex] = iAnimated; }
}

// The defaults make a fresh op an identity: factors of 1 for scale, ones on the diagonal (0, 5,
// 10, 15) of the matrix, zeros elsewhere. A general rotation starts with a zero axis, which
// getMatrix takes as no rotation.
double XformOp::getDefaultChannelValue(std::size_t iIndex) const
{
    switch (m_type) {
    case kScaleOperation: return 1.0;
    case kMatrixOperation: return (iIndex == 0 || iIndex == 5 || iIndex == 10 || iIndex == 15) ? 1.0 : 0.0;
    default: return 0.0;
    }
}

double XformOp::getChannelValue(std::size_t iIndex) const
{
    return iIndex < m_channels.size() ? m_channels[iIndex] : 0.0;
}

void XformOp::setChannelValue(std::size_t iIndex, double iVal)
{
    if (iIndex < m_channels.size()) { m_channels[iIndex] = iVal; }
}

// Type 5 (rotate Y) with hint 1 gives 5 * 16 + 1 = 81, or 0x51.
uint8_t XformOp::getOpEncoding() const { return static_cast<uint8_t>((m_type << 4) | (m_hint & 0x0F)); }

// The type test also guards the size: a single-axis rotation has one channel, and writing three
// would run past its end. On a general rotation this replaces the axis and leaves the angle alone.
void XformOp::setVector(const Abc::V3d &iVec)
{
    if (m_type != kScaleOperation && m_type != kTranslateOperation && m_type != kRotateOperation) {
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) { m_channels[i] = iVec[i]; }
}

void XformOp::setTranslate(const Abc::V3d &iTrans)
{
    if (m_type == kTranslateOperation) { setVector(iTrans); }
}

void XformOp::setScale(const Abc::V3d &iScale)
{
    if (m_type == kScaleOperation) { setVector(iScale); }
}

void XformOp::setAxis(const Abc::V3d &iAxis)
{
    if (m_type == kRotateOperation) { setVector(iAxis); }
}

void XformOp::setAngle(const double iAngle)
{
    if (m_type == kRotateOperation) { m_channels[3] = iAngle; }
    else if (m_type == kRotateXOperation || m_type == kRotateYOperation || m_type == kRotateZOperation) {
        m_channels[0] = iAngle;
    }
}

void XformOp::setXRotation(const double iAngle)
{
    if (m_type == kRotateXOperation) { m_channels[0] = iAngle; }
}

void XformOp::setYRotation(const double iAngle)
{
    if (m_type == kRotateYOperation) { m_channels[0] = iAngle; }
}

void XformOp::setZRotation(const double iAngle)
{
    if (m_type == kRotateZOperation) { m_channels[0] = iAngle; }
}

void XformOp::setMatrix(const Abc::M44d &iMatrix)
{
    if (m_type != kMatrixOperation) { return; }
    for (std::size_t i = 0; i < 4; ++i) {
        // Row-major order: entry [3][0], the x translation, goes to channel 12.
        for (std::size_t j = 0; j < 4; ++j) { m_channels[i * 4 + j] = iMatrix[i][j]; }
    }
}

Abc::V3d XformOp::getVector() const
{
    // The test is on size, not type, so a matrix op answers with the first three entries of its
    // top row.
    if (m_channels.size() < 3) { return Abc::V3d(0.0, 0.0, 0.0); }
    return Abc::V3d(m_channels[0], m_channels[1], m_channels[2]);
}

Abc::V3d XformOp::getTranslate() const
{
    return m_type == kTranslateOperation ? getVector() : Abc::V3d(0.0, 0.0, 0.0);
}

Abc::V3d XformOp::getScale() const
{
    // The neutral scale is 1, not 0, so an op of another type reads as "no scaling".
    return m_type == kScaleOperation ? getVector() : Abc::V3d(1.0, 1.0, 1.0);
}

// Single-axis rotations store no axis, so it is supplied from the type; this lets getMatrix treat
// the four rotation types in one branch.
Abc::V3d XformOp::getAxis() const
{
    switch (m_type) {
    case kRotateOperation: return getVector();
    case kRotateXOperation: return Abc::V3d(1.0, 0.0, 0.0);
    case kRotateYOperation: return Abc::V3d(0.0, 1.0, 0.0);
    case kRotateZOperation: return Abc::V3d(0.0, 0.0, 1.0);
    default: return Abc::V3d(0.0, 0.0, 0.0);
    }
}

double XformOp::getAngle() const
{
    switch (m_type) {
    case kRotateOperation: return m_channels[3];
    case kRotateXOperation:
    case kRotateYOperation:
    case kRotateZOperation: return m_channels[0];
    default: return 0.0;
    }
}

double XformOp::getXRotation() const { return m_type == kRotateXOperation ? m_channels[0] : 0.0; }
double XformOp::getYRotation() const { return m_type == kRotateYOperation ? m_channels[0] : 0.0; }
double XformOp::getZRotation() const { return m_type == kRotateZOperation ? m_channels[0] : 0.0; }

Abc::M44d XformOp::getMatrix() const
{
    Abc::M44d m;
    m.makeIdentity();
    switch (m_type) {
    case kScaleOperation: m.setScale(getVector()); break;
    case kTranslateOperation: m.setTranslation(getVector()); break;
    case kRotateOperation:
    case kRotateXOperation:
    case kRotateYOperation:
    case kRotateZOperation: {
        Abc::V3d axis = getAxis();
        const double len = axis.length();
        // The axis is brought to unit length first, so (0, 0, 2) turns like (0, 0, 1). A zero axis
        // has no direction; skipping it avoids a division by zero and leaves the identity.
        if (len > 0.0) {
            axis /= len;
            m.setAxisAngle(axis, DegreesToRadians(getAngle()));
        }
        break;
    }
    case kMatrixOperation:
        for (std::size_t i = 0; i < 4; ++i) {
            for (std::size_t j = 0; j < 4; ++j) { m[i][j] = m_channels[i * 4 + j]; }
        }
        break;
    }
    return m;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
