// Damaged copies of a shared archive through the roads of this library:
// bounds, the walk with its curves, points and light writers, and the
// instancer. Each either answers or fails the node; none ends the process.

#include "RoadFixtures.h"

#include "callbacks/ProcCallbacks.h"

#include <fstream>
#include <iterator>

using namespace pelloran_test;

namespace
{

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedRoadsTest : public RoadTest
{
};

TEST_F(DamagedRoadsTest, FlippedBytesNeverEndTheProcess)
{
    const std::string original = ReadBytes(SharedData("abc/ref_scene.abc"));
    ASSERT_GT(original.size(), 1000u);
    // Spread over the whole file, from the header to the index at its end.
    const size_t copies = 48;
    for (size_t c = 0; c < copies; ++c)
    {
        const size_t at = 16 + (original.size() - 17) * c / (copies - 1);
        SCOPED_TRACE(at);
        std::string damaged = original;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        damaged[(at * 7) % damaged.size()] = static_cast<char>(0xff);
        const std::string path = ScratchPath("damaged_" + std::to_string(c) + ".abc");
        {
            std::ofstream out(path, std::ios::binary);
            out << damaged;
        }
        Restart();
        AtNode* holder = MakeHolder("holder", "-filename " + path + " -frame 1");
        AtNode* crowd = MakeHolder("crowd", "-filename " + path + " -frame 1");
        DeclareString(crowd, "instancerArchive", path);
        AtBBox box = {{0, 0, 0}, {0, 0, 0}};
        EXPECT_TRUE(ProcBounds(holder, &box));
        const int result = ExpandHolders();
        EXPECT_TRUE(result == AI_SUCCESS || result == AI_ERROR);
    }
}

} // namespace
