// How a triangle list is cut into draw calls by opacity: each run keeps the list's order, and on a
// GPU renderer short opaque stretches join the blended runs around them.
#include "engine/platform/sdl/TriangleSubmitter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::TriangleSubmitter;

// One triangle per letter: 'o' opaque, 't' with a see-through corner.
std::vector<SDL_Vertex> Triangles(const std::string& pattern) {
    std::vector<SDL_Vertex> vertices;
    // Only the last corner of a 't' gets alpha 128, so a check of the first vertex alone would
    // take the triangle for opaque. A letter other than 't' gives an opaque one.
    for (char kind : pattern)
        for (int corner = 0; corner < 3; ++corner) {
            const Uint8 alpha = kind == 't' && corner == 2 ? 128 : 255;
            vertices.push_back({{0.0f, 0.0f}, {255, 255, 255, alpha}, {0.0f, 0.0f}});
        }
    return vertices;
}

// The runs as "o2@0 t3@2": opacity, triangles, first triangle.
std::string Runs(const std::vector<SDL_Vertex>& vertices, size_t shortestOpaqueRun) {
    std::string runs;
    // Returning true keeps the walk going to the end of the list.
    TriangleSubmitter::ForEachRun(vertices, shortestOpaqueRun, [&](const TriangleSubmitter::Run& run) {
        runs += (runs.empty() ? "" : " ") + std::string(run.opaque ? "o" : "t") + std::to_string(run.triangles) + "@" +
                std::to_string(run.first);
        return true;
    });
    return runs;
}

struct RunCase {
    const char* name;
    std::string pattern;
    size_t shortestOpaqueRun;
    std::string runs;
};

class TriangleRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(TriangleRunTest, CutsTheListInOrder) {
    EXPECT_EQ(Runs(Triangles(GetParam().pattern), GetParam().shortestOpaqueRun), GetParam().runs);
}

// With a limit of 3, the two opaque triangles in "ttoottt" are too few for a run of their own and
// everything blends as t7@0, while the last three in "ootooo" just reach the limit and stay
// opaque. A limit of 1 joins nothing.
INSTANTIATE_TEST_SUITE_P(Opacity, TriangleRunTest,
                         ::testing::Values(RunCase{"Empty", "", 1, ""},
                                           RunCase{"EveryRunOnItsOwn", "ooottoot", 1, "o3@0 t2@3 o2@5 t1@7"},
                                           RunCase{"ShortOpaqueJoinsTheBlended", "ttoottt", 3, "t7@0"},
                                           RunCase{"LongOpaqueStaysFilled", "ooootoot", 3, "o4@0 t4@4"},
                                           RunCase{"ShortOpaqueAtTheStartIsBlended", "ootooo", 3, "t3@0 o3@3"},
                                           RunCase{"AllOpaqueButShortIsOneBlendedRun", "oo", 3, "t2@0"},
                                           RunCase{"LoneTransparentBetweenLongOpaque", "oootooo", 3, "o3@0 t1@3 o3@4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriangleRunTest, IgnoresATrailingIncompleteTriangle) {
    // Six vertices make two triangles; the two added below make eight, and the leftover pair must
    // not appear as a third triangle.
    std::vector<SDL_Vertex> vertices = Triangles("ot");
    vertices.push_back(vertices.front());
    vertices.push_back(vertices.front());
    EXPECT_EQ(Runs(vertices, 1), "o1@0 t1@1");
}

TEST(TriangleRunTest, StopsAtTheFirstRefusedRun) {
    // "otot" with a limit of 1 holds four runs. The callback accepts the first and refuses the
    // second, so the last two must not reach it and ForEachRun returns false.
    int drawn = 0;
    const bool all =
        TriangleSubmitter::ForEachRun(Triangles("otot"), 1, [&](const TriangleSubmitter::Run&) { return ++drawn < 2; });
    EXPECT_FALSE(all);
    EXPECT_EQ(drawn, 2);
}

}  // namespace
