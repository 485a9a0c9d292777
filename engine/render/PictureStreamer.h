#pragma once

// PictureStreamer: rasterises SVG pictures on a worker thread, so that a large picture (a map's
// landscape takes 40 to 80 ms at a phone's size) does not hold up a frame. The drawing thread
// asks with a key and the picture's bytes; the surfaces come back to it in TakeFinished, and it
// turns them into textures. One worker, started with the first request and joined when the
// streamer goes; nothing of the engine's object tree is touched off the drawing thread.
//
// Without threads the same requests are rasterised in slices of up to SLICE_SECONDS (at least one
// picture each), so a screen full of new pictures spreads over several frames instead of stopping
// one: in the browser build in a task of the browser's own after each animation frame (one slice
// a frame), elsewhere (tests) at the start of each TakeFinished.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace Engine
{

class PictureStreamer
{
public:
    struct Finished
    {
        std::uint64_t Key = 0;
        SDL_Surface* Surface = nullptr; // null when the picture cannot be rasterised
        int Width = 0;                  // the size asked for
        int Height = 0;
    };

    // Whether pictures are made on a worker thread by default (not where there are no threads).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool THREADED = false;
#else
    static constexpr bool THREADED = true;
#endif
    static constexpr double SLICE_SECONDS = 0.004;

    // frameLayout: the pictures are made as RasterisePicture's frameLayout says.
    explicit PictureStreamer(bool threaded = THREADED, bool frameLayout = true)
        : _threaded(threaded), _frameLayout(frameLayout)
    {
    }
    // Waits for the picture being made; surfaces not taken are freed.
    ~PictureStreamer();
    PictureStreamer(const PictureStreamer&) = delete;
    PictureStreamer& operator=(const PictureStreamer&) = delete;

    // Queues the picture at that size, unless the key is queued, being made or finished untaken.
    void Request(std::uint64_t key, const std::string& svg, int width, int height);
    bool IsPending(std::uint64_t key) const;
    // Appends the finished pictures to out (taken from now on: the caller frees the surfaces).
    void TakeFinished(std::vector<Finished>& out);
    // Blocks until every request is finished.
    void WaitIdle();

private:
    struct Job
    {
        std::uint64_t Key;
        std::string Svg;
        int Width;
        int Height;
    };

    void Work();
    // Without a worker: makes queued pictures for up to the time budget (at least one).
    void Slice(double seconds);
    // Without a worker, in the browser: a slice in the browser's next task, unless one is queued.
    void ScheduleSlice();
#ifdef __EMSCRIPTEN__
    static void BetweenFrames(void* streamer);
    bool _scheduled = false;
#endif
    bool Knows(std::uint64_t key) const; // under the lock

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::vector<Finished> _finished;
    std::uint64_t _working = 0;
    bool _busy = false;
    bool _stopping = false;
    bool _threaded = true;
    bool _frameLayout = true;
    std::thread _worker;
};

} // namespace Engine
