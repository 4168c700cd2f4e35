/*
 * Writes test archives through Alembic objects kept on the heap, so that a test can add materials
 * one at a time. Alembic finishes an object when its last handle goes away, so the writer holds
 * each one until Close releases them, children before the archive.
 */
#include "MaterialFixture.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <filesystem>

namespace fixture
{

std::string TempPath(const std::string& fileName)
{
    const std::filesystem::path dir = std::filesystem::path(PIPELINE_TEST_TMP) / "lumbrix";
    std::filesystem::create_directories(dir);
    return (dir / fileName).string();
}

MaterialLibraryWriter::MaterialLibraryWriter(const std::string& path, bool withMaterials)
    : m_archive(new Abc::OArchive(Alembic::AbcCoreOgawa::WriteArchive(), path))
{
    if (withMaterials)
        m_materials.reset(new Abc::OObject(m_archive->getTop(), "materials"));
}

MaterialLibraryWriter::~MaterialLibraryWriter()
{
    Close();
}

Mat::OMaterialSchema& MaterialLibraryWriter::AddMaterial(const std::string& name)
{
    Abc::OObject parent = m_materials ? *m_materials : m_archive->getTop();
    // Each material has its own allocation, so the returned schema reference stays valid while the
    // vector grows, but not past Close.
    m_written.emplace_back(new Mat::OMaterial(parent, name));
    return m_written.back()->getSchema();
}

void MaterialLibraryWriter::AddPlainChild(const std::string& name)
{
    Abc::OObject parent = m_materials ? *m_materials : m_archive->getTop();
    m_plain.emplace_back(new Abc::OObject(parent, name));
}

void MaterialLibraryWriter::Close()
{
    // A second call finds everything empty already, so an explicit Close followed by the
    // destructor does no harm.
    m_written.clear();
    m_plain.clear();
    m_materials.reset();
    m_archive.reset();
}

Abc::MetaData ByteMetaData()
{
    Abc::MetaData metaData;
    metaData.set("type", "byte");
    return metaData;
}

} // namespace fixture
