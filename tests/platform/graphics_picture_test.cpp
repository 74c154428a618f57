// Graphics screens as terminal output: the style chosen and the shape of what is drawn.
#include "platform/presenters/terminal_picture.h"

#include <gtest/gtest.h>

#include <regex>

namespace sorvan::platform {
namespace {

// White on the left, its edge inside a character cell.
RgbImage mostly_white(int w, int h) {
    RgbImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 52 / 100; ++x)
            img.at(x, y)[0] = img.at(x, y)[1] = img.at(x, y)[2] = 255;
    return img;
}

TEST(TerminalPicture, StyleFollowsSorvanGraphics) {
    for (auto [name, style] : {std::pair{"sixel", PictureStyle::sixel},
                               {"kitty", PictureStyle::kitty},
                               {"symbols", PictureStyle::symbols}}) {
        setenv("SORVAN_GRAPHICS", name, 1);
        EXPECT_EQ(picture_style_from_environment(), style) << name;
    }
    setenv("SORVAN_GRAPHICS", "", 1);
    setenv("TERM", "dumb", 1);
    EXPECT_EQ(picture_style_from_environment(), PictureStyle::symbols);
    unsetenv("SORVAN_GRAPHICS");
}

TEST(TerminalPicture, CharacterArtFitsTheWindowWithTheMonitorsShape) {
    const std::string out = render_picture(mostly_white(640, 350), PictureStyle::symbols, {40, 30});
    // Each row is placed by a cursor move; 4:3 in 1:2 cells of a 40-column window is 15 rows.
    std::regex move("\x1b\\[(\\d+);(\\d+)H");
    std::vector<std::pair<int, int>> moves;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), move); it != std::sregex_iterator();
         ++it)
        moves.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    ASSERT_EQ(moves.size(), 15u);
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].first, 8 + int(i)) << "centred vertically";
        EXPECT_EQ(moves[i].second, 1);
    }
    // The edge falls inside a cell, which takes a block element (U+2580..U+259F).
    EXPECT_TRUE(std::regex_search(out, std::regex("\xe2\x96[\x80-\x9f]")));
    EXPECT_EQ(out.substr(out.size() - 4), "\x1b[0m");
}

TEST(TerminalPicture, ImagesUseTheirTerminalProtocol) {
    const RgbImage pic = mostly_white(720, 348);
    const std::string sixel = render_picture(pic, PictureStyle::sixel, {80, 25, 8, 16});
    EXPECT_NE(sixel.find("\x1bP"), std::string::npos);
    const std::string kitty = render_picture(pic, PictureStyle::kitty, {80, 25, 8, 16});
    EXPECT_NE(kitty.find("\x1b_G"), std::string::npos);
    EXPECT_TRUE(render_picture(pic, PictureStyle::sixel, {80, 1}).empty());
    EXPECT_TRUE(render_picture(RgbImage(), PictureStyle::symbols, {80, 25}).empty());
}

} // namespace
} // namespace sorvan::platform
