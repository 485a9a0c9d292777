// The bundled pictures as the game reads them: every picture a content file names, and every
// picture under content/art, decodes through SDL_image's own SVG rasteriser; the nine animals
// keep shapes of their own in grey levels.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The path hangs off BB_SOURCE_DIR, so the tests read the content in the source tree whatever
// directory they are started from.
const std::filesystem::path CONTENT = std::filesystem::path(BB_SOURCE_DIR) / "content";

// A file that cannot be opened yields an empty string, not an error; the JSON parser then throws
// on it, and the picture test checks that the file exists before it reads.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A picture rasterised at a size: coverage and luminance per pixel, 0 to 1.
struct Raster
{
    // A raster that failed to decode keeps 0 x 0 and empty vectors, so Covered() is 0 and the
    // callers' size checks fail without a separate error flag.
    int Width = 0;
    int Height = 0;
    std::vector<float> Alpha;
    std::vector<float> Luma;
    int Covered() const
    {
        // The small threshold drops nearly invisible pixels: an alpha byte of 5 gives 0.0196 and
        // is not counted, 6 gives 0.0235 and is.
        return static_cast<int>(std::count_if(Alpha.begin(), Alpha.end(), [](float a) { return a > 0.02f; }));
    }
};

// Rasterises the SVG text fitted into size x size; empty when SDL_image cannot decode it.
Raster Rasterise(const std::string& bytes, int size)
{
    Raster raster;
    // The stream reads the string's memory in place without copying it, so bytes must outlive the
    // decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_LoadSizedSVG_RW(rw, size, size);
    // The sized SVG loader leaves its stream open, so it is closed here, before the result is
    // tested, on success and failure alike.
    SDL_RWclose(rw);
    if (decoded == nullptr)
    {
        return raster;
    }
    // A fixed four-byte format lets the loop below address channels by byte offset, whatever
    // format the decoder returned.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (surface == nullptr)
    {
        return raster;
    }
    raster.Width = surface->w;
    raster.Height = surface->h;
    raster.Alpha.reserve(static_cast<std::size_t>(surface->w * surface->h));
    raster.Luma.reserve(raster.Alpha.capacity());
    for (int y = 0; y < surface->h; ++y)
    {
        // Rows are found through pitch, since a surface may pad its rows beyond four bytes per
        // pixel.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
        {
            const std::uint8_t* p = row + 4 * x; // R, G, B, A in memory
            // The weights add up to 1, so white gives 1 and black 0. Alpha is not mixed in here; a
            // caller that wants the look over a background has to blend the two itself.
            raster.Luma.push_back((0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f);
            raster.Alpha.push_back(p[3] / 255.0f);
        }
    }
    SDL_FreeSurface(surface);
    return raster;
}

// A field that is absent, not a string or empty is skipped, so optional pictures need no special
// case in the callers. The set folds a picture named several times into one entry.
void AddPicture(std::set<std::string>& pictures, const nlohmann::json& object, const char* field)
{
    if (auto it = object.find(field);
        it != object.end() && it->is_string() && !it->get<std::string>().empty())
    {
        pictures.insert(it->get<std::string>());
    }
}

// Every picture named by blocks.json, the levels and catalogue.json.
std::set<std::string> NamedPictures()
{
    // The three sources are walked with at() for the keys they must have, so a missing "Blocks",
    // "LogicData" or "Regions" throws and fails the test instead of quietly shrinking the set.
    std::set<std::string> pictures;
    const auto blocks = nlohmann::json::parse(ReadFile(CONTENT / "blocks.json"));
    for (const auto& block : blocks.at("Blocks"))
    {
        AddPicture(pictures, block, "Image");
        AddPicture(pictures, block, "Shadow");
    }
    for (const auto& entry : std::filesystem::directory_iterator(CONTENT / "levels"))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        const auto level = nlohmann::json::parse(ReadFile(entry.path()));
        // Victory conditions are optional: a level without them gets an empty array and adds
        // nothing.
        for (const auto& condition :
             level.at("LogicData").value("VictoryConditions", nlohmann::json::array()))
        {
            AddPicture(pictures, condition, "Icon");
            AddPicture(pictures, condition, "IconShadow");
        }
    }
    const auto catalogue = nlohmann::json::parse(ReadFile(CONTENT / "catalogue.json"));
    for (const auto& region : catalogue.at("Regions"))
    {
        AddPicture(pictures, region, "RegionBackground");
        AddPicture(pictures, region, "LevelsBackground");
        AddPicture(pictures, region, "LevelsSurface");
    }
    return pictures;
}

TEST(ContentArt, EveryPictureTheContentNamesDecodesToAVisibleImage)
{
    const std::set<std::string> pictures = NamedPictures();
    // Guards the loop below, which would pass without checking anything if the content named no
    // pictures.
    ASSERT_GT(pictures.size(), 40u);
    for (const std::string& picture : pictures)
    {
        SCOPED_TRACE(picture);
        const std::filesystem::path path = CONTENT / picture;
        // A missing file ends the test here, before its empty text could reach the rasteriser.
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        const Raster raster = Rasterise(ReadFile(path), 64);
        EXPECT_GT(raster.Width, 0);
        EXPECT_GT(raster.Height, 0);
        // A picture can decode to a proper size and still be fully transparent, so at least one
        // visible pixel is required.
        EXPECT_GT(raster.Covered(), 0);
    }
}

TEST(ContentArt, EveryArtFileUsesOnlyWhatTheRasteriserDrawsAndDecodes)
{
    // SDL_image's rasteriser skips these silently, so a picture using them would look wrong.
    const std::array<const char*, 9> unsupported = {"<filter", "<mask", "<clipPath",      "<text", "<pattern",
                                                    "<image",  "<use",  "<foreignObject", "<style"};
    // Totals over the whole art folder, checked after the loop against a budget of 2 MiB, that is
    // 2,097,152 bytes.
    std::uintmax_t totalBytes = 0;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CONTENT / "art"))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg")
        {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = ReadFile(entry.path());
        totalBytes += bytes.size();
        ++count;
        for (const char* tag : unsupported)
        {
            // This is a plain text search for the start of a tag, so it also matches inside an SVG
            // comment and on longer tag names with the same beginning.
            EXPECT_EQ(bytes.find(tag), std::string::npos) << tag;
        }
        const Raster raster = Rasterise(bytes, 96);
        EXPECT_GT(raster.Covered(), 0);
    }
    // Without this an art folder holding no SVG files would pass.
    EXPECT_GT(count, 0);
    EXPECT_LT(totalBytes, 2u * 1024u * 1024u);
}

// Each pair of animals must differ twice over, in outline and in brightness, so that neither
// colour vision nor fine detail is needed to tell them apart.
TEST(ContentArt, TheNineAnimalsTellApartByShapeAndGreyLevels)
{
    const std::array<const char*, 9> groups = {"red",  "blue", "green", "yellow", "purple",
                                               "pink", "grey", "brown", "black"};
    const float tileLuma = 0.84f; // the light board tile behind a block
    std::vector<Raster> rasters;
    for (const char* group : groups)
    {
        rasters.push_back(
            Rasterise(ReadFile(CONTENT / "art" / "blocks" / (std::string(group) + ".svg")), 64));
        // Every raster must have exactly 4096 samples, because the comparison below uses one index
        // for both pictures of a pair. A failed decode has none and stops here.
        ASSERT_EQ(rasters.back().Alpha.size(), 64u * 64u) << group;
    }
    for (std::size_t a = 0; a < rasters.size(); ++a)
    {
        // Starting at a + 1 visits each pair once and never compares a picture with itself: 36
        // pairs for nine animals.
        for (std::size_t b = a + 1; b < rasters.size(); ++b)
        {
            // Silhouette: the share of the two shapes' union that only one of them covers.
            int either = 0, onlyOne = 0;
            float greyDifference = 0.0f;
            for (std::size_t i = 0; i < rasters[a].Alpha.size(); ++i)
            {
                // Half coverage decides whether a pixel belongs to the shape, so faint edges do
                // not count. With 1000 pixels in the union and 150 in only one shape the share is
                // 0.15, which passes; 100 would give 0.10 and fail.
                const bool inA = rasters[a].Alpha[i] >= 0.5f, inB = rasters[b].Alpha[i] >= 0.5f;
                either += (inA || inB) ? 1 : 0;
                onlyOne += (inA != inB) ? 1 : 0;
                // Blends the picture over the tile: luma 0.2 at alpha 0.5 gives 0.1 + 0.42 = 0.52,
                // and a transparent pixel shows the tile's 0.84 whatever colour it stores.
                const auto grey = [&](const Raster& r)
                { return r.Luma[i] * r.Alpha[i] + tileLuma * (1.0f - r.Alpha[i]); };
                greyDifference += std::fabs(grey(rasters[a]) - grey(rasters[b]));
            }
            // The lower bound of 1 avoids dividing by zero when both shapes are empty.
            const float silhouette = static_cast<float>(onlyOne) / static_cast<float>(std::max(either, 1));
            // The mean runs over the whole square, so background shared by both pictures adds zero
            // and lowers the result.
            greyDifference /= static_cast<float>(rasters[a].Alpha.size());
            EXPECT_GT(silhouette, 0.12f) << groups[a] << " and " << groups[b];
            EXPECT_GT(greyDifference, 0.08f) << groups[a] << " and " << groups[b];
        }
    }
}

} // namespace
