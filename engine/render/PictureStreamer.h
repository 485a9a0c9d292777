#pragma once

// PictureStreamer: rasterises SVG pictures on a worker thread, so that a large picture (a map's
// landscape takes 40 to 80 ms at a phone's size) does not hold up a frame. The drawing thread
// asks with a key and the picture's bytes; the surfaces come back to it in TakeFinished, and it
// turns them into textures. One worker, started with the first request and joined when the
// streamer goes; nothing of the engine's object tree is touched off the drawing thread.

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
    // Where there are no threads (a browser build without them) a request is rasterised at once,
    // on the drawing thread, and is finished when Request returns.
    static constexpr bool THREADED =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    struct Finished
    {
        std::uint64_t Key = 0;
        SDL_Surface* Surface = nullptr; // null when the picture cannot be rasterised
        int Width = 0;                  // the size asked for
        int Height = 0;
    };

    PictureStreamer() = default;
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
    bool Knows(std::uint64_t key) const; // under the lock

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::vector<Finished> _finished;
    std::uint64_t _working = 0;
    bool _busy = false;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace Engine
