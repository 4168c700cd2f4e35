#include <Alembic/AbcGeom/CameraSample.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void CameraSample::reset()
{
    // The order must match the index used by each accessor: 35 is the focal length, 3.6 and 2.4
    // the apertures, 0.1 and 100000 the clipping planes.
    const double defaults[16] = {35.0, 3.6, 0.0, 2.4, 0.0, 1.0, 0.0, 0.0,
                                 0.0,  0.0, 5.6, 5.0, 0.0, 1.0 / 48.0, 0.1, 100000.0};
    for (std::size_t i = 0; i < 16; ++i) { m_core[i] = defaults[i]; }
    m_ops.clear();
}

void CameraSample::getScreenWindow(double &oTop, double &oBottom, double &oLeft, double &oRight) const
{
    const double ha = getHorizontalAperture();
    const double va = getVerticalAperture();
    const double squeeze = getLensSqueezeRatio();
    // Offsets become fractions of half the aperture: 0.18 on 3.6 shifts the window by 0.1, from
    // -1..1 to -0.9..1.1. The defaults have an aspect of 1.5, so top and bottom are about 0.667
    // and -0.667.
    const double offX = ha > 0.0 ? 2.0 * getHorizontalFilmOffset() / ha : 0.0;
    const double offY = va > 0.0 ? 2.0 * getVerticalFilmOffset() / va : 0.0;
    const double aspect = va > 0.0 ? ha * squeeze / va : 1.0;
    oLeft = -(1.0 + getOverScanLeft()) + offX;
    oRight = (1.0 + getOverScanRight()) + offX;
    oTop = (1.0 + getOverScanTop()) / aspect + offY / aspect;
    oBottom = -(1.0 + getOverScanBottom()) / aspect + offY / aspect;
}

double CameraSample::getFieldOfView() const
{
    // Avoids dividing by zero. The factor 10 turns the aperture from centimetres into the focal
    // length's millimetres: 36 mm at 35 mm gives about 54.4 degrees.
    if (getFocalLength() == 0.0) { return 0.0; }
    return RadiansToDegrees(2.0 * std::atan(getHorizontalAperture() * 10.0 / (2.0 * getFocalLength())));
}

std::size_t CameraSample::addOp(FilmBackXformOp iOp)
{
    m_ops.push_back(iOp);
    return m_ops.size() - 1;
}

FilmBackXformOp CameraSample::getOp(std::size_t iIndex) const
{
    ABCA_ASSERT(iIndex < m_ops.size(), "CameraSample has no film-back op " << iIndex);
    return m_ops[iIndex];
}

FilmBackXformOp &CameraSample::operator[](const std::size_t &iIndex)
{
    ABCA_ASSERT(iIndex < m_ops.size(), "CameraSample has no film-back op " << iIndex);
    return m_ops[iIndex];
}

const FilmBackXformOp &CameraSample::operator[](const std::size_t &iIndex) const
{
    ABCA_ASSERT(iIndex < m_ops.size(), "CameraSample has no film-back op " << iIndex);
    return m_ops[iIndex];
}

std::size_t CameraSample::getNumOpChannels() const
{
    std::size_t n = 0;
    for (const FilmBackXformOp &op : m_ops) { n += op.getNumChannels(); }
    return n;
}

Abc::M33d CameraSample::getFilmBackMatrix() const
{
    Abc::M33d result;
    result.makeIdentity();
    // Each op is multiplied on the left, so ops A, B, C give C * B * A. No ops give the identity.
    for (const FilmBackXformOp &op : m_ops) { result = op.getMatrix() * result; }
    return result;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
