#include "scene/Scene.h"

#include "draw/DrawState.h"
#include "draw/IObjectDrw.h"
#include "node/ViewportOverrides.h"

#include <PathUtil.h>

#include <Alembic/AbcCoreFactory/All.h>

#include <exception>
#include <iostream>
#include <sstream>

namespace Vantrel
{

Scene::Scene(const std::string& fileName, const std::string& objectPath)
    : m_fileName(fileName), m_objectPath(objectPath), m_minTime(kTimeLimit), m_maxTime(-kTimeLimit)
{
    try
    {
        Alembic::AbcCoreFactory::IFactory factory;
        factory.setOgawaNumStreams(16);
        m_archive = factory.getArchive(fileName);
    }
    catch (const std::exception&)
    {
        m_archive = Alembic::Abc::IArchive();
    }
    if (!m_archive.valid())
    {
        std::cout << "[blvVantrel] ERROR : Can't open file : " << fileName << std::endl;
        m_archive = Alembic::Abc::IArchive();
        return;
    }
    m_top = m_archive.getTop();
    std::vector<std::string> segments;
    TokenizePipePath(objectPath, &segments);
    m_root = std::make_shared<IObjectDrw>(m_top, false, segments);
    if (!m_root->isValid())
        throw Alembic::Util::Exception("Invalid drawable for archive: " + fileName);
    m_minTime = m_root->minTime();
    m_maxTime = m_root->maxTime();
    if (!(m_maxTime >= m_minTime))
        m_minTime = m_maxTime = 0.0;
    m_root->setTime(m_minTime);
    if (!m_root->isValid())
        throw Alembic::Util::Exception("Invalid drawable after reading start time");
    m_bounds = m_root->bounds();
    std::cout << "[blvVantrel] Opened archive: " << fileName << "|" << objectPath << std::endl;
}

Scene::~Scene()
{
    m_root.reset();
    m_top.reset();
    m_archive.reset();
}

bool Scene::usable() const
{
    return m_top.valid() && m_root && m_root->isValid();
}

void Scene::requireUsable() const
{
    if (!usable())
        throw Alembic::Util::Exception("Invalid Scene: " + m_fileName);
}

void Scene::setTime(double t)
{
    requireUsable();
    if (!(t == m_currentTime))
    {
        m_root->setTime(t);
        if (!m_root->isValid())
        {
            std::ostringstream text;
            text << "Invalid drawable after setting time to: " << t;
            throw Alembic::Util::Exception(text.str());
        }
        m_currentTime = t;
    }
    m_bounds = m_root->bounds();
}

void Scene::draw(const std::string& selection, double t, const ViewportOverrides* overrides, bool flipNormals)
{
    requireUsable();
    if (!(t == m_currentTime))
        setTime(t);
    DrawState state;
    state.selection = selection;
    if (overrides)
        state.shaderColors = overrides->shaderColors;
    state.flipNormals = flipNormals;
    state.overrides = overrides;
    m_root->draw(state);
}

unsigned int Scene::triangleCount() const
{
    return m_root ? m_root->triangleCount() : 0;
}

} // namespace Vantrel
