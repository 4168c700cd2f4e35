#include "caches/PropertyDigests.h"

#include "caches/DigestText.h"

using Alembic::Abc::ICompoundProperty;
using Alembic::Abc::ISampleSelector;

void AppendDigest(const Alembic::Abc::IArrayProperty& property, const ISampleSelector& selector, std::string* key)
{
    Alembic::AbcCoreAbstract::ArraySampleKey sampleKey;
    if (property.valid() && property.getNumSamples() > 0 && property.getKey(sampleKey, selector))
        AppendDigestText(sampleKey.digest, key);
    else
        *key += "-";
}

void AppendParamDigests(const ICompoundProperty& parent, const Alembic::Abc::PropertyHeader& header,
                        const ISampleSelector& selector, std::string* key)
{
    *key += header.getName() + "=";
    if (header.isArray())
        AppendDigest(Alembic::Abc::IArrayProperty(parent, header.getName()), selector, key);
    else if (header.isCompound())
    {
        ICompoundProperty compound(parent, header.getName());
        for (const char* child : {".vals", ".indices"})
        {
            const Alembic::Abc::PropertyHeader* h = compound.getPropertyHeader(child);
            if (h && h->isArray())
                AppendDigest(Alembic::Abc::IArrayProperty(compound, child), selector, key);
            *key += ",";
        }
    }
    *key += ";";
}
