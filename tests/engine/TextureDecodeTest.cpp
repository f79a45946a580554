/*
 * Checks how pictures get from encoded bytes to pixels: reading the size from a PNG or JPEG
 * header, decoding on demand or ahead on a worker, and letting the encoded bytes go. Several tests
 * decode the same bytes into a second Texture2D and compare its pixels with those of the texture
 * under test. The asset root decides which file a name means, so tests that write their own files
 * point it at a temporary directory before loading them. Decodes are counted globally, so the last
 * test works with differences.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageSize.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using Bytes = std::vector<unsigned char>;

// Gives 29 bytes: the signature, the start of the IHDR chunk, both sizes and the five bytes that
// end the chunk's data. No checksum or image data follows, so the result is enough to read a size
// from but not to decode.
Bytes pngHeader(unsigned w, unsigned h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The highest byte goes first, as PNG stores its numbers: 64 becomes 0, 0, 0, 64.
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

// Start of image, an APP0 segment, optional fill bytes, then a baseline frame header.
Bytes jpegHeader(unsigned w, unsigned h, bool fill) {
    // The segment length 0x0006 counts its own two bytes and the four letters, so a reader
    // skipping by it lands exactly on the next marker.
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
    if (fill) b.insert(b.end(), {0xff, 0xff});
    // A JPEG frame header holds the height before the width, two bytes each with the high byte
    // first: 320 is written as 1, 64.
    b.insert(b.end(), {0xff, 0xc0, 0x00, 0x11, 8, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h),
                       static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w), 3});
    return b;
}

}  // namespace

TEST(ImageSize, ReadsTheHeaderSizeOrRefuses) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        int w, h;
    };
    Bytes cutPng = pngHeader(64, 32);
    // The width takes bytes 16 to 19 and the height 20 to 23, so a cut at 22 leaves only half of
    // the height.
    cutPng.resize(22);
    Bytes scanFirst = {0xff, 0xd8, 0xff, 0xda, 0x00, 0x04, 0, 0};
    const Case cases[] = {
        {"png", pngHeader(64, 32), true, 64, 32},
        {"png cut inside the size", cutPng, false, 0, 0},
        {"png of width 0", pngHeader(0, 32), false, 0, 0},
        {"png too large to hold", pngHeader(100000, 4), false, 0, 0},
        {"jpeg", jpegHeader(320, 200, false), true, 320, 200},
        {"jpeg with fill bytes", jpegHeader(7, 9, true), true, 7, 9},
        {"jpeg whose data comes before any frame", scanFirst, false, 0, 0},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, false, 0, 0},
        {"nothing", Bytes{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(readImageSize(c.bytes.data(), c.bytes.size(), w, h), c.ok) << c.what;
        // For a refused header the test asks nothing of w and h.
        if (c.ok) {
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.what;
        }
    }
}

class TextureDecodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Tests that need sprites/quads.png as well as files of their own must read it before they
        // move the root.
        FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    }
};

TEST_F(TextureDecodeTest, APictureLoadedWithoutPreloadMatchesADirectDecode) {
    Texture2D* lazy = TextureCache::getInstance()->addImage("sprites/quads.png");
    ASSERT_NE(lazy, nullptr);
    Texture2D direct;
    const Bytes bytes = FileUtils::getInstance()->getDataFromFile("sprites/quads.png");
    ASSERT_TRUE(direct.initWithData(bytes.data(), bytes.size(), "direct"));
    // The size is known before any pixel is read.
    ASSERT_EQ(lazy->getPixelsWide(), direct.getPixelsWide());
    ASSERT_EQ(lazy->getPixelsHigh(), direct.getPixelsHigh());
    // Every third pixel in both directions is compared, about one in nine.
    for (int y = 0; y < direct.getPixelsHigh(); y += 3)
        for (int x = 0; x < direct.getPixelsWide(); x += 3) {
            const Color4B a = lazy->getPixel(x, y), b = direct.getPixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
        }
}

TEST_F(TextureDecodeTest, ADamagedPictureBodyGivesAClearPictureOfItsSize) {
    TempDir dir;
    Bytes damaged = pngHeader(16, 8);
    // The header still gives 16 by 8, but the bytes after it are filler. Loading therefore
    // succeeds on the size alone, and the failure shows up only when pixels are asked for.
    damaged.resize(200, 0x5a);
    dir.write("broken.png", std::string(damaged.begin(), damaged.end()));
    FileUtils::getInstance()->setAssetRoot(dir.path());
    Texture2D* tex = TextureCache::getInstance()->addImage("broken.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 16);
    ASSERT_NE(tex->getPixels(), nullptr);
    // Alpha 0 means the picture draws nothing, while its size stays what the header said.
    EXPECT_EQ(tex->getPixel(3, 3).a, 0);
    EXPECT_EQ(tex->getPixelsHigh(), 8);
    // A file that is no picture at all is still refused.
    dir.write("text.png", "not a picture");
    EXPECT_EQ(TextureCache::getInstance()->addImage("text.png"), nullptr);
}

// A JPEG decodes as RGB; a felt preloaded on a worker must reach the frame that takes it as the
// RGBA its texture holds, or that frame pays for converting a full-screen picture.
TEST_F(TextureDecodeTest, APreloadedJpegIsTakenAsItsWorkerConvertedIt) {
    TempDir dir;
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 200, 40, 90));
    ASSERT_EQ(IMG_SaveJPG(rgb, dir.file("felt.jpg").c_str(), 95), 0);
    SDL_FreeSurface(rgb);
    FileUtils::getInstance()->setAssetRoot(dir.path());
    const Bytes bytes = FileUtils::getInstance()->getDataFromFile("felt.jpg");
    SDL_Surface* decoded = Texture2D::decode(bytes.data(), bytes.size());
    ASSERT_NE(decoded, nullptr);
    // RGBA32 names the byte order in memory, so the check holds on little-endian and big-endian
    // machines alike.
    EXPECT_EQ(decoded->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    // Taken as it is: no second copy on the taking thread.
    Texture2D taken;
    // The texture keeps this very surface, so the test must not free it afterwards.
    ASSERT_TRUE(taken.initWithSurface(decoded, "taken"));
    EXPECT_EQ(taken.getSurface(), decoded);

    TextureCache::getInstance()->preload("felt.jpg");
    // Nothing waits between preload and addImage, so the pixels must come out right whether or not
    // the worker has finished.
    Texture2D* pre = TextureCache::getInstance()->addImage("felt.jpg");
    ASSERT_NE(pre, nullptr);
    ASSERT_EQ(pre->getPixelsWide(), 24);
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 24; x += 5) {
            const Color4B a = pre->getPixel(x, y), b = taken.getPixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == 255) << x << "," << y;
        }
    // JPEG is lossy, so the red value filled in as 200 is only expected back within 8.
    EXPECT_NEAR(pre->getPixel(4, 4).r, 200, 8);
}

// Bytes let go are read again from the file; a file gone by then draws clear, never crashes, and
// bytes that came from no file are kept.
TEST_F(TextureDecodeTest, FileBytesLetGoAreReadAgainOrTheirPictureIsClear) {
    TempDir dir;
    const Bytes quads = FileUtils::getInstance()->getDataFromFile("sprites/quads.png");
    dir.write("quads.png", std::string(quads.begin(), quads.end()));
    FileUtils::getInstance()->setAssetRoot(dir.path());
    Texture2D direct;
    ASSERT_TRUE(direct.initWithData(quads.data(), quads.size(), "direct"));
    // Looks for a pixel in the top row that is not fully transparent. Without one, the alpha 0
    // expected further down would also fit the real picture and prove nothing.
    int opaqueX = 0;
    while (opaqueX < direct.getPixelsWide() && direct.getPixel(opaqueX, 0).a == 0) ++opaqueX;
    ASSERT_LT(opaqueX, direct.getPixelsWide());
    Texture2D* tex = TextureCache::getInstance()->addImage("quads.png");
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(tex->releaseEncoded());
    EXPECT_FALSE(tex->holdsEncoded());
    // The order matters: the bytes are let go while the file exists, then the file is removed, so
    // the getPixels call below has neither to decode from.
    std::filesystem::remove(dir.file("quads.png"));
    ASSERT_NE(tex->getPixels(), nullptr);
    EXPECT_EQ(tex->getPixelsWide(), direct.getPixelsWide());
    EXPECT_EQ(tex->getPixel(opaqueX, 0).a, 0);

    Texture2D inMemory;
    ASSERT_TRUE(inMemory.initWithEncoded(quads, "nowhere/quads.png"));
    // There is no file to read these bytes from again, so releasing them is refused. Nothing has
    // been decoded either, so the memory counted is just the size of the encoded bytes.
    EXPECT_FALSE(inMemory.releaseEncoded());
    EXPECT_TRUE(inMemory.holdsEncoded());
    EXPECT_EQ(inMemory.getMemoryBytes(), quads.size());
}

// A picture loaded while nothing drew it keeps its file's bytes; asked for ahead of the screen that
// draws it, it is decoded on a worker, so that screen's first frame only takes the result.
TEST_F(TextureDecodeTest, APictureLoadedButUndecodedIsDecodedAheadWhenAskedFor) {
    // Setting bytesLetGo drops the encoded bytes before asking, so the preload has to read the
    // file again. With preloading off, asking must start no decode.
    struct Case {
        const char* what;
        bool bytesLetGo;
        bool preloading;
        std::function<void()> ask;
    };
    // The sheet is already loaded when a case runs this, so the guard would skip the add in a
    // plain call. Under preloadInstead the picture must still be decoded ahead.
    auto loader = [] {
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        if (!frames->isSpriteFramesWithFileLoaded("sprites/quads.plist")) frames->addSpriteFramesWithFile("sprites/quads.plist");
    };
    const Case cases[] = {
        {"the picture preloaded", false, true, [] { TextureCache::getInstance()->preload("sprites/quads.png"); }},
        {"its bytes let go, then preloaded", true, true, [] { TextureCache::getInstance()->preload("sprites/quads.png"); }},
        {"its sheet's loader run to preload", false, true, [&] { SpriteFrameCache::getInstance()->preloadInstead(loader); }},
        {"nothing draws", false, false, [&] {
             TextureCache::getInstance()->preload("sprites/quads.png");
             SpriteFrameCache::getInstance()->preloadInstead(loader);
         }},
    };
    const Bytes bytes = FileUtils::getInstance()->getDataFromFile("sprites/quads.png");
    Texture2D direct;
    ASSERT_TRUE(direct.initWithData(bytes.data(), bytes.size(), "direct"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both caches are emptied so that each case gets a fresh, undecoded texture. Otherwise the
        // second case would find the picture decoded by the first and fail the isDecoded check.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::getInstance()->setPreloading(c.preloading);
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sprites/quads.plist"));
        Texture2D* tex = SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png")->getTexture();
        ASSERT_FALSE(tex->isDecoded());
        if (c.bytesLetGo) { ASSERT_TRUE(tex->releaseEncoded()); }
        // The count is a running total that already includes earlier decodes, so it is read after
        // loading and only the difference is checked.
        const size_t before = Texture2D::getDecodeCount();
        c.ask();
        EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("sprites/quads.plist"));
        // The worker decodes with no one asking for the pixels (a tenth of a second to show it does not).
        for (int i = 0, waits = c.preloading ? 400 : 20; i < waits && Texture2D::getDecodeCount() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Where a decode is expected, the wait lasts up to 400 times 5 ms, two seconds, and ends
        // as soon as one is counted. The case that expects none waits its full 20 times 5 ms.
        EXPECT_EQ(Texture2D::getDecodeCount() - before, c.preloading ? 1u : 0u);
        ASSERT_EQ(tex->getPixelsWide(), direct.getPixelsWide());
        for (int y = 0; y < direct.getPixelsHigh(); ++y)
            for (int x = 0; x < direct.getPixelsWide(); ++x) {
                const Color4B a = tex->getPixel(x, y), b = direct.getPixel(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
            }
        // In the preloading cases the pixel reads above used the worker's result, so the count
        // stays at 1. With preloading off, the first getPixel decoded on demand and took it from 0
        // to 1.
        EXPECT_EQ(Texture2D::getDecodeCount() - before, 1u) << "decoded once";
    }
    // The last case turned preloading off, so it is turned on again here.
    TextureCache::getInstance()->setPreloading(true);
}
