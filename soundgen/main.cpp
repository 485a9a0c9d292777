// soundgen: synthesises the game's sounds and music into content/audio.
//
//     soundgen DIR          writes every clip into DIR
//     soundgen --check DIR  renders every clip and compares it with the file in DIR byte for byte
//                           (exit 1 when any differs or is missing)
//
// The effects of buttons and panels are levelled to a peak of -3 dBFS, the board's effects to
// peaks at or under that, the music loops and the jingles to -18 dBFS RMS, so that the music sits
// well under the effects.

#include "soundgen/BoardSounds.h"
#include "soundgen/Music.h"
#include "soundgen/OggVorbis.h"
#include "soundgen/Sounds.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using namespace SoundGen;

// Chooses which measure RenderClip brings to the target. With Rms the peak is a result and not
// bounded here, so a change to an instrument can raise it unnoticed except in the peak column that
// Write prints.
enum class Levelling
{
    Peak,
    Rms
};

// One row of the table. The rows fill these fields by position, so their order here must match the
// rows.
struct Clip
{
    // Names the file in the folder and is also passed to the encoder as the title.
    const char* File;
    // A std::function, so that a row can hold a plain function or a lambda that binds an argument,
    // as the Match and Star rows do.
    std::function<Track()> Render;
    Levelling Level;
    // On the scale of ToDb, where 0 is an amplitude of 1.0; -6.0 is an amplitude of about 0.501.
    double TargetDb;
    // Goes to the encoder unchanged, so it must stay within the range EncodeOggVorbis accepts.
    float Quality;
};

// Zero is a real setting near the low end of the encoder's range, not "unset". After changing it
// the clips that use it have to be written again before --check passes.
constexpr float BOARD_QUALITY = 0.0f;

// The table is built on the first call and then shared by reference, so Write and Check walk the
// same rows in the same order.
const std::vector<Clip>& Clips()
{
    static const std::vector<Clip> clips{
        {"generic_click.ogg", GenericClick, Levelling::Peak, -3.0, 0.5f},
        {"positive_click.ogg", PositiveClick, Levelling::Peak, -3.0, 0.5f},
        {"negative_click.ogg", NegativeClick, Levelling::Peak, -3.0, 0.5f},
        {"panel_show.ogg", PanelShow, Levelling::Peak, -3.0, 0.5f},
        {"win_panel.ogg", WinPanel, Levelling::Peak, -3.0, 0.5f},
        {"lose_panel.ogg", LosePanel, Levelling::Peak, -3.0, 0.5f},
        {"main_menu_music.ogg", MainMenuMusic, Levelling::Rms, -18.0, 0.3f},
        {"gameplay_music.ogg", GameplayMusic, Levelling::Rms, -18.0, 0.3f},
        {"win_jingle.ogg", WinJingle, Levelling::Rms, -18.0, 0.4f},
        {"lose_jingle.ogg", LoseJingle, Levelling::Rms, -18.0, 0.4f},
        // The board's effects: never louder than the effects above, the frequent ones softer,
        // and at a modest quality (they are many, and short).
        {"swap.ogg", Swap, Levelling::Peak, -9.0, BOARD_QUALITY},
        {"swap_refused.ogg", SwapRefused, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_1.ogg", [] { return Match(1); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_2.ogg", [] { return Match(2); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_3.ogg", [] { return Match(3); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_4.ogg", [] { return Match(4); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_5.ogg", [] { return Match(5); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"match_6.ogg", [] { return Match(6); }, Levelling::Peak, -6.0, BOARD_QUALITY},
        {"line_bomb_made.ogg", LineBombMade, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"cross_bomb_made.ogg", CrossBombMade, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"rect_bomb_made.ogg", RectBombMade, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"firecracker_made.ogg", FirecrackerMade, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"color_candy_made.ogg", ColorCandyMade, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"line_bomb_fired.ogg", LineBombFired, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"cross_bomb_fired.ogg", CrossBombFired, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"rect_bomb_fired.ogg", RectBombFired, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"firecracker_fired.ogg", FirecrackerFired, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"color_candy_fired.ogg", ColorCandyFired, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"spike_bomb_fired.ogg", SpikeBombFired, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"blocker_hit.ogg", BlockerHit, Levelling::Peak, -7.0, BOARD_QUALITY},
        {"droppable_collected.ogg", DroppableCollected, Levelling::Peak, -5.0, BOARD_QUALITY},
        {"booster_used.ogg", BoosterUsed, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"star_1.ogg", [] { return Star(1); }, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"star_2.ogg", [] { return Star(2); }, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"star_3.ogg", [] { return Star(3); }, Levelling::Peak, -4.0, BOARD_QUALITY},
        {"coin_tick.ogg", CoinTick, Levelling::Peak, -10.0, BOARD_QUALITY},
    };
    return clips;
}

// Turns an amplitude into decibels: 1.0 gives 0 and 0.5 gives about -6.02. Zero has no logarithm,
// so silence is reported as a finite -200.
double ToDb(double gain)
{
    return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

struct Rendered
{
    std::string Bytes;
    double Seconds;
    double PeakDb;
    double RmsDb;
};

// Renders, measures, scales and encodes one clip. The gain is the target amplitude over the
// measured one: a peak of 0.8 with a target of -6 dB gives 0.501 / 0.8, about 0.63, and so a peak
// of 0.501. The measured level must be above zero, as it is the divisor.
Rendered RenderClip(const Clip& clip)
{
    Track track = clip.Render();
    const double level = clip.Level == Levelling::Peak ? track.Peak() : track.Rms();
    track.Scale(DbToGain(clip.TargetDb) / level);
    // Both levels are measured again after scaling, so the printed numbers describe the samples
    // that were encoded.
    return Rendered{EncodeOggVorbis(track.Samples(), clip.Quality, clip.File),
                    static_cast<double>(track.Size()) / SAMPLE_RATE, ToDb(track.Peak()), ToDb(track.Rms())};
}

// Returns false only when the file cannot be opened. An empty file is read as empty bytes, so
// Check reports it as differing and not as missing.
bool ReadFile(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Stops at the first clip that cannot be written and returns 1; the clips before it are already
// replaced on disk.
int Write(const std::filesystem::path& folder)
{
    std::error_code error;
    // The overload with an error code does not throw. If the folder cannot be made, opening the
    // first clip fails and is reported below.
    std::filesystem::create_directories(folder, error);
    std::printf("%-22s %8s %9s %9s %9s\n", "clip", "seconds", "peak dB", "rms dB", "bytes");
    for (const Clip& clip : Clips())
    {
        const Rendered rendered = RenderClip(clip);
        const auto path = folder / clip.File;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(rendered.Bytes.data(), static_cast<std::streamsize>(rendered.Bytes.size()));
        // A stream that failed to open stays failed through write(), so this test catches that
        // case too.
        if (!out)
        {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-22s %8.3f %9.2f %9.2f %9zu\n", clip.File, rendered.Seconds, rendered.PeakDb,
                    rendered.RmsDb, rendered.Bytes.size());
    }
    return 0;
}

// Writes nothing and goes on after a mismatch, so one run lists every clip that needs attention.
// Files in the folder without a row in the table are not looked at.
int Check(const std::filesystem::path& folder)
{
    int differing = 0;
    for (const Clip& clip : Clips())
    {
        const auto path = folder / clip.File;
        std::string shipped;
        if (!ReadFile(path, shipped))
        {
            std::fprintf(stderr, "soundgen: %s is missing\n", path.c_str());
            ++differing;
            continue;
        }
        // Compares the encoded bytes, so a change of level, quality or instrument shows up even if
        // it cannot be heard.
        if (RenderClip(clip).Bytes != shipped)
        {
            std::fprintf(stderr, "soundgen: %s differs from what the generator makes\n", path.c_str());
            ++differing;
        }
    }
    if (differing == 0)
    {
        std::printf("soundgen: all %zu clips in %s are as generated\n", Clips().size(), folder.c_str());
    }
    return differing == 0 ? 0 : 1;
}
} // namespace

// Exits with 0 on success, 1 when writing or checking failed and 2 when the arguments fit neither
// form.
int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // A lone argument that starts with a dash is refused, so a --check without its folder does not
    // create a folder of that name. Such a folder can still be given as ./-name.
    if (args.size() == 1 && args[0] != "--check" && !args[0].starts_with("-"))
    {
        return Write(std::filesystem::path(args[0]));
    }
    if (args.size() == 2 && args[0] == "--check")
    {
        return Check(std::filesystem::path(args[1]));
    }
    std::fprintf(stderr, "usage: soundgen DIR\n       soundgen --check DIR\n");
    return 2;
}
