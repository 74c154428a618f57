// The plot-command table's symbol, colour and axis lines, and the graph parameter file written,
// read back and refused.
#include "harness.h"

#include "engine/values.h"
#include "programs/curvana/reader.h"
#include "programs/curvana/vpf.h"
#include "programs/markmap/common.h"

#include <iterator>

namespace sorvan::curvana::testing {
namespace {

using markmap::CHOICEOF;

std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string field(Curvana& c, const char* name) {
    std::string s;
    engine::GETTEXT(c.form, name, s);
    return s;
}

TEST(CurveCodes, SymbolsAndColoursByTheirCodes) {
    for (int32_t type = 0; type <= 6; ++type) {
        FixedText<6> code;
        SYMCODE(type, code);
        int32_t back = -1;
        SYMTYPE(code.view(), back);
        EXPECT_EQ(back, type) << code.view();
    }
    FixedText<6> code;
    SYMCODE(5, code);
    EXPECT_EQ(code, "'032B'");
    int32_t kept = 3;
    SYMTYPE("'0445'", kept);
    EXPECT_EQ(kept, 3);

    struct Case {
        const char* text;
        int32_t index;
        const char* name;
    };
    for (const Case& k : {Case{"'BLACK')", 0, "'BLACK'"}, Case{"'BLUE')", 1, "'BLUE'"},
                          Case{"'BROWN')", 5, "'BROWN'"}, Case{"'RED')", 2, "'RED'"},
                          Case{"'YELLOW')", 3, "'YELLOW'"}, Case{"'PINK')", 4, "'GREEN'"},
                          Case{"", 4, "'GREEN'"}}) {
        FixedText<8> name;
        int32_t index = -1;
        COLORCODE(k.text, name, index);
        EXPECT_EQ(index, k.index) << k.text;
        EXPECT_EQ(name, k.name) << k.text;
    }
}

TEST_F(CurvanaTest, AxisGroupFromTheGraphOptions) {
    engine::PUTREAL(c->form, "MIN X", 1.5f, 3);
    engine::PUTREAL(c->form, "MAX Y", -2.0f, 3);
    engine::SETLIST(c->form, "TIC TYP X", 0);
    engine::PUTTEXT(c->form, "TIC BAS Y", "       2.5");
    engine::SETLIST(c->form, "TIC LAB Y", 3);
    engine::SETLIST(c->form, "SCALE X", 1);
    CURVANAAXES(*c, 'X');
    CURVANAAXES(*c, 'Y');
    const auto& x = c->table.axis[0];
    const auto& y = c->table.axis[1];
    EXPECT_EQ(x[0], "F ('X/MINIMUM.',        1.500)");
    EXPECT_EQ(x[2], "F ('AXIS/BOTTOM/MAJOR/TYPE.',0.)");
    EXPECT_EQ(x[3], "F ('AXIS/BOTTOM/MAJOR/BASE.',1.E36)");
    EXPECT_EQ(x[7], "I ('X/LOGARITHMIC.',1)");
    EXPECT_EQ(y[1], "F ('Y/MAXIMUM.',       -2.000)");
    EXPECT_EQ(y[3], "F ('AXIS/LEFT/MAJOR/BASE.',2.5)");
    EXPECT_EQ(y[4], "F ('AXIS/LEFT/NUMERIC/TYPE.',2.)");
    EXPECT_EQ(y[7], "I ('Y/LOGARITHMIC.',0)");
    EXPECT_FLOAT_EQ(c->window.xmin, 1.5f);
    EXPECT_FLOAT_EQ(c->window.ymax, -2.0f);
}

// Two curves from rows 1 and 2, line type 3 and symbol 5 in row 1, a ten-letter title.
class GraphFile : public CurvanaTest {
  protected:
    void SetUp() override {
        CurvanaTest::SetUp();
        data_file("G.DAT", {"DEPTH", "GRADE", "WASTE"}, {{1, 2, 5}, {2, 4, 4}, {3, 6, 3}});
        c->data.ncurves = 1; // as a data file named on the screen
        bool error = true;
        CURVANAHEAD(*c, 1, error);
        ASSERT_FALSE(error);
        engine::SETLIST(c->form, "Y VAR C2", 3);
        CURVANADATA(*c, 1);
        ASSERT_EQ(c->data.ncurves, 2);
        engine::SETLIST(c->form, "LTYPE C1", 3);
        engine::SETLIST(c->form, "STYPE C1", 5);
        engine::SETLIST(c->form, "COLOR C2", 5);
        engine::SETLIST(c->form, "AXES", 2);
        engine::SETLIST(c->form, "LEGEND", 1);
        engine::SETLIST(c->form, "REGRESS", 1);
        engine::PUTTEXT(c->form, "TITLE", "TENLETTERS");
        engine::PUTTEXT(c->form, "DATA FILE", "G.DAT");
        engine::PUTTEXT(c->form, "OPARAMETER", "G.vpf");
        VPFWRITE(*c);
    }
    // A second curvana reads the file back.
    void read_back(bool& error) {
        c = std::make_unique<Curvana>();
        c->form = curvana_form();
        CURVANATAB(*c);
        std::fstream file((dir() / "G.vpf").string(), std::ios::in | std::ios::binary);
        VPFREAD(*c, file, error);
    }
};

TEST_F(GraphFile, RecordsAndTheirWidths) {
    const auto lines = lines_of(dir() / "G.vpf");
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], VPF_MARKER);
    EXPECT_EQ(lines[1], std::string(18, ' ') + "G.vpf" + std::string(13, ' ') + "G.DAT" +
                            std::string(13, ' ') + "Metacode.met" + std::string(6, ' '));
    EXPECT_EQ(lines[2], "DEPTH     ");
    EXPECT_EQ(lines[3], "2");
    EXPECT_EQ(lines[4], fortio::pad("GRADE", 35));
    EXPECT_EQ(lines[5].substr(0, 29), "I ('DASH/ADDRESS.',LINARR(3))");
    EXPECT_EQ(lines[8].substr(0, 32), "S (XARRAY,YARRAY,'032B',1,0,0,0)");
    EXPECT_EQ(lines[9], fortio::pad("O ('COLOR','BLACK')", 35));
    EXPECT_EQ(lines[10], fortio::pad("WASTE", 35));
    EXPECT_EQ(lines[15], fortio::pad("O ('COLOR','BROWN')", 35));
    EXPECT_EQ(lines[16], fortio::pad("I ('BACKGROUND.',2)", 25));
    EXPECT_EQ(lines[17], fortio::pad("F ('X/MINIMUM.',        1.000)", 50));
    EXPECT_EQ(lines[26], fortio::pad("F ('Y/MAXIMUM.',        6.000)", 50));
    EXPECT_EQ(lines[33], fortio::pad("I ('LINE/MAXIMUM.',60)", 25));
    EXPECT_EQ(lines[35], fortio::pad("C ('LABEL/NAME.','T')", 60));
    const std::string title = "C ('LINE/TE.','TENLETTERS \x01')";
    EXPECT_EQ(title.size(), 29u);
    EXPECT_EQ(lines[37], fortio::pad(title, 60));
    EXPECT_EQ(lines[47], fortio::pad("C ('LABEL/NAME.','L')", 60));
    EXPECT_EQ(lines[50], "Right ");
    EXPECT_EQ(lines[51], "Yes");
}

TEST_F(GraphFile, ReadBackRestoresTheFieldsAndFillsTheMissingCurves) {
    bool error = true;
    read_back(error);
    ASSERT_FALSE(error);
    Curvana& r = *c;
    EXPECT_EQ(r.data.ncurves, 2);
    EXPECT_EQ(r.defs.datafile, "G.DAT");
    EXPECT_EQ(r.saved_x, "DEPTH");
    EXPECT_EQ(r.oparameter, "G.vpf");
    EXPECT_EQ(field(r, "DATA FILE"), fortio::pad("G.DAT", 14));
    EXPECT_EQ(CHOICEOF(r.form, "LTYPE C1"), 3);
    EXPECT_EQ(CHOICEOF(r.form, "STYPE C1"), 5);
    EXPECT_EQ(CHOICEOF(r.form, "COLOR C2"), 5);
    for (int32_t n = 3; n <= MAXCURVES; ++n) {
        EXPECT_EQ(CHOICEOF(r.form, row_field("Y VAR C", n)), 0);
        EXPECT_EQ(CHOICEOF(r.form, row_field("LTYPE C", n)), 0);
        for (int32_t kind = 0; kind < CURVE_KINDS; ++kind)
            EXPECT_EQ(r.table.curve[kind][n - 1], r.table.curve[kind][0]);
    }
    EXPECT_EQ(field(r, "TITLE"), fortio::pad("TENLETTERS", 60));
    EXPECT_EQ(field(r, "MIN X"), "        1.000");
    EXPECT_EQ(field(r, "TIC BAS X"), "   Auto   ");
    EXPECT_EQ(CHOICEOF(r.form, "TIC TYP Y"), 4);
    EXPECT_EQ(CHOICEOF(r.form, "AXES"), 2);
    EXPECT_EQ(CHOICEOF(r.form, "LEGEND"), 1);
    EXPECT_EQ(CHOICEOF(r.form, "REGRESS"), 1);
}

TEST_F(GraphFile, WrittenAgainAfterReadingItIsTheSameFile) {
    const std::string first = contents(dir() / "G.vpf");
    bool error = true;
    read_back(error);
    ASSERT_FALSE(error);
    CURVANAHEAD(*c, 0, error);
    ASSERT_FALSE(error);
    CURVANADATA(*c, 0);
    VPFWRITE(*c);
    EXPECT_EQ(contents(dir() / "G.vpf"), first);
}

TEST_F(GraphFile, LongTitleComesBackAsFarAsTheRecordHoldsIt) {
    const std::string title = "A title of fifty characters that runs on and on...";
    ASSERT_EQ(title.size(), 50u);
    engine::PUTTEXT(c->form, "TITLE", title);
    VPFWRITE(*c);
    bool error = true;
    read_back(error);
    ASSERT_FALSE(error);
    EXPECT_EQ(fortio::trim(field(*c, "TITLE")), fortio::trim(title.substr(0, 45)));
}

TEST_F(CurvanaTest, RefusedFilesShowTheBoxAndBlankTheName) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string marker(VPF_MARKER);
    for (const Case& k :
         {Case{"another program's file", "\x01\x02\x01 ISOLYN  \x01\x02\x01\n"},
          Case{"no data file named", marker + "\nP.vpf\nX\n0\n"},
          Case{"more curves than the table holds",
               marker + "\n" + std::string(36, ' ') + "G.DAT\nX\n9\n"},
          Case{"a file that ends early", marker + "\n" + std::string(36, ' ') + "G.DAT\nX\n1\n"}}) {
        begin("{Enter}");
        std::ofstream(dir() / "P.vpf") << k.text;
        engine::PUTTEXT(c->form, "PARAMETER", "P.vpf");
        std::fstream file((dir() / "P.vpf").string(), std::ios::in | std::ios::binary);
        bool error = false;
        VPFREAD(*c, file, error);
        EXPECT_TRUE(error) << k.what;
        EXPECT_EQ(fortio::trim(field(*c, "PARAMETER")), "") << k.what;
        EXPECT_LE(c->data.ncurves, MAXCURVES) << k.what;
        EXPECT_FALSE(file.is_open()) << k.what;
    }
}

} // namespace
} // namespace sorvan::curvana::testing
