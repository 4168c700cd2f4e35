#include "extension/Extension.h"

CExtension::CExtension(const MString& extensionFile) : m_file(extensionFile)
{
}

CExtension::~CExtension()
{
}

MStatus CExtension::Requires(const MString& plugin)
{
    for (unsigned int i = 0; i < m_required.length(); ++i)
        if (m_required[i] == plugin)
            return MStatus::kSuccess;
    m_required.append(plugin);
    return MStatus::kSuccess;
}

MStatus CExtension::RegisterTranslator(const MString& mayaTypeName, const MString& translatorName,
                                       TCreatorFunction creatorFunction, TNodeInitFunction nodeInitFunction)
{
    if (mayaTypeName.length() == 0 || !creatorFunction)
        return MStatus::kInvalidParameter;
    for (const TranslatorRecord& record : m_translators)
        if (record.mayaType == mayaTypeName && record.translatorName == translatorName)
            return MStatus::kFailure;
    m_translators.push_back(TranslatorRecord{mayaTypeName, translatorName, creatorFunction, nodeInitFunction});
    return MStatus::kSuccess;
}

MString CExtension::GetExtensionName() const
{
    // The library's file name without folder and suffix.
    std::string file = m_file.asChar();
    const std::string::size_type slash = file.find_last_of('/');
    if (slash != std::string::npos)
        file = file.substr(slash + 1);
    const std::string::size_type dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        file = file.substr(0, dot);
    return MString(file.c_str());
}

MString CExtension::GetExtensionFile() const
{
    return m_file;
}

const MStringArray& CExtension::Required() const
{
    return m_required;
}

const std::vector<CExtension::TranslatorRecord>& CExtension::Translators() const
{
    return m_translators;
}
