// The contour parameter file: its byte layout, a set saved and read back, and the files and
// states it refuses.
#include "harness.h"
#include "programs/isolyn/gridfile.h"
#include "programs/isolyn/levels.h"
#include "programs/isolyn/parfile.h"

#include "engine/values.h"
#include "fortio/binary.h"

namespace sorvan::isolyn {
namespace {

using testing::dump_row;
using testing::grid_file;
using testing::Program;

// Saves contour settings with IPFWRITE, checks the bytes, and reads them back with IPFREAD, along
// with files and states that must be refused. A test usually prepares one Program with ready,
// saves from it, and loads into a second one. Each Program has its own folder, so the parameter
// file and the data file it names must be copied across by hand. The grid below is three columns
// by two rows with values from 0 to 15, which gives the 16 levels that the offsets and counts rely
// on.
const std::string GRID =
    grid_file({"0 0 0", "10 0 5", "0 10 5", "10 10 10", "20 0 10", "20 10 15"});

// A program with the grid of G.DAT built and its defaults taken.
void ready(Program& p) {
    p.folder.write("G.DAT", GRID);
    p.s->defs.datafile = "G.DAT";
    bool failed = true;
    GRIDHEAD(*p.s, failed);
    GRIDBUILD(*p.s, failed);
    ASSERT_FALSE(failed);
    // The defaults come from the built grid, so this has to follow GRIDBUILD. A failed assertion
    // above would skip it but not end the calling test.
    ISOLYNAUTO(*p.s);
}

bool save(Program& p, const char* name) {
    p.s->oparfile = name;
    bool failed = true;
    IPFWRITE(*p.s, failed);
    return !failed;
}

bool load(Program& p, const char* name) {
    p.s->iparfile = name;
    bool failed = true;
    IPFREAD(*p.s, failed);
    return !failed;
}

std::string text_of(Program& p, const char* name) {
    // Reads the chosen item of a list field; plain text fields are read with GETTEXT instead.
    int32_t k = 0;
    std::string t;
    engine::GETITEM(p.s->form, name, k, t);
    return t;
}

TEST(Parfile, SavedSetReadsBackIntoEveryField) {
    Program w;
    ready(w);
    Settings& st = w.s->set;
    st.tension = 40.0f; // out of range: read back as 2.5
    st.clabopt = 1;
    st.dashpat = "-- -- -- -- ";
    st.title[2] = "second subtitle";
    st.tsize[2] = 9;
    st.xaxis = 2;
    st.background = false;
    w.s->lv.label[0] = "typed label";
    const int32_t n = w.s->lv.count;
    ASSERT_EQ(n, 16); // 0 to 15 by 1
    ASSERT_TRUE(save(w, "P.IPF"));
    const std::string bytes = w.folder.read("P.IPF");
    // Each level adds 20 bytes to a fixed 594, so 16 levels give 914. Whatever follows the level
    // data shifts by the same 20 * n, as the offsets below show.
    ASSERT_EQ(bytes.size(), size_t(594 + 20 * n));
    EXPECT_EQ(bytes.substr(0, 14), std::string("\1\2\1\2ISOLYN\1\2\1\2"));
    EXPECT_EQ(bytes.substr(14, 14), "G.DAT         ");
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(fortio::load_i32(b + 62), n);
    EXPECT_EQ(fortio::load_f32(b + 66 + 4), w.s->lv.level[1]);
    EXPECT_EQ(bytes.substr(size_t(90 + 20 * n), 12), "-- -- -- -- ");
    // Titles take 60 bytes each, so title[2] starts 120 bytes into the block.
    EXPECT_EQ(bytes.substr(size_t(126 + 20 * n + 120), 15), "second subtitle");
    EXPECT_EQ(fortio::load_i32(b + 554 + 20 * n), 2);
    EXPECT_EQ(bytes[size_t(590 + 20 * n)], 0); // background off
    EXPECT_EQ(bytes[size_t(586 + 20 * n)], 0); // cell flag off

    Program r(R"(" ")");
    // Loading builds the grid again from the data file, so the reader needs its own copy.
    r.folder.write("G.DAT", GRID);
    r.folder.write("P.IPF", bytes);
    ASSERT_TRUE(load(r, "P.IPF"));
    const Isolyn& s = *r.s;
    EXPECT_EQ(s.grid.nx, 3);
    EXPECT_EQ(s.lv.count, n);
    EXPECT_EQ(s.lv.level[1], w.s->lv.level[1]);
    EXPECT_EQ(s.lv.label[0].trimmed(), "0.0"); // texts are made again from the levels
    EXPECT_FLOAT_EQ(s.set.tension, 2.5f);
    // The dash form is worked out again from the pattern that was read.
    EXPECT_EQ(s.set.dashform.str(), "$$'$$'$$'$$'");
    EXPECT_EQ(s.set.title[2].trimmed(), "second subtitle");
    EXPECT_FALSE(s.set.background);
    // From here on the form is checked as well as the state, since loading has to refresh what the
    // screens show.
    EXPECT_EQ(text_of(r, "CLABOPT"), "On ");
    EXPECT_EQ(text_of(r, "SUBTSIZE2"), " 9");
    EXPECT_EQ(text_of(r, "XAXISTYPE"), "Half");
    EXPECT_EQ(text_of(r, "BACKFLAG"), "No Annotation       ");
    std::string t;
    engine::GETTEXT(r.s->form, "SPLINETENS", t);
    EXPECT_EQ(t, " 2.5");
    engine::GETTEXT(r.s->form, "CLABEL2", t);
    EXPECT_EQ(t.substr(0, 4), "1.0 ");
}

TEST(Parfile, IncompleteSetIsNotSaved) {
    Program p;
    p.folder.write("G.DAT", GRID);
    p.s->defs.datafile = "G.DAT";
    // Naming a data file is not enough: no grid has been built from it, so the save is refused and
    // no file is created.
    EXPECT_FALSE(save(p, "P.IPF"));
    EXPECT_FALSE(p.folder.has("P.IPF"));
    EXPECT_EQ(testing::screen_text(11, 3, 33), "The choice of parameters is not  ");
}

TEST(Parfile, ExistingFileIsReplacedOnlyWhenConfirmed) {
    // Each save over the existing file takes one answer, so the first is declined and the second
    // accepted.
    Program p("\"n\" \"y\"");
    ready(p);
    p.folder.write("P.IPF", "old");
    EXPECT_FALSE(save(p, "P.IPF"));
    EXPECT_EQ(p.folder.read("P.IPF"), "old");
    EXPECT_TRUE(save(p, "P.IPF"));
    EXPECT_EQ(p.folder.read("P.IPF").size(), size_t(594 + 20 * p.s->lv.count));
}

TEST(Parfile, RefusedFilesChangeNothing) {
    Program w;
    ready(w);
    ASSERT_TRUE(save(w, "P.IPF"));
    std::string good = w.folder.read("P.IPF");
    std::string other = good;
    // Byte 4 is the first letter of ISOLYN in the opening mark.
    other[4] = 'X';
    // 300 bytes cover the header and the count of 16 but end inside the level data, which would
    // run to byte 386.
    std::string zero = good, seventeen = good, cut = good.substr(0, 300);
    // The count of 16 fits in the low byte at offset 62, so changing that one byte makes it 0 or
    // 17, either side of the accepted range.
    zero[62] = 0;
    seventeen[62] = 17;
    const std::pair<std::string, const char*> cases[] = {
        {other, "Invalid ISOLYN Parameter file - (press any key)"},
        {zero, "ERROR reading parameter file - (press any key)"},
        {seventeen, "ERROR reading parameter file - (press any key)"},
        {cut, "ERROR reading parameter file - (press any key)"},
    };
    for (const auto& [bytes, message] : cases) {
        Program r("{dump msg} \" \"");
        r.folder.write("P.IPF", bytes);
        // Planted values show that a refused file is turned down before anything is stored,
        // including the data file name near its start.
        r.s->set.title[0] = "kept";
        r.s->lv.count = 2;
        EXPECT_FALSE(load(r, "P.IPF"));
        EXPECT_NE(dump_row(r.folder, "msg", 20).find(message), std::string::npos) << message;
        EXPECT_EQ(r.s->set.title[0].trimmed(), "kept");
        EXPECT_EQ(r.s->lv.count, 2);
        EXPECT_EQ(r.s->defs.datafile.trimmed(), "");
    }
    Program missing("{dump msg} \" \"");
    EXPECT_FALSE(load(missing, "NONE.IPF"));
    EXPECT_NE(dump_row(missing.folder, "msg", 20).find("No such Parameter file exists"),
              std::string::npos);
}

TEST(Parfile, SetWhoseDataFileIsGoneLosesTheName) {
    Program w;
    ready(w);
    ASSERT_TRUE(save(w, "P.IPF"));
    Program r("{dump first} \" \" {dump second} \" \"");
    // Only the parameter file is copied, so the data file it names cannot be found. The message
    // appears twice and each showing takes a key, after which the stored name is blanked.
    r.folder.write("P.IPF", w.folder.read("P.IPF"));
    EXPECT_FALSE(load(r, "P.IPF"));
    EXPECT_NE(dump_row(r.folder, "first", 20).find("Data File G.DAT          not found"),
              std::string::npos);
    EXPECT_NE(dump_row(r.folder, "second", 20).find("Data File G.DAT          not found"),
              std::string::npos);
    EXPECT_TRUE(r.s->defs.datafile.blank());
    EXPECT_EQ(r.s->grid.nx, 0);
}

} // namespace
} // namespace sorvan::isolyn
