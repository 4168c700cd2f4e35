#ifndef ALEMBIC_ABCGEOM_XFORMOP_H
#define ALEMBIC_ABCGEOM_XFORMOP_H

// One operation of a transform stack: its type, its hint (what a DCC meant
// it as), and its channel values. Stored as one byte: type << 4 | hint.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// These numbers form the upper half of the stored byte, so renumbering them changes the meaning of
// ops already written. Decoding takes kRotateZOperation as the highest valid type.
enum XformOperationType
{
    kScaleOperation = 0,
    kTranslateOperation = 1,
    kRotateOperation = 2,
    kMatrixOperation = 3,
    kRotateXOperation = 4,
    kRotateYOperation = 5,
    kRotateZOperation = 6
};

// Hint numbers overlap between the enums: 1 is a shear here, a scale pivot point on a translate
// and an orientation on a rotate. A hint has meaning just together with its type.
enum MatrixHint
{
    kMatrixHint = 0,
    kMayaShearHint = 1
};

enum ScaleHint
{
    kScaleHint = 0
};

// The range check accepts everything from 0 to the last value, so the numbers must stay without
// gaps, and below 16 to fit the half byte.
enum TranslateHint
{
    kTranslateHint = 0,
    kScalePivotPointHint = 1,
    kScalePivotTranslationHint = 2,
    kRotatePivotPointHint = 3,
    kRotatePivotTranslationHint = 4
};

enum RotateHint
{
    kRotateHint = 0,
    kRotateOrientationHint = 1
};

class XformOp
{
public:
    XformOp();
    XformOp(const XformOperationType iType, const uint8_t iHint = 0);
    // From the stored byte; an unknown type becomes a translate, an
    // out-of-range hint 0.
    explicit XformOp(const uint8_t iEncodedOp);

    XformOperationType getType() const { return m_type; }
    void setType(const XformOperationType iType);

    uint8_t getHint() const { return m_hint; }
    void setHint(const uint8_t iHint);

    bool isXAnimated() const;
    bool isYAnimated() const;
    bool isZAnimated() const;
    bool isAngleAnimated() const;
    bool isChannelAnimated(std::size_t iIndex) const;
    void setChannelAnimated(std::size_t iIndex, bool iAnimated);

    std::size_t getNumChannels() const { return m_channels.size(); }
    double getDefaultChannelValue(std::size_t iIndex) const;
    double getChannelValue(std::size_t iIndex) const;
    void setChannelValue(std::size_t iIndex, double iVal);

    uint8_t getOpEncoding() const;

    bool isScaleOp() const { return m_type == kScaleOperation; }
    bool isTranslateOp() const { return m_type == kTranslateOperation; }
    bool isRotateOp() const { return m_type == kRotateOperation; }
    bool isMatrixOp() const { return m_type == kMatrixOperation; }
    bool isRotateXOp() const { return m_type == kRotateXOperation; }
    bool isRotateYOp() const { return m_type == kRotateYOperation; }
    bool isRotateZOp() const { return m_type == kRotateZOperation; }

    void setVector(const Abc::V3d &iVec);
    void setTranslate(const Abc::V3d &iTrans);
    void setScale(const Abc::V3d &iScale);
    void setAxis(const Abc::V3d &iAxis);
    // In degrees, for the general rotation and the single-axis ones alike.
    void setAngle(const double iAngle);
    void setXRotation(const double iAngle);
    void setYRotation(const double iAngle);
    void setZRotation(const double iAngle);
    void setMatrix(const Abc::M44d &iMatrix);

    Abc::V3d getVector() const;
    Abc::V3d getTranslate() const;
    Abc::V3d getScale() const;
    Abc::V3d getAxis() const;
    double getAngle() const;
    double getXRotation() const;
    double getYRotation() const;
    double getZRotation() const;
    Abc::M44d getMatrix() const;

private:
    XformOperationType m_type;
    uint8_t m_hint;
    // Holds 3, 4, 16 or 1 values depending on m_type. m_animChannels has the same length, one flag
    // per channel.
    std::vector<double> m_channels;
    std::vector<bool> m_animChannels;
};

// Order matters: the last op in the vector is the first to act on a point.
typedef std::vector<XformOp> XformOpVec;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
