#include "draw/RenderTag.h"

#include <JsonUtils.h>

#include <Alembic/AbcGeom/IGeomParam.h>

namespace Vantrel
{

bool HasRenderTag(const Alembic::AbcGeom::IXform& xform)
{
    namespace AbcG = Alembic::AbcGeom;
    const Alembic::Abc::ICompoundProperty params = xform.getSchema().getArbGeomParams();
    if (!params.valid())
        return false;
    const Alembic::AbcCoreAbstract::PropertyHeader* header = params.getPropertyHeader("mtoa_constant_tags");
    if (!header || !AbcG::IStringGeomParam::matches(*header))
        return false;
    AbcG::IStringGeomParam tags(params, "mtoa_constant_tags");
    if (!tags.valid())
        return false;
    const std::string scope = tags.getMetaData().get("geoScope");
    if (!scope.empty() && scope != "con")
        return false;
    AbcG::IStringGeomParam::Sample sample;
    tags.getExpanded(sample, Alembic::Abc::ISampleSelector(0.0));
    if (!sample.getVals() || sample.getVals()->size() == 0)
        return false;
    Json::Value parsed;
    if (!ParseJson((*sample.getVals())[0], parsed, true) || !parsed.isArray())
        return false;
    for (const Json::Value& element : parsed)
        if (element.isString() && element.asString() == "RENDER")
            return true;
    return false;
}

} // namespace Vantrel
