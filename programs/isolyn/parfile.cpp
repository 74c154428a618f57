// The contour parameter file: a raw little-endian layout of the whole plot set.
#include "parfile.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/binary.h"
#include "fortio/format.h"
#include "gridfile.h"
#include "levels.h"
#include "platform/pc.h"
#include "ui.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace sorvan::isolyn {
namespace {

// IPFBYTES puts these 14 bytes first and IPFREAD turns away a file that does not begin with them,
// so changing one makes the parameter files already saved unreadable.
constexpr uint8_t MARKER[14] = {1, 2, 1, 2, 'I', 'S', 'O', 'L', 'Y', 'N', 1, 2, 1, 2};

void logical(fortio::ByteWriter& w, bool v) {
    w.i32(v ? 1 : 0);
}

// Takes all four bytes so that the next item starts at the right place, but only the first, the
// lowest of the integer, decides the value.
bool logical(fortio::ByteReader& r, bool& v) {
    uint8_t b[4];
    for (uint8_t& x : b)
        if (!r.u8(x)) return false;
    v = b[0] != 0;
    return true;
}

// N comes from the type of the field, while IPFBYTES spells its widths out as numbers. The two
// must agree, since one byte of difference shifts everything read after it.
template <size_t N> bool text(fortio::ByteReader& r, FixedText<N>& t) {
    std::string s;
    if (!r.text(N, s)) return false;
    t.assign(s);
    return true;
}

// What the file holds beyond the level list and the settings.
struct Loaded {
    FixedText<14> datafile, metafile;
    int32_t nvar = 0, ndata = 0, xvar = 0, yvar = 0, cvar = 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool cell = false;
    Levels lv;
    Settings set;
};

// Every item after the marker; false at a short file or a level count outside 1..16.
bool decode(fortio::ByteReader& r, Loaded& f) {
    Levels& lv = f.lv;
    Settings& st = f.set;
    // The order of reading is the layout of the file and has to match IPFBYTES item for item. The
    // || chain stops at the first item that cannot be read.
    if (!text(r, f.datafile) || !text(r, f.metafile) || !r.i32(f.nvar) || !r.i32(f.ndata) ||
        !r.i32(f.xvar) || !r.i32(f.yvar) || !r.i32(f.cvar) || !r.i32(lv.count))
        return false;
    // Must come before the loops: count is the number of elements they fill in level and label,
    // and a larger number from the file would run past the slots.
    if (lv.count < 1 || lv.count > MAXLEVELS) return false;
    for (int32_t k = 0; k < lv.count; ++k)
        if (!r.f32(lv.level[size_t(k)])) return false;
    for (int32_t k = 0; k < lv.count; ++k)
        if (!text(r, lv.label[size_t(k)])) return false;
    bool ok = r.f32(lv.first) && r.f32(lv.last) && r.f32(lv.inc) && r.i32(st.clabskip) &&
              r.i32(st.clabfrst) && r.f32(st.tension) && text(r, st.dashpat) &&
              r.f32(st.dashcutoff) && r.i32(st.ndashrep) && r.i32(st.clabopt) &&
              r.i32(st.anotflag) && r.i32(st.minmaxsiz) && r.i32(st.clabsize);
    for (auto& t : st.title)
        ok = ok && text(r, t);
    for (auto& z : st.tsize)
        ok = ok && r.i32(z);
    return ok && r.i32(st.mainjust) && r.i32(st.subtjust) && r.i32(st.nmajorx) &&
           r.i32(st.nmajory) && r.i32(st.nminorx) && r.i32(st.nminory) && text(r, st.xticfmt) &&
           text(r, st.yticfmt) && r.i32(st.xaxis) && r.i32(st.yaxis) && r.i32(st.xticsize) &&
           r.i32(st.yticsize) && r.f32(f.xmin) && r.f32(f.xmax) && r.f32(f.ymin) && r.f32(f.ymax) &&
           logical(r, f.cell) && logical(r, st.background);
}

std::string full(const Isolyn& s, FixedText<14> name, bool& exists) {
    std::string path;
    engine::FULLNAME(path, s.defs.prefix.view(), name, exists);
    return path;
}

void read_failed(std::string_view message) {
    BOX(11, 3,
        {" An error was encountered while  ", "  trying to read parameters from ",
         "  the specified file.  Check if  ", "  the file name is correct, and  ",
         "  if the file is available.      "},
        false);
    engine::SHOWMSG(20, 2, fortio::pad(message, 75));
}

// The data file of a loaded set could not be used: its name goes.
void drop_datafile(Isolyn& s, const std::string& message) {
    // The message arrives fully built, because the name it quotes is cleared in the next step.
    // read_failed then shows it again under the explanation box.
    engine::SHOWMSG(20, 2, message);
    engine::CLEARFIELD(s.form, "DATAFILE", s.defs.datafile);
    SHOWFIELD(s.form, "DATAFILE");
    read_failed(message);
}

// k counts from 0, so callers convert first: size 6 arrives as 5, justification -1 as 0. Only the
// form changes; the number held in Settings stays as it was read.
void toggle(Isolyn& s, const engine::FieldName& name, int32_t k) {
    const int32_t n = engine::FINDFIELD(s.form, name);
    // A value from the file beyond the list shows the list's first value.
    engine::SETLIST(s.form, name, n != 0 && k >= 0 && k < s.form.field(n).items ? k : 0);
}

} // namespace

// Builds the whole file in memory, so IPFWRITE can write it in one go. Each level adds 4 bytes for
// its value and 16 for its label: a set with 10 levels takes 594 + 200 = 794 bytes. A new item
// needs the same place in decode.
std::vector<uint8_t> IPFBYTES(const Isolyn& s) {
    const Grid& g = s.grid;
    const Levels& lv = s.lv;
    const Settings& st = s.set;
    fortio::ByteWriter w;
    w.raw(MARKER);
    w.text(s.defs.datafile.view(), 14);
    w.text(s.metafile.view(), 14);
    for (int32_t v : {g.nvar, g.ndata, g.xvar, g.yvar, g.cvar, lv.count})
        w.i32(v);
    for (int32_t k = 0; k < lv.count; ++k)
        w.f32(lv.level[size_t(k)]);
    for (int32_t k = 0; k < lv.count; ++k)
        w.text(lv.label[size_t(k)].view(), 16);
    w.f32(lv.first);
    w.f32(lv.last);
    w.f32(lv.inc);
    w.i32(st.clabskip);
    w.i32(st.clabfrst);
    w.f32(st.tension);
    w.text(st.dashpat.view(), 12);
    w.f32(st.dashcutoff);
    for (int32_t v : {st.ndashrep, st.clabopt, st.anotflag, st.minmaxsiz, st.clabsize})
        w.i32(v);
    for (const auto& t : st.title)
        w.text(t.view(), 60);
    for (int32_t z : st.tsize)
        w.i32(z);
    for (int32_t v : {st.mainjust, st.subtjust, st.nmajorx, st.nmajory, st.nminorx, st.nminory})
        w.i32(v);
    w.text(st.xticfmt.view(), 10);
    w.text(st.yticfmt.view(), 10);
    for (int32_t v : {st.xaxis, st.yaxis, st.xticsize, st.yticsize})
        w.i32(v);
    for (float v : {g.xmin, g.xmax, g.ymin, g.ymax})
        w.f32(v);
    logical(w, g.cell);
    logical(w, st.background);
    return w.bytes();
}

void IPFWRITE(Isolyn& s, bool& failed) {
    // Set first so that each early return, a declined overwrite included, reports failure; it is
    // cleared only after the file was closed without error.
    failed = true;
    const Grid& g = s.grid;
    bool data_exists = false;
    full(s, s.defs.datafile, data_exists);
    // The limits on the level count are the ones decode insists on, so a count that passes here is
    // accepted there. The data file must exist too, since IPFREAD looks for it and rebuilds the
    // grid from it.
    if (g.nx < 1 || g.nx > MAXGRID || g.ny < 1 || g.ny > MAXGRID || s.lv.count < 1 ||
        s.lv.count > MAXLEVELS || !data_exists) {
        BOX(11, 3,
            {"The choice of parameters is not  ", " complete.  All required choices ",
             " (file name, variables, etc. )   ", " must be specified before the    ",
             " parameters may be saved to a    ", " file ... (sorry, try again).    "},
            false);
        return;
    }
    bool exists = false;
    const std::string path = full(s, s.oparfile, exists);
    if (exists && !engine::ASKYESNO(20, 2, "File Exists, Overwrite? <Y/N> ")) return;
    const auto found = platform::find_file(path);
    std::ofstream out(exists && found ? *found : path, std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t> bytes = IPFBYTES(s);
    if (!out || !fortio::write_bytes(out, bytes)) return;
    // Closing writes out what the stream still buffers, so a full disk may show only now; the
    // state has to be tested again afterwards.
    out.close();
    if (!out) return;
    s.lv.prev_first = s.lv.first;
    s.lv.prev_last = s.lv.last;
    s.lv.prev_inc = s.lv.inc;
    failed = false;
}

void IPFREAD(Isolyn& s, bool& failed) {
    failed = true;
    bool exists = false;
    const std::string path = full(s, s.iparfile, exists);
    if (!exists) {
        read_failed("No such Parameter file exists - (press any key)");
        return;
    }
    const auto found = platform::find_file(path);
    std::ifstream in(found ? *found : path, std::ios::binary);
    if (!in) {
        read_failed("Error opening parameter file - (press any key)");
        return;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    in.close();
    // The length test comes first because equal would read past the end of a file shorter than the
    // 14 marker bytes.
    if (bytes.size() < sizeof MARKER ||
        !std::equal(MARKER, MARKER + sizeof MARKER, bytes.begin())) {
        read_failed("Invalid ISOLYN Parameter file - (press any key)");
        return;
    }
    fortio::ByteReader r(std::span<const uint8_t>(bytes).subspan(sizeof MARKER));
    // A damaged file changes nothing: the set is taken over only when all of it was read.
    Loaded f;
    // Levels and Settings have members the file does not carry, such as divisor and dashform;
    // starting from the current set lets them keep their values.
    f.lv = s.lv;
    f.set = s.set;
    if (!decode(r, f)) {
        read_failed("ERROR reading parameter file - (press any key)");
        return;
    }
    Grid& g = s.grid;
    // From here on the loaded set has replaced the current one. A data file that is missing or
    // gives no grid still ends in failed, but the settings taken over here stay.
    s.defs.datafile = f.datafile;
    s.metafile = f.metafile;
    g.nvar = f.nvar;
    g.ndata = f.ndata;
    g.xvar = f.xvar;
    g.yvar = f.yvar;
    g.cvar = f.cvar;
    g.xmin = f.xmin;
    g.xmax = f.xmax;
    g.ymin = f.ymin;
    g.ymax = f.ymax;
    g.cell = f.cell;
    s.lv = f.lv;
    s.set = f.set;

    const FixedText<14> name = s.defs.datafile;
    full(s, s.defs.datafile, exists);
    if (!exists) {
        drop_datafile(s, "Data File " + name.str() + " not found (press any key)");
        return;
    }
    engine::PUTTEXT(s.form, "DATAFILE", name.view());
    SHOWFIELD(s.form, "DATAFILE");
    bool bad = false;
    GRIDHEAD(s, bad);
    if (bad) {
        drop_datafile(s, "ERROR reading Data File " + name.str() + " (press any key)");
        return;
    }
    engine::PUTTEXT(s.form, "DATAFILE", name.view());
    GRIDBUILD(s, bad);
    if (bad) {
        // These three fields belong to main_screen, which is screen 2; while another screen is
        // showing they are left alone.
        for (const char* f : {"XVARIABLE", "YVARIABLE", "CVARIABLE"})
            if (s.form.current_screen == 2) engine::ERASEFIELD(s.form, f);
        drop_datafile(s, "ERROR building grid (press any key)");
        return;
    }
    IPFFIELDS(s);
    engine::SHOWMSG(20, 2, "Parameters have been read... (press any key to continue)");
    failed = false;
}

void IPFFIELDS(Isolyn& s) {
    engine::FormStorage& form = s.form;
    Settings& st = s.set;
    Levels& lv = s.lv;
    // dashform is not in the file, so it is derived from the pattern here, before ISOLYNPLOT hands
    // it to the contour drawer.
    st.dashform = DASHFORM(st.dashpat);
    engine::PUTTEXT(form, "FILEPREFIX", s.defs.prefix.view());
    engine::PUTTEXT(form, "METAFILE", s.metafile.view());
    engine::PUTTEXT(form, "MAINTITLE", st.title[0].view());
    // Lists count from 0, so sizes and styles stored from 1 lose one, while justifications stored
    // as -1, 0, 1 gain one: 0 becomes entry 1, Center.
    toggle(s, "MAINTSIZE", st.tsize[0] - 1);
    toggle(s, "MAINJUST", st.mainjust + 1);
    toggle(s, "SUBTJUST", st.subtjust + 1);
    for (int32_t n = 1; n <= 5; ++n) {
        engine::PUTTEXT(form, NUMBERED("SUBTITLE", n), st.title[size_t(n)].view());
        toggle(s, NUMBERED("SUBTSIZE", n), st.tsize[size_t(n)] - 1);
    }
    engine::PUTINT(form, "NMAJORXTIC", st.nmajorx);
    engine::PUTINT(form, "NMAJORYTIC", st.nmajory);
    engine::PUTINT(form, "NMINORXTIC", st.nminorx);
    engine::PUTINT(form, "NMINORYTIC", st.nminory);
    toggle(s, "XAXISTYPE", st.xaxis - 1);
    toggle(s, "YAXISTYPE", st.yaxis - 1);
    toggle(s, "XTICSIZE", st.xticsize - 1);
    toggle(s, "YTICSIZE", st.yticsize - 1);
    engine::PUTTEXT(form, "XTICFORMAT", st.xticfmt.view());
    engine::PUTTEXT(form, "YTICFORMAT", st.yticfmt.view());
    engine::PUTTEXT(form, "DASHPAT", st.dashpat.view());
    toggle(s, "NDASHREP", st.ndashrep - 1);
    engine::PUTREAL(form, "DASHCUTOFF", st.dashcutoff, 3);
    // The list puts the plotted background first, so true is entry 0. ANOTFLAG below starts at -1
    // instead: -1 is No Annotation, 0 is Plot Min/Max.
    toggle(s, "BACKFLAG", st.background ? 0 : 1);
    toggle(s, "CLABOPT", st.clabopt);
    toggle(s, "CLABFRST", st.clabfrst - 1);
    toggle(s, "CLABSKIP", st.clabskip - 1);
    toggle(s, "CLABSIZE", st.clabsize - 1);
    toggle(s, "ANOTFLAG", st.anotflag + 1);
    toggle(s, "MINMAXSIZ", st.minmaxsiz - 1);
    engine::PUTREAL(form, "STARTLEVEL", lv.first, 3);
    engine::PUTREAL(form, "LASTLEVEL", lv.last, 3);
    engine::PUTREAL(form, "INCLEVEL", lv.inc, 3);
    for (int32_t k = 1; k <= MAXLEVELS; ++k) {
        FixedText<16>& label = lv.label[size_t(k - 1)];
        // Rows past the count are emptied in the form and in the set, so labels of a longer
        // earlier set do not linger.
        if (k > lv.count) {
            engine::PUTTEXT(form, NUMBERED("CLEVEL", k), "");
            label = FixedText<16>();
        } else {
            // The label is made anew from the level and replaces the text held so far: level 2500
            // with divisor 100 comes out as 25.0 under F6.1. The CLEVEL field shows the undivided
            // level.
            label = LEVELTEXT(lv.level[size_t(k - 1)] / lv.divisor, "(F6.1)");
            engine::PUTREAL(form, NUMBERED("CLEVEL", k), lv.level[size_t(k - 1)], 3);
        }
        engine::PUTTEXT(form, NUMBERED("CLABEL", k), label.view());
    }
    // A tension out of range becomes 2.5 in the set itself, so ISOLYNPLOT uses the value the field
    // shows; 0 and 30 are both kept.
    if (st.tension < 0.0f || st.tension > 30.0f) st.tension = 2.5f;
    engine::PUTREAL(form, "SPLINETENS", st.tension, 1);
    lv.prev_first = lv.first;
    lv.prev_last = lv.last;
    lv.prev_inc = lv.inc;
}

} // namespace sorvan::isolyn
