// Draws the playing-card pictures and packs them into one sprite sheet (PNG + plist).
// Usage: cardart <font.ttf> <output dir> <sheet base name> <frame list file>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CardArt.h"
#include "Sheet.h"
#include "Text.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <font.ttf> <output dir> <sheet name> <frame list>\n", argv[0]);
        return 2;
    }
    const std::string font = argv[1], dir = argv[2], name = argv[3], listPath = argv[4];

    // Surfaces only: no video subsystem, no window.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cardart: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int rc = 0;
    {
        cardart::TextPainter text(font);
        if (!text.ok()) {
            std::fprintf(stderr, "cardart: cannot open font %s\n", font.c_str());
            rc = 1;
        } else {
            std::vector<cardart::Frame> frames = cardart::drawCardFrames(text);
            cardart::SheetLayout layout;
            if (!cardart::packFrames(frames, 4096, layout)) {
                std::fprintf(stderr, "cardart: frames do not fit one sheet\n");
                rc = 1;
            } else if (!cardart::writeSheetPng(frames, layout, dir + "/" + name + ".png")) {
                std::fprintf(stderr, "cardart: cannot write %s.png: %s\n", name.c_str(), SDL_GetError());
                rc = 1;
            } else {
                std::ofstream plist(dir + "/" + name + ".plist", std::ios::binary);
                plist << cardart::sheetPlist(frames, layout, name + ".png");
                std::ofstream list(listPath, std::ios::binary);
                for (const auto& f : frames)
                    list << f.name << ' ' << f.picture.width() << 'x' << f.picture.height() << '\n';
                if (!plist || !list) {
                    std::fprintf(stderr, "cardart: cannot write the plist or the frame list\n");
                    rc = 1;
                }
            }
        }
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return rc;
}
