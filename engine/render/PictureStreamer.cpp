#include "engine/render/PictureStreamer.h"

#include "engine/render/PictureRaster.h"

#include <SDL.h>
#include <algorithm>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <set>
#endif

namespace Engine
{

#ifdef __EMSCRIPTEN__
namespace
{
// The streamers alive: a task queued for one that has gone does nothing.
std::set<PictureStreamer*>& Alive()
{
    static std::set<PictureStreamer*> alive;
    return alive;
}
} // namespace

// A task of the browser's own after an animation frame (the frame drawn, the next not yet due)
// makes a slice of the queued pictures. The next slice waits for the next frame (TakeFinished):
// slices back to back would hold the frames up, a picture of a phone's screen taking a good part
// of a frame's time.
void PictureStreamer::BetweenFrames(void* streamer)
{
    auto* self = static_cast<PictureStreamer*>(streamer);
    if (Alive().count(self) == 0)
    {
        return;
    }
    self->_scheduled = false;
    self->Slice(SLICE_SECONDS);
}

void PictureStreamer::ScheduleSlice()
{
    if (!_scheduled && !_queue.empty())
    {
        _scheduled = true;
        Alive().insert(this);
        emscripten_async_call(&PictureStreamer::BetweenFrames, this, 0);
    }
}
#else
void PictureStreamer::ScheduleSlice() {}
#endif

PictureStreamer::~PictureStreamer()
{
#ifdef __EMSCRIPTEN__
    Alive().erase(this);
#endif
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    if (_worker.joinable())
    {
        _worker.join();
    }
    for (const Finished& picture : _finished)
    {
        SDL_FreeSurface(picture.Surface);
    }
}

bool PictureStreamer::Knows(std::uint64_t key) const
{
    return (_busy && _working == key) ||
           std::any_of(_queue.begin(), _queue.end(), [key](const Job& job) { return job.Key == key; }) ||
           std::any_of(_finished.begin(), _finished.end(),
                       [key](const Finished& picture) { return picture.Key == key; });
}

void PictureStreamer::Request(std::uint64_t key, const std::string& svg, int width, int height)
{
    {
        const std::lock_guard lock(_mutex);
        if (_stopping || Knows(key))
        {
            return;
        }
        _queue.push_back({key, svg, width, height});
        if (_threaded && !_worker.joinable())
        {
            _worker = std::thread(&PictureStreamer::Work, this);
        }
    }
    if (!_threaded)
    {
        ScheduleSlice();
    }
    _wake.notify_one();
}

bool PictureStreamer::IsPending(std::uint64_t key) const
{
    const std::lock_guard lock(_mutex);
    return Knows(key);
}

void PictureStreamer::TakeFinished(std::vector<Finished>& out)
{
#ifdef __EMSCRIPTEN__
    // In the browser the slices run between frames (BetweenFrames), so the frame stays short:
    // one after each frame.
    if (!_threaded)
    {
        ScheduleSlice();
    }
#else
    if (!_threaded)
    {
        Slice(SLICE_SECONDS);
    }
#endif
    const std::lock_guard lock(_mutex);
    out.insert(out.end(), _finished.begin(), _finished.end());
    _finished.clear();
}

void PictureStreamer::WaitIdle()
{
    if (!_threaded)
    {
        Slice(-1.0);
        return;
    }
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void PictureStreamer::Slice(double seconds)
{
    // The drawing thread is the only one here: the lock is kept for the bookkeeping all the same.
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::unique_lock lock(_mutex);
    bool first = true;
    while (!_queue.empty())
    {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (!first && seconds >= 0.0 && spent >= seconds)
        {
            return;
        }
        first = false;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        SDL_Surface* surface = RasterisePicture(job.Svg, true, job.Width, job.Height, _frameLayout);
        lock.lock();
        _finished.push_back({job.Key, surface, job.Width, job.Height});
    }
}

void PictureStreamer::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
        {
            return;
        }
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        _working = job.Key;
        lock.unlock();
        SDL_Surface* surface = RasterisePicture(job.Svg, true, job.Width, job.Height, _frameLayout);
        lock.lock();
        _finished.push_back({job.Key, surface, job.Width, job.Height});
        _busy = false;
        if (_queue.empty())
        {
            _idle.notify_all();
        }
    }
}

} // namespace Engine
