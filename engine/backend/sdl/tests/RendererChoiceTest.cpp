/*
 * Checks HasGpuRenderNode against a made-up device folder that is filled step by step, from
 * missing to holding a render node.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine::sdl {
namespace {

TEST(RendererChoiceTest, OnlyARenderNodeCountsAsAGraphicsCard) {
    const std::filesystem::path devices =
        std::filesystem::temp_directory_path() /
        ("dri-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, which would spoil the first check.
    std::filesystem::remove_all(devices);
    EXPECT_FALSE(HasGpuRenderNode(devices)) << "no folder at all";
    std::filesystem::create_directories(devices / "by-path");
    // The temporary stream closes at the end of the statement, so the file exists before the
    // check.
    std::ofstream(devices / "card0").put('\n');
    EXPECT_FALSE(HasGpuRenderNode(devices)) << "a display controller alone renders nothing";
    std::ofstream(devices / "renderD128").put('\n');
    EXPECT_TRUE(HasGpuRenderNode(devices));
    std::filesystem::remove_all(devices);
}

}  // namespace
}  // namespace engine::sdl
