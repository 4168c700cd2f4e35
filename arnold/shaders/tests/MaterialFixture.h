#pragma once

// Writes small material library archives for the Tindral tests.

#include <Alembic/Abc/All.h>
#include <Alembic/AbcMaterial/All.h>

#include <memory>
#include <string>
#include <vector>

namespace fixture
{

namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

// A path for a test archive under the build tree's temporary folder.
std::string TempPath(const std::string& fileName);

// One material library being written: the top object, "materials" (unless
// told to leave it out) and the materials added; everything is written when
// Close() runs or the writer goes away.
class MaterialLibraryWriter
{
public:
    explicit MaterialLibraryWriter(const std::string& path, bool withMaterials = true);
    ~MaterialLibraryWriter();

    Mat::OMaterialSchema& AddMaterial(const std::string& name);
    // A plain object (no material) under "materials".
    void AddPlainChild(const std::string& name);
    void Close();

private:
    std::unique_ptr<Abc::OArchive> m_archive;
    std::unique_ptr<Abc::OObject> m_materials;
    std::vector<std::unique_ptr<Mat::OMaterial> > m_written;
    std::vector<std::unique_ptr<Abc::OObject> > m_plain;
};

template <class Property>
void AddScalar(Abc::OCompoundProperty parameters, const std::string& name,
               const typename Property::value_type& value, const Abc::MetaData& metaData = Abc::MetaData())
{
    Property property(parameters, name, metaData);
    property.set(value);
}

template <class Property>
void AddArray(Abc::OCompoundProperty parameters, const std::string& name,
              const std::vector<typename Property::value_type>& values,
              const Abc::MetaData& metaData = Abc::MetaData())
{
    Property property(parameters, name, metaData);
    property.set(typename Property::sample_type(values));
}

Abc::MetaData ByteMetaData();

} // namespace fixture
