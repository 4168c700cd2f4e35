#ifndef ALEMBIC_ABCGEOM_FILMBACKXFORMOP_H
#define ALEMBIC_ABCGEOM_FILMBACKXFORMOP_H

// One 2D operation on a camera's film back: scale, translate or 3x3 matrix.
// Stored as a string: a type letter ("s", "t", "m") followed by a hint.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum FilmBackXformOperationType
{
    kScaleFilmBackOperation = 0,
    kTranslateFilmBackOperation = 1,
    kMatrixFilmBackOperation = 2
};

class FilmBackXformOp
{
public:
    FilmBackXformOp();
    FilmBackXformOp(const FilmBackXformOperationType iType, const std::string &iHint);
    // From the stored text; an unknown or empty type letter means translate.
    explicit FilmBackXformOp(const std::string &iTypeAndHint);

    FilmBackXformOperationType getType() const { return m_type; }
    const std::string &getHint() const { return m_hint; }
    std::string getTypeAndHint() const;

    std::size_t getNumChannels() const { return m_channels.size(); }
    double getDefaultChannelValue(std::size_t iIndex) const;
    double getChannelValue(std::size_t iIndex) const;
    void setChannelValue(std::size_t iIndex, double iVal);

    bool isScaleOp() const { return m_type == kScaleFilmBackOperation; }
    bool isTranslateOp() const { return m_type == kTranslateFilmBackOperation; }
    bool isMatrixOp() const { return m_type == kMatrixFilmBackOperation; }

    void setTranslate(const Abc::V2d &iTranslate);
    void setScale(const Abc::V2d &iScale);
    void setMatrix(const Abc::M33d &iMatrix);

    Abc::V2d getTranslate() const;
    Abc::V2d getScale() const;
    Abc::M33d getMatrix() const;

private:
    void setType(FilmBackXformOperationType iType);

    FilmBackXformOperationType m_type;
    std::string m_hint;
    std::vector<double> m_channels;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
