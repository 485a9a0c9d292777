#include "engine/render/PictureStreamer.h"

#include "engine/render/PictureRaster.h"

#include <SDL.h>
#include <algorithm>

namespace Engine
{

PictureStreamer::~PictureStreamer()
{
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
        if constexpr (!THREADED)
        {
            _finished.push_back({key, RasterisePicture(svg, true, width, height), width, height});
            return;
        }
        _queue.push_back({key, svg, width, height});
        if (!_worker.joinable())
        {
            _worker = std::thread(&PictureStreamer::Work, this);
        }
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
    const std::lock_guard lock(_mutex);
    out.insert(out.end(), _finished.begin(), _finished.end());
    _finished.clear();
}

void PictureStreamer::WaitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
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
        SDL_Surface* surface = RasterisePicture(job.Svg, true, job.Width, job.Height);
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
