#pragma once
// The digests of archive properties as the node-cache keys of every shape
// kind write them.

#include <Alembic/Abc/All.h>

#include <string>

// The digest of the property's sample at selector, or "-" when the property
// is invalid, holds no sample or has no key there.
void AppendDigest(const Alembic::Abc::IArrayProperty& property, const Alembic::Abc::ISampleSelector& selector,
                  std::string* key);

// "name=", the digests of an arbitrary parameter (its array, or the ".vals"
// and ".indices" of an indexed compound, each followed by ","), then ";".
void AppendParamDigests(const Alembic::Abc::ICompoundProperty& parent, const Alembic::Abc::PropertyHeader& header,
                        const Alembic::Abc::ISampleSelector& selector, std::string* key);
