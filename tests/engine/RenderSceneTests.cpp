#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PictureRaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <utility>

using namespace Engine;

namespace
{
const char* GEM_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" rx="14" fill="#e04848"/>
<circle cx="24" cy="24" r="8" fill="#ffffff" fill-opacity="0.6"/></svg>)";
const char* PANEL_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<rect x="1" y="1" width="98" height="98" rx="12" fill="#3a4a78" stroke="#d8c070" stroke-width="2"/></svg>)";

// A data folder of its own with a few pictures.
class ArtFolder
{
public:
    ArtFolder()
    {
        _previous = Application::DataPath();
        _root = std::filesystem::temp_directory_path() / ("bb_engine_art_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "art");
        Write("art/gem.svg", GEM_SVG);
        Write("art/panel.svg", PANEL_SVG);
        Write("art/rim.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
<path d="M0,0 H256 V256 H0 Z M56,56 V200 H200 V56 Z" fill="#ffffff" fill-rule="evenodd"/></svg>)");
        Write("art/sized_by_box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">
<rect width="40" height="30" fill="#ffffff"/></svg>)");
        Write("art/tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080px" height="1920px">
<rect width="1080" height="1920" fill="#ffffff"/></svg>)");
        Write("art/backdrop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="160"
viewBox="0 0 90 160"><rect width="90" height="160" fill="#86c06c"/></svg>)");
        // The fonts ship with the content (the build copies them into its content folder).
        std::filesystem::copy(std::filesystem::path(BB_BINARY_DIR) / "cli" / "content" / "fonts",
                              _root / "fonts");
        Application::SetDataPath(_root);
        ImageLibrary::Clear();
    }
    ~ArtFolder()
    {
        Application::SetDataPath(_previous);
        ImageLibrary::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

private:
    void Write(const std::string& relative, const char* text) { std::ofstream(_root / relative) << text; }
    std::filesystem::path _root;
    std::filesystem::path _previous;
};

bool Near(Color a, Color b, float tolerance = 0.03f)
{
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}
} // namespace

TEST(RenderScene, SpritesAndAPanelAreDrawnAndSaved)
{
    ArtFolder art;
    HeadlessHost host;

    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 8.0f;
    camera->Background = Color::FromHex(0x1c2233);
    cameraObject->GetTransform()->SetLocalPosition({2.0f, -1.0f, 0.0f});

    // A 5 x 3 patch of board cells: tiles behind, gems in front.
    GameObject* board = GameObject::Create("Board");
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 5; ++x)
        {
            GameObject* tile = GameObject::Create("Tile", board->GetTransform());
            tile->GetTransform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(-y), 1.0f});
            auto* tileSprite = tile->AddComponent<SpriteRenderer>();
            tileSprite->Tint = (x + y) % 2 == 0 ? Color::FromHex(0x2e3a5c) : Color::FromHex(0x34426a);
            GameObject* gem = GameObject::Create("Gem", board->GetTransform());
            gem->GetTransform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(-y), 0.0f});
            auto* gemSprite = gem->AddComponent<SpriteRenderer>();
            gemSprite->SetSprite("art/gem.svg");
            gemSprite->Size = {0.9f, 0.9f};
            if (x == 4 && y == 2)
            {
                gemSprite->SetSprite("art/missing.svg");
            }
        }
    }

    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* panel = GameObject::CreateUI("Panel", canvasObject->GetTransform());
    panel->GetRectTransform()->Place({0.5f, 0.0f}, {900, 640}, {0, 60}, {0.5f, 0.0f});
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->SetSprite("art/panel.svg");
    panelImage->SetSliced(16.0f, 2.5f); // rounded corners keep their shape
    GameObject* badge = GameObject::CreateUI("Badge", panel->GetTransform());
    badge->GetRectTransform()->Place({1.0f, 1.0f}, {220, 70}, {-40, -35}, {1.0f, 0.0f});
    auto* badgeImage = badge->AddComponent<Image>();
    badgeImage->Tint = Color::FromHex(0xf0c040);
    badgeImage->SetSprite("art/panel.svg");
    badgeImage->SetSliced(16.0f, 2.5f); // lower than its borders: they shrink together

    GameObject* title = GameObject::CreateUI("Title", panel->GetTransform());
    title->GetRectTransform()->Stretch(40, 380, 40, 40);
    auto* text = title->AddComponent<Text>();
    text->SetText("Größe ändern – Zażółć gęślą jaźń");
    text->SetFontSize(52);
    text->SetFont("DejaVuSans-Bold");
    text->Tint = Color::FromHex(0xfff2c0);
    text->ShadowColor = Color{0.0f, 0.0f, 0.0f, 0.6f};

    GameObject* icon = GameObject::CreateUI("Icon", panel->GetTransform());
    icon->GetRectTransform()->Place({0.5f, 0.5f}, {140, 140}, {0, 20});
    icon->AddComponent<Image>()->SetSprite("art/gem.svg");

    GameObject* buttonObject = GameObject::CreateUI("Button", panel->GetTransform());
    buttonObject->GetRectTransform()->Place({0.5f, 0.0f}, {420, 130}, {0, 50}, {0.5f, 0.0f});
    auto* buttonImage = buttonObject->AddComponent<Image>();
    buttonImage->Tint = Color::FromHex(0x4caf50);
    buttonObject->AddComponent<Button>();
    GameObject* label = GameObject::CreateUI("Label", buttonObject->GetTransform());
    label->GetRectTransform()->Stretch();
    auto* labelText = label->AddComponent<Text>();
    labelText->SetText("Spielen");
    labelText->SetFontSize(60);
    labelText->SetFont("DejaVuSans-Bold");
    labelText->ShadowColor = Color{0.0f, 0.3f, 0.0f, 0.7f};

    ScopedLogCapture log;
    host.Step();
    host.Render();
    const std::string path = std::string(BB_BINARY_DIR) + "/engine_render_scene.png";
    ASSERT_TRUE(host.SavePNG(path));
    EXPECT_TRUE(std::filesystem::exists(path));

    // Board: the camera centre (2, -1) is the middle gem, red; a tile edge shows the tile colour.
    const Vector2 middle = camera->WorldToScreenPoint({2.0f, -1.0f, 0.0f});
    EXPECT_NEAR(middle.x, 270.0f, 0.01f);
    EXPECT_NEAR(middle.y, 480.0f, 0.01f);
    EXPECT_TRUE(Near(host.Pixel(270, 470), Color::FromHex(0xe04848)));
    const Vector2 tileEdge = camera->WorldToScreenPoint({2.47f, -1.47f, 0.0f});
    EXPECT_TRUE(Near(host.Pixel(static_cast<int>(tileEdge.x), static_cast<int>(tileEdge.y)),
                     Color::FromHex(0x34426a)));
    // The missing picture is a placeholder, logged once however often it is drawn.
    const Vector2 missing = camera->WorldToScreenPoint({4.0f, -2.0f, 0.0f});
    EXPECT_TRUE(Near(host.Pixel(static_cast<int>(missing.x), static_cast<int>(missing.y)),
                     Graphics::PLACEHOLDER_COLOR));
    host.Render();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("art/missing.svg"));

    // Panel: bottom-centred 900 x 640 at 60 canvas units up: 450 x 320 pixels at x 45..495.
    const Rect bounds = panel->GetRectTransform()->ScreenBounds();
    EXPECT_NEAR(bounds.x, 45.0f, 0.01f);
    EXPECT_NEAR(bounds.width, 450.0f, 0.01f);
    EXPECT_NEAR(bounds.y + bounds.height, 960.0f - 30.0f, 0.01f);
    EXPECT_TRUE(
        Near(host.Pixel(60, static_cast<int>(bounds.y + bounds.height * 0.5f)), Color::FromHex(0x3a4a78)));
    const Rect buttonBounds = buttonObject->GetRectTransform()->ScreenBounds();
    EXPECT_TRUE(Near(host.Pixel(static_cast<int>(buttonBounds.x + 8), static_cast<int>(buttonBounds.y + 8)),
                     Color::FromHex(0x4caf50)));
    // Texts are rasterised at the canvas's pixel size.
    EXPECT_EQ(labelText->RenderedPixelSize(), 30);
}

TEST(RenderScene, GermanAndPolishLettersHaveGlyphs)
{
    const std::filesystem::path previous = Application::DataPath();
    Application::SetDataPath(std::filesystem::path(BB_BINARY_DIR) / "cli" / "content");
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    for (const char* family : {"DejaVuSans", "DejaVuSans-Bold"})
    {
        TTF_Font* font = graphics.GetFont(family, 24);
        ASSERT_NE(font, nullptr) << family;
        for (Uint32 letter : {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'ą', U'ć', U'ę', U'ł', U'ń', U'ó',
                              U'ś', U'ź', U'ż', U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ó', U'Ś', U'Ź', U'Ż'})
        {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << family << " U+" << std::hex << letter;
        }
    }
    // The same text at the same size is rasterised once; changing it re-renders.
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* label = GameObject::CreateUI("Label", canvasObject->GetTransform());
    label->GetRectTransform()->Place({0.5f, 0.5f}, {1000, 200});
    auto* text = label->AddComponent<Text>();
    text->SetText("Łódź");
    text->Tint = Color::Black();
    host.Render();
    EXPECT_EQ(text->RenderedPixelSize(), 20);
    text->SetFontSize(80);
    host.Render();
    EXPECT_EQ(text->RenderedPixelSize(), 40);

    // Line breaks break lines also without wrapping.
    text->Wrap = false;
    text->SetText("Zeile");
    host.Render();
    const float oneLine = text->RenderedSize().y;
    text->SetText("Zeile\nZweite Zeile");
    host.Render();
    EXPECT_GT(text->RenderedSize().y, oneLine * 1.8f);
    EXPECT_GT(text->RenderedSize().x, text->RenderedSize().y);

    // Best fit shrinks a long line into its box.
    text->SetText("Herzlichen Glückwunsch, ausgezeichnet gespielt!");
    text->Wrap = false;
    text->BestFit = true;
    host.Render();
    EXPECT_LT(text->RenderedPixelSize(), 40);
    EXPECT_GE(text->RenderedPixelSize(), 5);

    // Wrapped, it shrinks until no word is broken across lines: a long word in a narrow box
    // is one line, narrower than the box.
    label->GetRectTransform()->Place({0.5f, 0.5f}, {300, 200});
    text->Wrap = true;
    text->SetFontSize(80);
    text->SetText("Akzeptieren");
    host.Render();
    EXPECT_LT(text->RenderedPixelSize(), 40);
    EXPECT_LE(text->RenderedSize().x, 150.0f + 1.0f);
    EXPECT_LT(text->RenderedSize().y, static_cast<float>(text->RenderedPixelSize()) * 1.6f);

    // Also a word just one pixel wider than the box's whole pixels: it is shrunk, not broken.
    const float scale = canvasObject->GetComponent<Canvas>()->ScaleFactor();
    int wordWidth = 0;
    ASSERT_EQ(TTF_SizeUTF8(graphics.GetFont(text->Font(), 40), "Akzeptieren", &wordWidth, nullptr), 0);
    label->GetRectTransform()->Place({0.5f, 0.5f}, {(static_cast<float>(wordWidth) - 0.5f) / scale, 200});
    host.Render();
    EXPECT_LT(text->RenderedPixelSize(), 40);
    EXPECT_LT(text->RenderedSize().y, static_cast<float>(text->RenderedPixelSize()) * 1.6f);

    // An unknown font is logged once and draws nothing.
    ScopedLogCapture log;
    text->SetFont("NoSuchFont");
    host.Render();
    host.Render();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Application::SetDataPath(previous);
}

TEST(RenderScene, PicturesAreRasterisedPerSizeStepAndCached)
{
    // Steps of about an eighth: sizes in one step share a texture.
    struct Case
    {
        int Size, Step;
    } cases[] = {{1, 16},  {16, 16},   {17, 24},   {54, 56},    {56, 56},
                 {57, 64}, {100, 112}, {130, 160}, {9000, 4096}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Graphics::SizeStep(c.Size), c.Step) << c.Size;
    }

    ArtFolder art;
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    ImageSource* gem = ImageLibrary::Get("art/gem.svg");
    ASSERT_FALSE(gem->Missing);
    EXPECT_EQ(gem->Width, 64);
    EXPECT_TRUE(gem->IsSvg);
    const std::size_t before = graphics.CachedTextureCount();
    SDL_Texture* a = graphics.ImageTexture(gem, 50, 50);
    SDL_Texture* b = graphics.ImageTexture(gem, 55, 53);
    SDL_Texture* c = graphics.ImageTexture(gem, 120, 120);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(graphics.CachedTextureCount(), before + 2);
    int w = 0, h = 0;
    SDL_QueryTexture(c, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);

    // The natural size is read from the picture's width and height (px allowed); without them the
    // picture is drawn once to learn it.
    EXPECT_EQ(ImageLibrary::Get("art/tall.svg")->Width, 1080);
    EXPECT_EQ(ImageLibrary::Get("art/tall.svg")->Height, 1920);
    EXPECT_EQ(ImageLibrary::Get("art/sized_by_box.svg")->Width, 40);
    EXPECT_EQ(ImageLibrary::Get("art/sized_by_box.svg")->Height, 30);

    // A file that is not a picture is missing too, and so are paths outside the data folder.
    ScopedLogCapture log;
    EXPECT_TRUE(ImageLibrary::Get("../outside.svg")->Missing);
    EXPECT_EQ(graphics.ImageTexture(ImageLibrary::Get("../outside.svg"), 10, 10), nullptr);
}

// The rasters stay within their budget: past it, those not drawn in the last frame go first (the
// ones on screen stay); they are rasterised again when drawn again.
TEST(RenderScene, PictureRastersStayWithinTheirBudget)
{
    ArtFolder art;
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    ImageSource* gem = ImageLibrary::Get("art/gem.svg");
    const std::size_t budget = graphics.RasterBudgetBytes();
    EXPECT_EQ(budget, Graphics::MIN_RASTER_BUDGET_BYTES) << "540 x 960 takes the least";
    graphics.NextFrame();
    for (int size = 500; size <= 1200; size += 100) // some 30 MB of rasters in one frame
    {
        graphics.ImageTexture(gem, size, size);
    }
    graphics.FinishStreaming(); // large: the sizes after the first come from the streamer
    EXPECT_GT(graphics.RasterBytes(), budget);
    graphics.NextFrame();
    EXPECT_GT(graphics.RasterBytes(), budget) << "what the last frame drew stays";
    SDL_Texture* onScreen = graphics.ImageTexture(gem, 1200, 1200);
    graphics.NextFrame();
    EXPECT_LE(graphics.RasterBytes(), budget);
    EXPECT_EQ(graphics.ImageTexture(gem, 1200, 1200), onScreen) << "the one still drawn is kept";
    const std::size_t kept = graphics.CachedTextureCount();
    EXPECT_NE(graphics.ImageTexture(gem, 500, 500), nullptr);
    graphics.FinishStreaming();
    EXPECT_EQ(graphics.CachedTextureCount(), kept + 1) << "a released size is rasterised again";

    graphics.ReleaseRasters();
    EXPECT_EQ(graphics.RasterBytes(), 0u);
}

// The budget holds every kind of raster: a sliced picture put together and the turned copies of a
// small one count in it and are released as the pictures are; a turned copy never outlives its
// picture (a later texture may take its address). Fonts beyond the open ones' bound that were not
// used in the last frame are closed; a resize closes them all.
TEST(RenderScene, SlicedTurnedAndFontCachesAreBoundedToo)
{
    ArtFolder art;
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    ImageSource* gem = ImageLibrary::Get("art/gem.svg");
    ImageSource* panel = ImageLibrary::Get("art/panel.svg");
    const Matrix2D upright{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 500.0f}; // local y up, on screen y down
    const Quad turned{
        {{100.0f, 80.0f}, {143.3f, 105.0f}, {118.3f, 148.3f}, {75.0f, 123.3f}}}; // 50 px at 30 deg
    // Steady twice over: the panel's exact size first, then the sliced picture put together.
    for (int frame = 0; frame < 2 * Graphics::STEADY_FRAMES + 1; ++frame)
    {
        graphics.NextFrame();
        graphics.DrawImage(gem, turned, Color::White());
        graphics.DrawSliced(panel, upright, {10.0f, 10.0f, 300.0f, 200.0f}, {12.0f, 12.0f, 12.0f, 12.0f},
                            1.0f, 1.0f, Color::White());
    }
    ASSERT_GE(graphics.CachedTurnedCount(), 1u);
    ASSERT_EQ(graphics.CachedSlicedCount(), 1u);
    EXPECT_GE(graphics.RasterBytes(), std::size_t{300} * 200 * 4) << "the sliced picture counts";

    graphics.NextFrame();
    for (int size = 500; size <= 1200; size += 100)
    {
        graphics.ImageTexture(gem, size, size);
    }
    graphics.FinishStreaming();
    graphics.NextFrame();
    graphics.ImageTexture(gem, 1200, 1200);
    graphics.NextFrame();
    EXPECT_LE(graphics.RasterBytes(), graphics.RasterBudgetBytes());
    EXPECT_EQ(graphics.CachedSlicedCount(), 0u);
    EXPECT_EQ(graphics.CachedTurnedCount(), 0u) << "the turned copy goes with its picture";

    for (int size = 10; size < 10 + static_cast<int>(Graphics::MAX_OPEN_FONTS) + 8; ++size)
    {
        ASSERT_NE(graphics.GetFont(Graphics::DEFAULT_FONT, size), nullptr);
    }
    EXPECT_GT(graphics.OpenFontCount(), Graphics::MAX_OPEN_FONTS);
    graphics.NextFrame();
    TTF_Font* kept = graphics.GetFont(Graphics::DEFAULT_FONT, 20);
    graphics.NextFrame();
    EXPECT_EQ(graphics.OpenFontCount(), 1u) << "the one used in the last frame stays open";
    EXPECT_EQ(graphics.GetFont(Graphics::DEFAULT_FONT, 20), kept);
    graphics.ReleaseRasters();
    EXPECT_EQ(graphics.OpenFontCount(), 0u);
    EXPECT_EQ(graphics.RasterBytes(), 0u);
    EXPECT_NE(graphics.GetFont(Graphics::DEFAULT_FONT, 20), nullptr) << "opened again when used";
}

// In the frame's layout a picture is ARGB at exactly the size asked for (SoftwareBlit copies it
// unscaled); for a renderer that scales as it draws it stays as rasterised: RGBA, its proportions
// kept within the size.
TEST(RenderScene, PicturesAreRasterisedInTheLayoutTheirRendererTakes)
{
    const struct
    {
        bool FrameLayout;
        int Width, Height;
        Uint32 Format;
    } cases[] = {{true, 100, 50, SDL_PIXELFORMAT_ARGB8888}, {false, 50, 50, SDL_PIXELFORMAT_ABGR8888}};
    for (const auto& c : cases)
    {
        SDL_Surface* surface = RasterisePicture(GEM_SVG, true, 100, 50, c.FrameLayout);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, c.Width) << c.FrameLayout;
        EXPECT_EQ(surface->h, c.Height) << c.FrameLayout;
        EXPECT_EQ(surface->format->format, c.Format) << c.FrameLayout;
        SDL_FreeSurface(surface);
    }
}

// A sliced sprite keeps its border at a fixed world size and stretches its middle: a frame of
// 6 x 2 units keeps a thin outline on its long sides.
TEST(RenderScene, SlicedSpriteKeepsItsBorders)
{
    ArtFolder art;
    HeadlessHost host; // 540 x 960, 96 px per unit
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->Background = Color::Black();
    GameObject* frame = GameObject::Create("Frame");
    auto* sprite = frame->AddComponent<SpriteRenderer>();
    sprite->SetSprite("art/panel.svg");
    sprite->Size = {5.0f, 2.0f};
    sprite->DrawMode = SpriteRenderer::SpriteDrawMode::Sliced;
    sprite->Borders = {20.0f, 20.0f, 20.0f, 20.0f};
    sprite->BorderScale = 0.01f; // 20 picture pixels = 0.2 units = 19 px
    EXPECT_FALSE(sprite->IsMissing());
    host.Render();
    const Color fill = Color::FromHex(0x3a4a78);
    const Color stroke = Color::FromHex(0xd8c070);
    EXPECT_TRUE(Near(host.Pixel(270, 480), fill));
    // The outline sits one picture pixel (about 1 px) inside the left edge at x = 270 - 240.
    bool outline = false;
    for (int x = 28; x <= 34; ++x)
    {
        outline = outline || Near(host.Pixel(x, 480), stroke, 0.15f);
    }
    EXPECT_TRUE(outline);
    EXPECT_TRUE(Near(host.Pixel(40, 480), fill)); // stretched middle, not a scaled border

    GameObject* missing = GameObject::Create("Missing");
    auto* other = missing->AddComponent<SpriteRenderer>();
    ScopedLogCapture log;
    other->SetSprite("art/none.svg");
    EXPECT_TRUE(other->IsMissing());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Every side of a sliced sprite is drawn whatever its scale: a border that falls on half a pixel
// of the picture's raster (its rounded origin and width passing the raster's edge) still shows.
TEST(RenderScene, SlicedSpriteDrawsEverySideAtAnyScale)
{
    ArtFolder art;
    HeadlessHost host; // 540 x 960, 96 px per unit
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->Background = Color::Black();
    GameObject* frame = GameObject::Create("Frame");
    auto* sprite = frame->AddComponent<SpriteRenderer>();
    sprite->SetSprite("art/rim.svg");
    sprite->Size = {4.0f, 3.0f}; // 384 x 288 px about the centre (270, 480)
    sprite->DrawMode = SpriteRenderer::SpriteDrawMode::Sliced;
    sprite->Borders = {56.0f, 56.0f, 56.0f, 56.0f};
    for (int step = 0; step <= 20; ++step)
    {
        // Rims of 13 to 24 px, from rasters of about 60 to 110 px.
        sprite->BorderScale = 0.0025f + 0.0001f * static_cast<float>(step);
        host.Render();
        SCOPED_TRACE("border scale " + std::to_string(sprite->BorderScale));
        const Color white = Color::White();
        EXPECT_TRUE(Near(host.Pixel(78 + 5, 480), white)) << "left";
        EXPECT_TRUE(Near(host.Pixel(462 - 5, 480), white)) << "right";
        EXPECT_TRUE(Near(host.Pixel(270, 336 + 5), white)) << "top";
        EXPECT_TRUE(Near(host.Pixel(270, 624 - 5), white)) << "bottom";
        EXPECT_TRUE(Near(host.Pixel(270, 480), Color::Black())) << "the open middle";
    }
}

// A picture drawn at one size frame after frame is rasterised at exactly that size (and copied
// without scaling); sizes that change every frame keep sharing the stepped textures. A picture
// with no see-through pixel is copied, not blended.
TEST(RenderScene, SteadySizesGetExactTextures)
{
    ArtFolder art;
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    ImageSource* gem = ImageLibrary::Get("art/gem.svg");
    const auto size = [](SDL_Texture* texture)
    {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return std::pair{w, h};
    };
    SDL_Texture* first = nullptr;
    for (int frame = 1; frame <= Graphics::STEADY_FRAMES; ++frame)
    {
        graphics.NextFrame();
        SDL_Texture* texture = graphics.ImageTexture(gem, 57, 57);
        SDL_Texture* again = graphics.ImageTexture(gem, 57, 57); // the same frame counts once
        EXPECT_EQ(texture, again);
        if (frame < Graphics::STEADY_FRAMES)
        {
            EXPECT_EQ(size(texture), (std::pair{64, 64})) << frame;
            first = texture;
        }
        else
        {
            EXPECT_EQ(size(texture), (std::pair{57, 57}));
            EXPECT_NE(texture, first);
        }
    }
    // Growing by a pixel a frame: always the stepped texture.
    for (int frame = 0; frame < 8; ++frame)
    {
        graphics.NextFrame();
        EXPECT_EQ(size(graphics.ImageTexture(gem, 40 + frame, 40 + frame)).first,
                  Graphics::SizeStep(40 + frame));
    }
    // A large picture keeps the size drawn before until the streamer has made the new one: its
    // exact size at rest, and a new size step.
    ImageSource* tall = ImageLibrary::Get("art/tall.svg");
    SDL_Texture* stepped = nullptr;
    for (int frame = 1; frame <= Graphics::STEADY_FRAMES; ++frame)
    {
        graphics.NextFrame();
        SDL_Texture* texture = graphics.ImageTexture(tall, 300, 533);
        EXPECT_EQ(size(texture), (std::pair{Graphics::SizeStep(300), Graphics::SizeStep(533)})) << frame;
        EXPECT_TRUE(stepped == nullptr || texture == stepped) << frame;
        stepped = texture;
    }
    graphics.FinishStreaming();
    graphics.NextFrame();
    SDL_Texture* exact = graphics.ImageTexture(tall, 300, 533);
    EXPECT_EQ(size(exact), (std::pair{300, 533}));
    graphics.NextFrame();
    EXPECT_EQ(graphics.ImageTexture(tall, 600, 1066), exact);
    graphics.FinishStreaming();
    graphics.NextFrame();
    EXPECT_EQ(size(graphics.ImageTexture(tall, 600, 1066)),
              (std::pair{Graphics::SizeStep(600), Graphics::SizeStep(1066)}));

    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(graphics.ImageTexture(gem, 30, 30), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND); // rounded corners are see-through
    SDL_GetTextureBlendMode(graphics.ImageTexture(ImageLibrary::Get("art/backdrop.svg"), 90, 160), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
}

// A streamed picture is rasterised on the worker: nothing stands in before its first size is
// ready, and the last size drawn stands in for a new one.
TEST(RenderScene, StreamedPicturesComeFromTheWorkerAndTheirLastSizeStandsIn)
{
    ArtFolder art;
    HeadlessHost host;
    Graphics& graphics = host.GetGraphics();
    ImageSource* tall = ImageLibrary::Get("art/tall.svg");
    const auto height = [](SDL_Texture* texture)
    {
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h);
        return h;
    };
    graphics.NextFrame();
    EXPECT_EQ(graphics.StreamedImageTexture(tall, 540, 960), nullptr);
    graphics.FinishStreaming();
    SDL_Texture* first = graphics.StreamedImageTexture(tall, 540, 960);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(height(first), Graphics::SizeStep(960)); // the stepped size, as drawn pictures start
    // A new size is asked for; the one drawn before is shown until it comes.
    EXPECT_EQ(graphics.StreamedImageTexture(tall, 300, 533), first);
    graphics.FinishStreaming();
    SDL_Texture* smaller = graphics.StreamedImageTexture(tall, 300, 533);
    EXPECT_NE(smaller, first);
    EXPECT_LT(height(smaller), height(first));

    // Drawn through an image on a canvas: the frame that asks draws nothing of it.
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* picture = GameObject::CreateUI("Backdrop", canvas->GetTransform());
    picture->GetRectTransform()->Stretch();
    auto* image = picture->AddComponent<Image>();
    image->SetSprite("art/backdrop.svg");
    image->Streamed = true;
    host.Render();
    EXPECT_FALSE(Near(host.Pixel(270, 480), Color::FromHex(0x86c06c)));
    host.GetGraphics().FinishStreaming();
    host.Render();
    EXPECT_TRUE(Near(host.Pixel(270, 480), Color::FromHex(0x86c06c)));
}

// Inside a mask only what reaches into it is drawn: a text scrolled out of view is not made.
TEST(RenderScene, GraphicsWhollyOutsideAMaskAreNotDrawn)
{
    ArtFolder art;
    HeadlessHost host;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = GameObject::CreateUI("View", canvas->GetTransform());
    view->GetRectTransform()->Place({0.5f, 0.5f}, {400.0f, 400.0f});
    view->AddComponent<RectMask>();
    const auto label = [view](const char* name, Vector2 at)
    {
        GameObject* object = GameObject::CreateUI(name, view->GetTransform());
        object->GetRectTransform()->Place({0.5f, 0.5f}, {200.0f, 80.0f}, at);
        auto* text = object->AddComponent<Text>();
        text->SetText(name);
        return text;
    };
    Text* inside = label("Inside", {0.0f, 0.0f});
    Text* edge = label("Edge", {0.0f, 220.0f});       // half in view
    Text* outside = label("Outside", {0.0f, 600.0f}); // wholly above the mask
    host.Render();
    EXPECT_GT(inside->RenderedPixelSize(), 0);
    EXPECT_GT(edge->RenderedPixelSize(), 0);
    EXPECT_EQ(outside->RenderedPixelSize(), 0);
}

// A board's blocks slide in from spawners beyond its frame: a sprite with a clip area is drawn
// only inside it, and the clip ends with that sprite.
TEST(RenderScene, ASpriteWithAClipAreaIsDrawnOnlyInsideIt)
{
    HeadlessHost host;
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 4.0f;
    camera->Background = Color::Black();
    const auto square = [](const char* name, Vector3 at, Color tint)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetLocalPosition(at);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->Size = {2.0f, 2.0f};
        sprite->Tint = tint;
        return sprite;
    };
    const Color red = Color::FromHex(0xe04848);
    const Color blue = Color::FromHex(0x4868e0);
    SpriteRenderer* clipped = square("Clipped", {0.0f, 0.0f, 0.0f}, red);
    clipped->ClipArea = Rect{-1.0f, -1.0f, 2.0f, 1.0f}; // the lower half only
    square("Later", {0.0f, 2.5f, -1.0f}, blue);         // drawn after, above it
    host.Render();

    const auto pixel = [&](Vector2 world)
    {
        const Vector2 at = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return host.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_TRUE(Near(pixel({0.0f, -0.5f}), red));
    EXPECT_TRUE(Near(pixel({0.0f, 0.5f}), Color::Black()));
    EXPECT_TRUE(Near(pixel({0.0f, 2.5f}), blue));
}
