#include "scene/DisplayLists.h"

#include "scene/GLDeletionQueue.h"

namespace Vantrel
{

std::map<std::string, int>& DisplayLists()
{
    static std::map<std::string, int> lists;
    return lists;
}

void ForgetDisplayList(const std::string& key)
{
    std::map<std::string, int>& lists = DisplayLists();
    const auto found = lists.find(key);
    if (found == lists.end())
        return;
    if (found->second > 0)
        QueueDisplayListDeletion(static_cast<unsigned int>(found->second));
    lists.erase(found);
}

} // namespace Vantrel
