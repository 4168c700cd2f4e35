#include "writers/GeomParamReading.h"

#include <Alembic/AbcGeom/All.h>

using namespace Alembic::AbcGeom;

namespace
{

template <class SCHEMA_OBJECT>
bool TakeArbGeomParams(const Alembic::Abc::IObject& object, ICompoundProperty* out)
{
    if (!SCHEMA_OBJECT::matches(object.getMetaData(), kStrictMatching))
        return false;
    SCHEMA_OBJECT typed(object, kWrapExisting);
    *out = typed.getSchema().getArbGeomParams();
    return true;
}

} // namespace

ICompoundProperty ArbGeomParamsOf(const Alembic::Abc::IObject& object)
{
    ICompoundProperty params;
    if (TakeArbGeomParams<IXform>(object, &params) || TakeArbGeomParams<IPolyMesh>(object, &params) ||
        TakeArbGeomParams<ISubD>(object, &params) || TakeArbGeomParams<IPoints>(object, &params) ||
        TakeArbGeomParams<ICurves>(object, &params) || TakeArbGeomParams<ILight>(object, &params))
        return params;
    return ICompoundProperty();
}

bool FirstConstantString(const ICompoundProperty& arbGeomParams, const std::string& name,
                         const ISampleSelector& selector, std::string* text)
{
    if (!arbGeomParams.valid())
        return false;
    const Alembic::Abc::PropertyHeader* header = arbGeomParams.getPropertyHeader(name);
    if (!header || !IStringGeomParam::matches(*header, kStrictMatching))
        return false;
    IStringGeomParam param(arbGeomParams, name);
    if (!param.valid())
        return false;
    const GeometryScope scope = param.getScope();
    if (scope != kConstantScope && scope != kUnknownScope)
        return false;
    IStringGeomParam::Sample sample = param.getExpandedValue(selector);
    Alembic::Abc::StringArraySamplePtr values = sample.getVals();
    if (!values || values->size() == 0)
        return false;
    *text = (*values)[0];
    return true;
}
