#ifndef ALEMBIC_ABCGEOM_CAMERASAMPLE_H
#define ALEMBIC_ABCGEOM_CAMERASAMPLE_H

// One sample of a camera: the sixteen lens and film values of ".core" and
// the film-back operations.

#include <Alembic/AbcGeom/FilmBackXformOp.h>
#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class CameraSample
{
public:
    CameraSample() { reset(); }

    // The window on the film plane, in aperture-relative units.
    void getScreenWindow(double &oTop, double &oBottom, double &oLeft, double &oRight) const;

    // The index numbers are shared with getCoreValue() and the table in reset(), so a change of
    // position must be made in all of them.
    double getFocalLength() const { return m_core[0]; }
    void setFocalLength(double iVal) { m_core[0] = iVal; }
    // In centimetres, while the focal length is in millimetres; getFieldOfView() relies on that
    // difference.
    double getHorizontalAperture() const { return m_core[1]; }
    void setHorizontalAperture(double iVal) { m_core[1] = iVal; }
    // In the same unit as the aperture, since getScreenWindow() divides one by the other.
    double getHorizontalFilmOffset() const { return m_core[2]; }
    void setHorizontalFilmOffset(double iVal) { m_core[2] = iVal; }
    double getVerticalAperture() const { return m_core[3]; }
    void setVerticalAperture(double iVal) { m_core[3] = iVal; }
    double getVerticalFilmOffset() const { return m_core[4]; }
    void setVerticalFilmOffset(double iVal) { m_core[4] = iVal; }
    // Widens the aspect used for the screen window: a ratio of 2 on 3.6 by 2.4 gives 3 instead of
    // 1.5.
    double getLensSqueezeRatio() const { return m_core[5]; }
    void setLensSqueezeRatio(double iVal) { m_core[5] = iVal; }
    // Overscan is a fraction of the half window: 0.1 on the left moves that edge from -1 to -1.1
    // when there is no offset.
    double getOverScanLeft() const { return m_core[6]; }
    void setOverScanLeft(double iVal) { m_core[6] = iVal; }
    double getOverScanRight() const { return m_core[7]; }
    void setOverScanRight(double iVal) { m_core[7] = iVal; }
    double getOverScanTop() const { return m_core[8]; }
    void setOverScanTop(double iVal) { m_core[8] = iVal; }
    double getOverScanBottom() const { return m_core[9]; }
    void setOverScanBottom(double iVal) { m_core[9] = iVal; }
    double getFStop() const { return m_core[10]; }
    void setFStop(double iVal) { m_core[10] = iVal; }
    double getFocusDistance() const { return m_core[11]; }
    void setFocusDistance(double iVal) { m_core[11] = iVal; }
    double getShutterOpen() const { return m_core[12]; }
    void setShutterOpen(double iVal) { m_core[12] = iVal; }
    double getShutterClose() const { return m_core[13]; }
    void setShutterClose(double iVal) { m_core[13] = iVal; }
    double getNearClippingPlane() const { return m_core[14]; }
    void setNearClippingPlane(double iVal) { m_core[14] = iVal; }
    double getFarClippingPlane() const { return m_core[15]; }
    void setFarClippingPlane(double iVal) { m_core[15] = iVal; }

    // An index past the end gives 0, whereas the op accessors throw.
    double getCoreValue(std::size_t iIndex) const { return iIndex < 16 ? m_core[iIndex] : 0.0; }

    // Horizontal field of view in degrees.
    double getFieldOfView() const;

    // Returns the new op's index, which getOp() and operator[] accept.
    std::size_t addOp(FilmBackXformOp iOp);
    FilmBackXformOp getOp(std::size_t iIndex) const;
    // The reference points into the vector, so a later addOp() or reset() can leave it dangling.
    // getOp() returns a copy instead.
    FilmBackXformOp &operator[](const std::size_t &iIndex);
    const FilmBackXformOp &operator[](const std::size_t &iIndex) const;
    std::size_t getNumOps() const { return m_ops.size(); }
    std::size_t getNumOpChannels() const;

    // The film-back ops composed like transform ops (the first op applies last).
    Abc::M33d getFilmBackMatrix() const;

    // Drops the film-back ops as well as restoring the lens defaults.
    void reset();

private:
    friend class ICameraSchema;
    friend class OCameraSchema;

    // Has no initialiser of its own, so every constructor must fill it, as reset() does.
    double m_core[16];
    std::vector<FilmBackXformOp> m_ops;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
