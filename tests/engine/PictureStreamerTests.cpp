/*
 * Checks that small SVG pictures, requested by key and size, come back once each as SDL surfaces.
 * The streamer is run both with a worker thread and without one, where TakeFinished does a slice
 * of the work on each call. Finished surfaces belong to the caller, so each test frees them.
 */
#include "engine/render/PictureStreamer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

std::string Square(const char* colour)
{
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
                       "height='10' fill='") +
           colour + "'/></svg>";
}

std::uint32_t Pixel(SDL_Surface* surface, int x, int y)
{
    // The pitch is in bytes and a pixel takes 4, and rows may be padded, so the width can't be
    // used instead. With a pitch of 32, pixel (4, 4) is at index 4 * 8 + 4 = 36.
    return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

void Free(std::vector<PictureStreamer::Finished>& pictures)
{
    for (auto& picture : pictures)
    {
        SDL_FreeSurface(picture.Surface);
    }
    pictures.clear();
}

// The same requests, made on the worker thread and in slices between frames (the browser build).
class PictureStreamerModes : public ::testing::TestWithParam<bool>
{
};

TEST_P(PictureStreamerModes, MakesEveryRequestedPictureOnceAtItsSize)
{
    PictureStreamer streamer(GetParam());
    streamer.Request(1, Square("#ff0000"), 8, 8);
    streamer.Request(2, Square("#0000ff"), 16, 4);
    streamer.Request(1, Square("#ff0000"), 8, 8); // already queued: ignored
    EXPECT_TRUE(streamer.IsPending(2));
    // Without this wait the worker could still be drawing when the results are taken.
    streamer.WaitIdle();

    std::vector<PictureStreamer::Finished> finished;
    streamer.TakeFinished(finished);
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].Key, 1u);
    ASSERT_NE(finished[0].Surface, nullptr);
    EXPECT_EQ(finished[0].Surface->w, 8);
    // Opaque red, with alpha in the highest byte.
    EXPECT_EQ(Pixel(finished[0].Surface, 4, 4), 0xffff0000u);
    EXPECT_EQ(finished[1].Key, 2u);
    ASSERT_NE(finished[1].Surface, nullptr);
    EXPECT_EQ(finished[1].Surface->w, 16);
    EXPECT_EQ(finished[1].Surface->h, 4);
    EXPECT_FALSE(streamer.IsPending(1));
    Free(finished);
}

INSTANTIATE_TEST_SUITE_P(WorkerAndSlices, PictureStreamerModes, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "OnAWorker" : "InSlices"; });

TEST(PictureStreamerSlices, AFrameMakesAtLeastOnePictureAndLeavesTheRestForLaterFrames)
{
    PictureStreamer streamer(false);
    for (std::uint64_t key = 1; key <= 40; ++key)
    {
        streamer.Request(key, Square("#00ff00"), 600, 600);
    }
    std::vector<PictureStreamer::Finished> finished;
    streamer.TakeFinished(finished);
    EXPECT_GE(finished.size(), 1u);
    EXPECT_LT(finished.size(), 40u) << "forty large pictures do not fit in one frame's slice";
    EXPECT_TRUE(streamer.IsPending(40));
    std::size_t frames = 1;
    // Key 40 was requested last, so the loop relies on pictures being made in order. The limit of
    // 1000 ends the test if that key never finishes.
    while (streamer.IsPending(40) && frames < 1000)
    {
        std::vector<PictureStreamer::Finished> more;
        streamer.TakeFinished(more);
        finished.insert(finished.end(), more.begin(), more.end());
        ++frames;
    }
    EXPECT_EQ(finished.size(), 40u);
    EXPECT_GT(frames, 1u);
    Free(finished);
}

} // namespace
