#include <Alembic/AbcMaterial/MaterialNames.h>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

// A dot inside a name would shift the later split: target "a.b" with type "c" would read back as
// three tokens. An empty name passes.
void ValidateName(const std::string &iName, const std::string &iWhat)
{
    if (iName.find('.') != std::string::npos || iName.find('/') != std::string::npos) {
        ABCA_THROW("invalid name for " << iWhat << ": \"" << iName << "\" (\".\" and \"/\" are not allowed)");
    }
}

// At least one token comes back: "" gives {""} and "a." gives {"a", ""}.
std::vector<std::string> SplitOnDots(const std::string &iText)
{
    std::vector<std::string> tokens;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = iText.find('.', start);
        if (dot == std::string::npos) {
            tokens.push_back(iText.substr(start));
            return tokens;
        }
        tokens.push_back(iText.substr(start, dot - start));
        start = dot + 1;
    }
}

void SplitNodeAndOutput(const std::string &iText, std::string &oNode, std::string &oOutput)
{
    const std::string::size_type dot = iText.find('.');
    if (dot == std::string::npos) {
        oNode = iText;
        oOutput.clear();
    } else {
        oNode = iText.substr(0, dot);
        oOutput = iText.substr(dot + 1);
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic
