#include <Alembic/AbcGeom/FilmBackXformOp.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

FilmBackXformOp::FilmBackXformOp() { setType(kTranslateFilmBackOperation); }

FilmBackXformOp::FilmBackXformOp(const FilmBackXformOperationType iType, const std::string &iHint)
    : m_hint(iHint)
{
    setType(iType);
}

FilmBackXformOp::FilmBackXformOp(const std::string &iTypeAndHint)
{
    FilmBackXformOperationType type = kTranslateFilmBackOperation;
    if (!iTypeAndHint.empty()) {
        if (iTypeAndHint[0] == 's') { type = kScaleFilmBackOperation; }
        else if (iTypeAndHint[0] == 'm') { type = kMatrixFilmBackOperation; }
        // The first letter is dropped even when unknown: "xpan" becomes a translate with hint
        // "pan", which getTypeAndHint() writes back as "tpan".
        m_hint = iTypeAndHint.substr(1);
    }
    setType(type);
}

void FilmBackXformOp::setType(FilmBackXformOperationType iType)
{
    m_type = iType;
    // m_type must be set before this, because getDefaultChannelValue() switches on it. A matrix
    // gets nine channels, the other types two.
    m_channels.assign(iType == kMatrixFilmBackOperation ? 9 : 2, 0.0);
    for (std::size_t i = 0; i < m_channels.size(); ++i) { m_channels[i] = getDefaultChannelValue(i); }
}

std::string FilmBackXformOp::getTypeAndHint() const
{
    switch (m_type) {
    case kScaleFilmBackOperation: return "s" + m_hint;
    case kMatrixFilmBackOperation: return "m" + m_hint;
    default: return "t" + m_hint;
    }
}

double FilmBackXformOp::getDefaultChannelValue(std::size_t iIndex) const
{
    switch (m_type) {
    case kScaleFilmBackOperation: return 1.0;
    // Indices 0, 4 and 8 are the diagonal of a 3x3 stored row by row, so a new matrix op is the
    // identity.
    case kMatrixFilmBackOperation: return (iIndex == 0 || iIndex == 4 || iIndex == 8) ? 1.0 : 0.0;
    default: return 0.0;
    }
}

double FilmBackXformOp::getChannelValue(std::size_t iIndex) const
{
    return iIndex < m_channels.size() ? m_channels[iIndex] : 0.0;
}

void FilmBackXformOp::setChannelValue(std::size_t iIndex, double iVal)
{
    if (iIndex < m_channels.size()) { m_channels[iIndex] = iVal; }
}

void FilmBackXformOp::setTranslate(const Abc::V2d &iTranslate)
{
    if (m_type != kTranslateFilmBackOperation) { return; }
    m_channels[0] = iTranslate.x;
    m_channels[1] = iTranslate.y;
}

void FilmBackXformOp::setScale(const Abc::V2d &iScale)
{
    if (m_type != kScaleFilmBackOperation) { return; }
    m_channels[0] = iScale.x;
    m_channels[1] = iScale.y;
}

void FilmBackXformOp::setMatrix(const Abc::M33d &iMatrix)
{
    if (m_type != kMatrixFilmBackOperation) { return; }
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows follow one another: row 1, column 2 lands in channel 1 * 3 + 2 = 5. getMatrix()
        // reads with the same formula.
        for (std::size_t j = 0; j < 3; ++j) { m_channels[i * 3 + j] = iMatrix[i][j]; }
    }
}

Abc::V2d FilmBackXformOp::getTranslate() const
{
    return m_type == kTranslateFilmBackOperation ? Abc::V2d(m_channels[0], m_channels[1]) : Abc::V2d(0.0, 0.0);
}

Abc::V2d FilmBackXformOp::getScale() const
{
    return m_type == kScaleFilmBackOperation ? Abc::V2d(m_channels[0], m_channels[1]) : Abc::V2d(1.0, 1.0);
}

Abc::M33d FilmBackXformOp::getMatrix() const
{
    Abc::M33d m;
    m.makeIdentity();
    switch (m_type) {
    case kScaleFilmBackOperation: m.setScale(getScale()); break;
    // Imath keeps a 2D translation in the last row, so x and y land in m[2][0] and m[2][1].
    case kTranslateFilmBackOperation: m.setTranslation(getTranslate()); break;
    case kMatrixFilmBackOperation:
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) { m[i][j] = m_channels[i * 3 + j]; }
        }
        break;
    }
    return m;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
