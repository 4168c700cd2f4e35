#include "translators/shader/ShaderTranslator.h"

void CShaderTranslator::ExportMotion(AtNode*, unsigned int)
{
}
