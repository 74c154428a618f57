// The parameter file's writer, reader and the fields it fills.
#include "programs/grest/paramfile.h"

#include "engine/frame.h"
#include "engine/values.h"
#include "fortio/binary.h"
#include "platform/pc.h"
#include "programs/grest/screens.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace sorvan::grest {
namespace {

// Saves a set-up as framed binary records in a fixed order and loads it back: marker, file names,
// title, grid, search, kriging type and entry count, then for each entry one record and MAXSTRUCT
// structure records. GPFWRITE and GPFREAD spell out that layout separately, so a changed field or
// size has to be changed in both. GPFREAD gathers the file in locals and hands over to the shared
// state only after the last check, and GPFFIELDS copies that state into the form.
constexpr uint8_t MARKER[13] = {1, 2, 1, 2, 'G', 'R', 'E', 'S', 'T', 1, 2, 1, 2};

// The isfinite test is what stops plus infinity; a NaN would fail the comparison anyway.
bool finite_at_least(float v, float lo) {
    return std::isfinite(v) && v >= lo;
}

bool within(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

} // namespace

void GPFWRITE(Grest& g, const std::string& path, bool& failed) {
    failed = false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    bool ok = out.is_open();
    if (ok) {
        fortio::FramedWriter w(out);
        // After the first failed record ok stays false and the && skips the rest, so one test at
        // the end covers them all.
        const auto record = [&](const fortio::ByteWriter& b) { ok = ok && w.record(b.bytes()); };
        fortio::ByteWriter r1, r2, r3, r4, r5, r6, r7;
        r1.raw(MARKER);
        record(r1);
        r2.text(g.defs.datafile.view(), 14);
        r2.text(g.outfile.view(), 14);
        r2.text(g.polyfile.view(), 14);
        record(r2);
        r3.text(g.title.view(), 70);
        record(r3);
        const Grid& gr = g.grid;
        r4.i32(gr.xcol);
        r4.f32(gr.xorg);
        r4.f32(gr.xcsize);
        r4.i32(gr.nx);
        r4.i32(gr.ycol);
        r4.f32(gr.yorg);
        r4.f32(gr.ycsize);
        r4.i32(gr.ny);
        record(r4);
        const Search& s = g.search;
        r5.f32(s.rmajor);
        r5.f32(s.rminor);
        r5.f32(s.angle);
        r5.i32(s.euclid ? 0 : 1);
        r5.i32(s.sectors);
        r5.i32(s.minpts);
        r5.i32(s.maxper);
        r5.i32(s.maxempty);
        record(r5);
        r6.i32(g.sys.ktype);
        // 0 stands for point kriging and otherwise nblock - 1 is stored, so the default nblock of
        // 2 is written as 1.
        r6.i32(g.sys.point ? 0 : g.sys.nblock - 1);
        record(r6);
        r7.i32(g.list.ne);
        record(r7);
        for (int32_t k = 0; k < std::clamp(g.list.ne, 0, MAXENTRY); ++k) {
            const Entry& e = g.list.e[std::size_t(k)];
            fortio::ByteWriter a;
            a.i32(e.column);
            a.f32(e.nugget);
            a.f32(e.gmean);
            a.i32(e.reserved);
            record(a);
            // Unused structures are written too, so every entry takes the same number of records
            // and the reader needs no structure count.
            for (int32_t st = 0; st < MAXSTRUCT; ++st) {
                fortio::ByteWriter b;
                b.i32(e.type[std::size_t(st)]);
                b.f32(e.cshown[std::size_t(st)]);
                b.f32(e.rmajorshown[std::size_t(st)]);
                b.f32(e.rminorshown[std::size_t(st)]);
                b.f32(e.angle[std::size_t(st)]);
                record(b);
            }
        }
        ok = ok && w.finish();
        out.close();
        // Tested after close, because buffered bytes may be written only then and a full disk
        // would otherwise go unnoticed.
        ok = ok && !out.fail();
    }
    if (!ok) {
        failed = true;
        engine::SHOWMSG(20, 2, "WRITE error during parameter save");
    }
}

void GPFREAD(Grest& g, const std::string& path, bool& failed) {
    // Set first, so that every early return below reports failure; only the last statement clears
    // it.
    failed = true;
    std::ifstream in;
    if (const auto found = platform::find_file(path)) in.open(*found, std::ios::binary);
    if (!in.is_open()) return;
    fortio::FramedReader reader(in);
    std::vector<uint8_t> rec;
    const auto next = [&](std::size_t size) {
        // A record may be longer than asked for, and the surplus is ignored; a shorter one ends
        // the load.
        return reader.next(rec) == fortio::RecordStatus::ok && rec.size() >= size;
    };
    if (!next(13) || !std::equal(rec.begin(), rec.begin() + 13, MARKER)) return;

    // Everything is read and checked before the storage takes it.
    FileName datafile, outfile, polyfile;
    FixedText<70> title;
    Grid gr;
    Search s;
    int32_t ktype = 0, block = 0, ne = 0;
    // Value-initialised, so when the whole array is copied at the end, entries past ne become
    // defaults and nothing of the old list remains.
    std::array<Entry, MAXENTRY> entries{};
    std::string text;
    {
        if (!next(42)) return;
        fortio::ByteReader b(rec);
        b.text(14, text);
        datafile = text;
        b.text(14, text);
        outfile = text;
        b.text(14, text);
        polyfile = text;
    }
    {
        if (!next(70)) return;
        fortio::ByteReader b(rec);
        b.text(70, text);
        title = text;
    }
    {
        if (!next(32)) return;
        fortio::ByteReader b(rec);
        b.i32(gr.xcol);
        b.f32(gr.xorg);
        b.f32(gr.xcsize);
        b.i32(gr.nx);
        b.i32(gr.ycol);
        b.f32(gr.yorg);
        b.f32(gr.ycsize);
        b.i32(gr.ny);
    }
    int32_t dtype = 0;
    {
        if (!next(32)) return;
        fortio::ByteReader b(rec);
        b.f32(s.rmajor);
        b.f32(s.rminor);
        b.f32(s.angle);
        b.i32(dtype);
        b.i32(s.sectors);
        b.i32(s.minpts);
        b.i32(s.maxper);
        b.i32(s.maxempty);
    }
    {
        if (!next(8)) return;
        fortio::ByteReader b(rec);
        b.i32(ktype);
        b.i32(block);
    }
    {
        if (!next(4)) return;
        fortio::ByteReader b(rec);
        b.i32(ne);
    }
    // Zero nodes and zero radii pass, as execute refuses them before a run, but cell sizes must be
    // positive. Sectors are limited to the three values that sectors / 4 maps to a list position,
    // and ne is bounded because it drives the loop below and indexes entries.
    const bool sane =
        within(gr.xcol, 1, MAXVARS) && within(gr.ycol, 1, MAXVARS) && within(gr.nx, 0, MAXGRID) &&
        within(gr.ny, 0, MAXGRID) && finite_at_least(gr.xcsize, 1.0E-30f) &&
        finite_at_least(gr.ycsize, 1.0E-30f) && std::isfinite(gr.xorg) && std::isfinite(gr.yorg) &&
        finite_at_least(s.rmajor, 0.0f) && finite_at_least(s.rminor, 0.0f) &&
        std::isfinite(s.angle) && within(dtype, 0, 1) &&
        (s.sectors == 1 || s.sectors == 4 || s.sectors == 8) && within(s.minpts, 1, 24) &&
        within(s.maxper, 1, 24) && within(s.maxempty, 0, 8) && within(ktype, 0, 1) &&
        within(block, 0, 3) && within(ne, 0, MAXENTRY);
    if (!sane) return;
    for (int32_t k = 0; k < ne; ++k) {
        Entry& e = entries[std::size_t(k)];
        if (!next(16)) return;
        fortio::ByteReader a(rec);
        a.i32(e.column);
        a.f32(e.nugget);
        a.f32(e.gmean);
        a.i32(e.reserved);
        if (!within(e.column, 1, MAXVARS)) return;
        for (int32_t st = 0; st < MAXSTRUCT; ++st) {
            if (!next(20)) return;
            fortio::ByteReader b(rec);
            const std::size_t i = std::size_t(st);
            b.i32(e.type[i]);
            b.f32(e.cshown[i]);
            b.f32(e.rmajorshown[i]);
            b.f32(e.rminorshown[i]);
            b.f32(e.angle[i]);
            if (!within(e.type[i], 0, 4)) return;
            // The working values start equal to the entered ones; GPFWRITE saves the shown set, so
            // changes made to c, rmajor and rminor do not reach the file.
            e.c[i] = e.cshown[i];
            e.rmajor[i] = e.rmajorshown[i];
            e.rminor[i] = e.rminorshown[i];
        }
    }

    g.defs.datafile = datafile;
    g.outfile = outfile;
    g.polyfile = polyfile;
    g.title = title;
    g.grid = gr;
    Search& gs = g.search;
    gs.rmajor = s.rmajor;
    gs.rminor = s.rminor;
    gs.angle = s.angle;
    gs.euclid = dtype == 0;
    gs.sectors = s.sectors;
    gs.minpts = s.minpts;
    gs.maxper = s.maxper;
    gs.maxempty = s.maxempty;
    // Not in the file but derived: 4 sectors of 8 points give 32.
    gs.maxall = s.sectors * s.maxper;
    g.sys.ktype = ktype;
    // Reverses the writer's coding: 0 gives point kriging with nblock 1, and 2 gives block kriging
    // with nblock 3.
    g.sys.point = block == 0;
    g.sys.nblock = block + 1;
    g.list.ne = ne;
    g.list.e = entries;
    // Counts from 1, so GPFFIELDS shows the first entry, a default one when the file had ne 0.
    g.list.cur = 1;
    failed = false;
}

void GPFFIELDS(Grest& g) {
    engine::FormStorage& f = g.form;
    engine::PUTTEXT(f, "FILEPREFIX", g.defs.prefix.view());
    engine::PUTTEXT(f, "DATAFILE", g.defs.datafile.view());
    engine::PUTTEXT(f, "POLYFILE", g.polyfile.view());
    engine::PUTTEXT(f, "OUTFILE", g.outfile.view());
    engine::PUTTEXT(f, "OUTTITLE", g.title.view());
    const Grid& gr = g.grid;
    engine::PUTREAL(f, "GR XORG", gr.xorg, 3);
    engine::PUTREAL(f, "GR YORG", gr.yorg, 3);
    engine::PUTREAL(f, "GR XCSIZE", gr.xcsize, 3);
    engine::PUTREAL(f, "GR YCSIZE", gr.ycsize, 3);
    engine::PUTINT(f, "GR XNCELL", gr.nx);
    engine::PUTINT(f, "GR YNCELL", gr.ny);
    engine::SETLIST(f, "TY GREST", g.sys.ktype);
    engine::SETLIST(f, "TY PTBLOCK", g.sys.nblock - 1);
    const Search& s = g.search;
    if (s.sectors == 1) {
        engine::SETCOUNT(f, "SE MAXPO", 24);
        engine::SETCOUNT(f, "SE MAXEMPT", 1);
    } else {
        // Four sectors offer up to 16 points each and eight offer 8, with 4 or 8 choices for empty
        // sectors.
        const int32_t per = s.sectors == 4 ? 16 : 8, empty = s.sectors == 4 ? 4 : 8;
        engine::SETCOUNT(f, "SE MAXPO", per);
        engine::SETCOUNT(f, "SE MINPT", per);
        engine::SETCOUNT(f, "SE MAXEMPT", empty);
    }
    engine::SETLIST(f, "SE MAXPO", s.maxper - 1);
    engine::SETLIST(f, "SE MINPT", s.minpts - 1);
    engine::SETLIST(f, "SE MAXEMPT", s.maxempty);
    engine::SETLIST(f, "SE DTYPE", s.euclid ? 0 : 1);
    // Whole-number division maps 1, 4 and 8 sectors to list positions 0, 1 and 2.
    engine::SETLIST(f, "SE ETYPE", s.sectors / 4);
    engine::PUTREAL(f, "SE RMAJOR", s.rmajor, 3);
    engine::PUTREAL(f, "SE RMINOR", s.rminor, 3);
    engine::PUTREAL(f, "SE ANGLE", s.angle, 3);
    // The clamp covers cur 0, which GRESTINIT leaves: it shows e[0], as cur 1 does.
    const Entry& e = g.list.e[std::size_t(std::clamp(g.list.cur, 1, MAXENTRY) - 1)];
    engine::PUTREAL(f, "VM NUGGET", e.nugget, 3);
    // Only simple kriging uses a given mean; otherwise the field is blanked but gmean keeps its
    // value.
    if (g.sys.ktype == SIMPLE)
        engine::PUTREAL(f, "VM MGLOBAL", e.gmean, 3);
    else
        engine::PUTTEXT(f, "VM MGLOBAL", std::string(13, ' '));
    for (int32_t st = 1; st <= MAXSTRUCT; ++st) {
        const std::size_t i = std::size_t(st - 1);
        engine::SETLIST(f, structure_field("TYPE  ", st), e.type[i]);
        // Must keep the order of kinds below, as v picks from both arrays.
        const float values[4] = {e.cshown[i], e.rmajorshown[i], e.rminorshown[i], e.angle[i]};
        const char* kinds[4] = {"SILL  ", "RMAJOR", "RMINOR", "ANGLE "};
        for (int32_t v = 0; v < 4; ++v) {
            const engine::FieldName name = structure_field(kinds[v], st);
            // Type 0 is an empty structure: its four fields are blanked, though the stored numbers
            // stay.
            if (e.type[i] == 0)
                engine::PUTTEXT(f, name, std::string(13, ' '));
            else
                engine::PUTREAL(f, name, values[v], 3);
        }
    }
}

} // namespace sorvan::grest
