// grest's files on hand-made fixtures: the point-in-polygon test and the polygon file, the grid
// file's formats, header and records, and the parameter file's layout, round trip and refusals.
#include "grest_fixture.h"
#include "programs/grest/gridfile.h"
#include "programs/grest/paramfile.h"
#include "programs/grest/polygon.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sorvan::grest {
namespace {

using testing::Machine;

// The unnamed stream is closed at the end of its statement, so the whole text is on disk before a
// reader opens the file. Binary mode keeps each newline as the single byte given.
void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Stream buffer iterators skip no white space, so each byte is kept. A file that can't be opened
// gives an empty vector, which the size check in LayoutAndRoundTrip catches before a byte is
// indexed.
std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// INPOLY answers 1 for inside, -1 for outside, 0 for on an edge and 2 for on a vertex. Both
// squares have the same corners in opposite order, and the answer must not depend on that order.
TEST(InPoly, VerticesEdgesInsideAndOutsideInBothOrientations) {
    const float cx[4] = {0, 4, 4, 0}, cy[4] = {0, 0, 4, 4}; // counter-clockwise
    const float wx[4] = {0, 0, 4, 4}, wy[4] = {0, 4, 4, 0}; // clockwise
    // Seen from (2, 1.0E-5) the ends of the bottom edge each lie about 0.5E-5 radians off the
    // horizontal, so the edge spans a straight angle less 1.0E-5 and counts as touched. At a
    // height of 2.0E-4 the shortfall is 2.0E-4 and the side decides.
    const struct {
        float x, y;
        int32_t expected;
    } cases[] = {{2, 2, 1},
                 {0.1f, 3.9f, 1},
                 {5, 2, -1},
                 {-1, -1, -1},
                 {2, 6, -1},
                 {0, 0, 2},
                 {4, 4, 2},
                 {2, 0, 0},
                 {4, 2, 0},
                 {0, 3, 0},
                 // Within 1.0E-5 radians of a straight angle a point is on the edge; at 2.0E-4
                 // it is inside or outside.
                 {2, 1.0E-5f, 0},
                 {2, 2.0E-4f, 1},
                 {2, -2.0E-4f, -1},
                 {4.0002f, 2, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(INPOLY(4, cx, cy, c.x, c.y), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(INPOLY(4, wx, wy, c.x, c.y), c.expected) << c.x << "," << c.y << " clockwise";
    }
    // An L-shaped polygon: its notch is outside.
    const float lx[6] = {0, 4, 4, 2, 2, 0}, ly[6] = {0, 0, 2, 2, 4, 4};
    EXPECT_EQ(INPOLY(6, lx, ly, 1, 3), 1);
    // The point (3, 3) lies within the L's bounding box, so a test on the extremes of x and y
    // alone would get this one wrong.
    EXPECT_EQ(INPOLY(6, lx, ly, 3, 3), -1);
    // The same arrays hold (2, 2) when the count is 4. The count of zero alone makes the point
    // outside.
    EXPECT_EQ(INPOLY(0, cx, cy, 2, 2), -1);
}

// The origin is 0 and the cells are 1 wide, so node (i, j) stands at x = i, y = j and the expected
// masks can be read straight from the polygon coordinates.
struct PolygonFile : ::testing::Test {
    Machine m{"{Space}"};
    Grest& g = *m.g;
    PolygonFile() {
        g.grid.xorg = g.grid.yorg = 0.0f;
        g.grid.xcsize = g.grid.ycsize = 1.0f;
        g.grid.nx = g.grid.ny = 5;
        m.samples({{1, 1, 0}, {1, 2, 0}, {3, 3, 0}});
        // samples() sets the flag of each sample it places to 1, so the flags have to be cleared
        // after it. Otherwise a flag of 1 after a read would prove nothing.
        g.poly.flags.fill(0);
        MASKINIT(g);
    }
    // Open nodes as rows of '.', closed ones '#', y upward from the first row.
    std::string mask() const {
        // The first index of the mask runs along x and the second along y. With j in the outer
        // loop, each group ended by a slash is one row of equal y, lowest first.
        std::string s;
        for (int32_t j = 0; j < 5; ++j) {
            for (int32_t i = 0; i < 5; ++i)
                s += g.poly.mask[std::size_t(i)][std::size_t(j)] == 0 ? '.' : '#';
            s += '/';
        }
        return s;
    }
    // Turns the failure flag round, so true means that POLYREAD accepted the file.
    bool read(const std::string& text) {
        write_text(m.folder.file("P.POL"), text);
        bool failed = false;
        POLYREAD(g, m.folder.file("P.POL"), failed);
        return !failed;
    }
};

TEST_F(PolygonFile, AnIncludedAreaWithAHole) {
    // The first line is the number of polygons. Each polygon then starts with its code and vertex
    // count, followed by one x, y pair per line; blanks and commas both separate numbers. Here
    // code 0 opens the nodes inside and code 2 closes them again, so the order of the polygons
    // matters.
    ASSERT_TRUE(read("2\n0 4\n-0.5 -0.5\n2.5,-0.5\n2.5 4.5\n-0.5 4.5\n"
                     "2, 4\n0.5 1.5\n1.5 1.5\n1.5 2.5\n0.5 2.5\n"));
    // The area from -0.5 to 2.5 opens columns 0 to 2. The hole from 0.5 to 1.5 in x and 1.5 to 2.5
    // in y holds only node (1, 2), which gives the third row its closed second place.
    EXPECT_EQ(mask(), "...##/...##/.#.##/...##/...##/");
    EXPECT_EQ(g.poly.flags[0], 1); // inside the area
    EXPECT_EQ(g.poly.flags[1], 0); // in the hole
    EXPECT_EQ(g.poly.flags[2], 0); // outside
}

TEST_F(PolygonFile, TheOutsideToggledOpensAllButThePolygon) {
    // With code 3 the polygon covers columns 3 and 4 over the full height, and the nodes outside
    // it, columns 0 to 2, are the ones opened.
    ASSERT_TRUE(read("1\n3 4\n2.5 -1\n4.5 -1\n4.5 5\n2.5 5\n"));
    EXPECT_EQ(mask(), "...##/...##/...##/...##/...##/");
    EXPECT_EQ(g.poly.flags[0], 1);
    EXPECT_EQ(g.poly.flags[2], 0);
}

TEST_F(PolygonFile, TooManyVerticesStopsAfterTheEarlierPolygons) {
    std::string text = "2\n0 4\n-1 -1\n0.5 -1\n0.5 5\n-1 5\n1 101\n";
    for (int k = 0; k < 101; ++k)
        text += "0 0\n";
    // All 101 vertex lines are present, so the count itself is refused and not an early end of the
    // file. The first polygon has by then opened column 0, and the failure does not undo that: a
    // caller is left with a partly built mask.
    EXPECT_FALSE(read(text));
    EXPECT_EQ(mask(), ".####/.####/.####/.####/.####/");
    EXPECT_FALSE(read("1\n0 4\n0 0\n")); // a file that ends early
    bool failed = false;
    POLYREAD(g, m.folder.file("NONE.POL"), failed);
    EXPECT_TRUE(failed);
}

// Equal neighbours become a repeat count, two columns wide, over the slot and its 1X. The last
// slot is kept out of the run so that no 1X trails: four F11.3 give 3 grouped and 1 alone, and a
// closing pair of G16.7 is written out singly.
TEST(FmtBuild, RunsOfEqualSlotsAreGroupedAndTheLastStandsAlone) {
    const struct {
        std::vector<const char*> slots;
        const char* expected;
    } cases[] = {
        {{"F10.3", "F10.3", "G16.7", "G16.7"}, "( 2(F10.3,1X),G16.7,1X,G16.7)"},
        {{"F11.3", "F11.3", "F11.3", "F11.3"}, "( 3(F11.3,1X),F11.3)"},
        {{"F9.2", "G16.7", "G16.7", "G16.7"}, "(F9.2,1X, 2(G16.7,1X),G16.7)"},
        {{"F9.2", "F9.2", "E14.7", "E14.7", "G16.7", "G16.7"},
         "( 2(F9.2,1X), 2(E14.7,1X),G16.7,1X,G16.7)"},
        {{"F9.2", "G16.7", "E14.7", "E14.7"}, "(F9.2,1X,G16.7,1X,E14.7,1X,E14.7)"},
    };
    for (const auto& c : cases) {
        std::vector<Slot> slots(c.slots.begin(), c.slots.end());
        std::string format;
        FMTBUILD(int32_t(slots.size()), slots.data(), format);
        EXPECT_EQ(format, c.expected);
    }
    // Twenty-two distinct wide slots need more than 200 characters; none is cut.
    std::vector<Slot> wide;
    // Neighbouring widths differ, so nothing is grouped and each slot writes its own G, 22 in all.
    // The last, k = 21, gives G11.3, the ending checked below.
    for (int k = 0; k < 22; ++k)
        wide.emplace_back("G1" + std::to_string(k % 10) + ".3");
    std::string format;
    FMTBUILD(22, wide.data(), format);
    EXPECT_EQ(format.substr(format.size() - 7), ",G11.3)");
    EXPECT_EQ(std::count(format.begin(), format.end(), 'G'), 22);
}

TEST(WidenFormat, OneColumnMoreOrAnExponentForm) {
    const struct {
        const char *in, *out;
    } cases[] = {{"G15.7", "G16.7"}, {"F8.2", "F9.2"}, {"F9.2", "F10.2"},
                 {"", "E14.7"},      {"XYZ", "E14.7"}, {"Q12.3", "E14.7"}};
    // The width grows by one and the decimals stay, also when the width gains a digit (F9.2 to
    // F10.2). Blank or unknown forms become E14.7; Q12.3 shows that a good width does not save an
    // unknown letter.
    for (const auto& c : cases)
        EXPECT_EQ(widen_format(VarName(c.in)).str(), Slot(c.out).str()) << c.in;
}

// Two entries are prepared, on columns 3 and 4, but the count of 1 leaves the second out until a
// test raises it. Column 4 has a blank format, which leads to the E14.7 fallback.
struct GridFile : ::testing::Test {
    Machine m;
    Grest& g = *m.g;
    GridFile() {
        Data& d = g.data;
        d.nvar = 4;
        const char* names[4] = {"EASTING", "NORTHING", "LEAD", "ZINC"};
        const char* units[4] = {"m", "m", "ppm", "ppm"};
        const char* formats[4] = {"F10.3", "F10.3", "F10.3", ""};
        for (int k = 0; k < 4; ++k) {
            d.names[std::size_t(k)] = names[k];
            d.units[std::size_t(k)] = units[k];
            d.formats[std::size_t(k)] = formats[k];
        }
        g.defs.datafile = "SMALL.DAT";
        g.list.ne = 1;
        g.list.e[0].column = 3;
        g.list.e[1].column = 4;
    }
    // Also fills the formats that record() takes, so it has to be called first with the same
    // object.
    std::string header(GridFormats& f) {
        std::ostringstream out;
        EXPECT_TRUE(write_grid_header(g, out, f));
        return out.str();
    }
    std::string record(const GridFormats& f, float x, float y) {
        std::ostringstream out;
        EXPECT_TRUE(write_grid_record(g, out, f, x, y));
        return out.str();
    }
};

TEST_F(GridFile, OneEntryWithTheFormatsOfTheDataFile) {
    GridFormats f;
    // The 4 counts two coordinates, one estimate and its deviation. Name, unit and format take ten
    // columns each, and F10.3 appears widened to F11.3.
    EXPECT_EQ(header(f), "Kriging estimates produced from data file SMALL.DAT     \n"
                         "  4\n"
                         "EASTING   m         F11.3     \n"
                         "NORTHING  m         F11.3     \n"
                         "*LEAD     ppm       F11.3     \n"
                         "KSDLEAD             F11.3     \n");
    g.run.est[0] = 3.5f;
    g.run.ksd[0] = 0.25f;
    EXPECT_EQ(record(f, 1.0f, 2.0f), "      1.000       2.000       3.500       0.250\n");
    // A node without an estimate: every estimate and deviation as G14.7.
    g.run.est[0] = MISSING;
    EXPECT_EQ(record(f, 1.0f, 2.0f), "      1.000       2.000  0.1000000E+32  0.2500000    \n");
    // A value too wide for its column is not written as asterisks.
    g.run.est[0] = 123456789.0f;
    // 123456789.000 needs 13 characters and the column has 11. Only this value changes form; the
    // deviation beside it stays 0.250, unlike in the missing case above, where both switch.
    EXPECT_EQ(record(f, 1.0f, 2.0f), "      1.000       2.000  0.1234568E+09       0.250\n");
}

TEST_F(GridFile, ASecondEntryShowsItsOwnFormat) {
    g.list.ne = 2;
    g.data.names[3] = "ZINCOXIDES";
    GridFormats f;
    const std::string h = header(f);
    // The name field holds ten characters including the prefix, so the asterisk costs ZINCOXIDES
    // its last letter and KSD costs it three. The unit then follows without a blank.
    EXPECT_NE(h.find("*ZINCOXIDEppm       E14.7     \n"), std::string::npos) << h;
    EXPECT_NE(h.find("KSDZINCOXI          E14.7     \n"), std::string::npos) << h;
    g.run.est = {3.5f, 3.5f};
    g.run.ksd = {0.25f, 0.25f};
    EXPECT_EQ(record(f, 1.0f, 2.0f),
              "      1.000       2.000       3.500       0.250  0.3500000E+01  0.2500000E+00\n");
    // The stored formats stay as the reader left them, so a second run writes the same.
    EXPECT_EQ(g.data.formats[0].str(), VarName("F10.3").str());
    GridFormats again;
    EXPECT_EQ(header(again), h);
}

// Two entries with full models, saved and read back.
struct ParameterFile : ::testing::Test {
    Machine m{"{Space}"}; // the key that leaves a write error's message
    Grest& g = *m.g;
    std::string path = m.folder.file("SET.GPF");
    ParameterFile() {
        g.defs.datafile = "SMALL.DAT";
        g.outfile = "SMALL.grd";
        g.polyfile = "AREA.POL";
        g.title = "SMALL.grd - kriged estimates";
        g.grid = {1, 2, 10.0f, 20.0f, 5.0f, 2.5f, 7, 9};
        g.search.rmajor = 30.0f;
        g.search.rminor = 15.0f;
        g.search.angle = 45.0f;
        g.search.euclid = false;
        g.search.sectors = 4;
        g.search.minpts = 3;
        g.search.maxper = 2;
        g.search.maxempty = 1;
        g.sys.ktype = SIMPLE;
        g.sys.point = false;
        g.sys.nblock = 4;
        // model() sets the working and the shown values of the first structure only. The second
        // structure needs both sets filled here, because the file is written from the shown ones.
        Entry& a = m.model(1, 1, 2.0f, 40.0f, 0.5f);
        a.gmean = 3.25f;
        a.reserved = 77;
        a.type[1] = 4;
        a.c[1] = a.cshown[1] = 1.0f;
        a.rmajor[1] = a.rmajorshown[1] = 8.0f;
        a.rminor[1] = a.rminorshown[1] = 4.0f;
        a.angle[1] = 30.0f;
        m.model(2, 3, 1.5f, 12.0f);
    }
};

TEST_F(ParameterFile, LayoutAndRoundTrip) {
    // A run has stretched entry 1's Linear structure: the file keeps the values as entered.
    g.list.e[0].c[1] = 41.0f;
    g.list.e[0].rminor[1] = 164.0f;
    bool failed = true;
    GPFWRITE(g, path, failed);
    ASSERT_FALSE(failed);
    const std::vector<uint8_t> bytes = read_bytes(path);
    ASSERT_EQ(bytes.size(), 429u);
    EXPECT_EQ(bytes[0], 0x4B);
    EXPECT_EQ(bytes[1], 13);
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 11), "GREST");
    EXPECT_EQ(bytes[428], 0x82);
    // Record 6: kriging type 0 and block code 3 (Block 4x4).
    const std::size_t r6 = 1 + 15 + 44 + 72 + 34 + 34;
    EXPECT_EQ(bytes[r6], 8);
    EXPECT_EQ(bytes[r6 + 1], 0);
    EXPECT_EQ(bytes[r6 + 5], 3);

    auto fresh = std::make_unique<Grest>();
    fresh->form = grest_form();
    GPFREAD(*fresh, path, failed);
    ASSERT_FALSE(failed);
    const Grest& r = *fresh;
    EXPECT_EQ(r.defs.datafile, g.defs.datafile);
    EXPECT_EQ(r.polyfile, g.polyfile);
    EXPECT_EQ(r.title, g.title);
    EXPECT_EQ(r.grid.nx, 7);
    EXPECT_FLOAT_EQ(r.grid.ycsize, 2.5f);
    EXPECT_FALSE(r.search.euclid);
    EXPECT_EQ(r.search.sectors, 4);
    // The fixture never sets this one: 8 is 4 sectors times 2 samples in each.
    EXPECT_EQ(r.search.maxall, 8);
    EXPECT_EQ(r.sys.ktype, SIMPLE);
    EXPECT_EQ(r.sys.nblock, 4);
    EXPECT_FALSE(r.sys.point);
    ASSERT_EQ(r.list.ne, 2);
    EXPECT_EQ(r.list.cur, 1);
    const Entry& a = r.list.e[0];
    EXPECT_EQ(a.reserved, 77);
    EXPECT_FLOAT_EQ(a.gmean, 3.25f);
    EXPECT_EQ(a.type[1], 4);
    EXPECT_FLOAT_EQ(a.c[1], 1.0f); // the working model is the entered one again
    EXPECT_FLOAT_EQ(a.rminor[1], 4.0f);
    EXPECT_FLOAT_EQ(a.rminorshown[1], 4.0f);
    EXPECT_FLOAT_EQ(a.angle[1], 30.0f);
    EXPECT_EQ(r.list.e[1].type[0], 3);
    EXPECT_EQ(r.list.e[1].column, 4);

    // A point set-up has block code 0.
    g.sys.point = true;
    g.sys.nblock = 1;
    GPFWRITE(g, path, failed);
    EXPECT_EQ(read_bytes(path)[r6 + 5], 0);
}

TEST_F(ParameterFile, RefusedFilesLeaveTheStorageAlone) {
    bool failed = true;
    GPFWRITE(g, path, failed);
    const std::vector<uint8_t> good = read_bytes(path);
    const auto refused = [&](std::vector<uint8_t> bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        auto fresh = std::make_unique<Grest>();
        bool f = false;
        GPFREAD(*fresh, path, f);
        // The entry count stands in record 7, after the grid in record 4. A grid still at zero
        // shows that values read before the refusal were not left in the state.
        return f && fresh->list.ne == 0 && fresh->grid.nx == 0;
    };
    for (std::size_t at = 2; at <= 14; ++at) { // every byte of the marker
        std::vector<uint8_t> bad = good;
        // Flipping one bit guarantees a changed byte. In the letters it only switches the case, so
        // a marker in lower case is refused as well.
        bad[at] ^= 0x20;
        EXPECT_TRUE(refused(bad)) << at;
    }
    std::vector<uint8_t> eleven = good; // eleven entries
    const std::size_t r7 = 1 + 15 + 44 + 72 + 34 + 34 + 10;
    // Skips the length byte and replaces the low byte of the count, turning 2 into 11.
    eleven[r7 + 1] = 11;
    EXPECT_TRUE(refused(eleven));
    std::vector<uint8_t> wide = good; // a grid wider than the mask
    const std::size_t r4 = 1 + 15 + 44 + 72;
    wide[r4 + 1 + 12] = 101;
    EXPECT_TRUE(refused(wide));
    // 300 of the 429 bytes reach past the start of record 7 at 210, so the file breaks off after
    // its entry count.
    EXPECT_TRUE(refused({good.begin(), good.begin() + 300})); // short
    auto fresh = std::make_unique<Grest>();
    GPFREAD(*fresh, m.folder.file("NONE.GPF"), failed);
    EXPECT_TRUE(failed);
}

TEST_F(ParameterFile, AFailedWriteIsReported) {
    bool failed = false;
    GPFWRITE(g, m.folder.file("no/such/folder/SET.GPF"), failed);
    EXPECT_TRUE(failed);
}

} // namespace
} // namespace sorvan::grest
